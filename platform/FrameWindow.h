#pragma once

#include "platform/Surface.h"
#include "platform/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FrameWindowEvents {
public:
    // The size or the state changed.
    virtual void OnResize() = 0;
    // The window is asked to close, by the host or by the desktop; false refuses.
    virtual bool OnCloseRequest() = 0;

protected:
    ~FrameWindowEvents() = default;
};

// The program's one top-level window, whose black client area holds the surfaces. Places and sizes are twips.
// When it closes the event loop ends. Qt: a QMainWindow. Windows: the MDI frame.
class FrameWindow {
public:
    virtual ~FrameWindow() = default;
    virtual void SetListener(FrameWindowEvents* listener) = 0;

    virtual void SetCaption(std::string_view caption) = 0;
    virtual void Show() = 0;
    virtual bool Visible() const = 0;
    // Asks the window to close: the listener may refuse. True when the window closed.
    virtual bool Close() = 0;

    virtual void SetWindowState(WindowState state) = 0;
    virtual WindowState GetWindowState() const = 0;
    virtual void SetSizingBorder(bool on) = 0;
    virtual void SetCaptionBar(bool on) = 0;
    virtual void SetClientEdge(bool on) = 0;

    virtual void SetLeft(float twips) = 0;
    virtual void SetTop(float twips) = 0;
    virtual void SetWidth(float twips) = 0; // outer size, frame included
    virtual void SetHeight(float twips) = 0;
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual float InnerWidth() const = 0; // the client area
    virtual float InnerHeight() const = 0;

    // The surfaces currently created in the client area, in creation order.
    virtual std::vector<Surface*> Surfaces() const = 0;
    virtual WindowHandle Handle() const = 0;
};

} // namespace platform
