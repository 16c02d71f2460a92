#pragma once

#include "platform/Picture.h"
#include "platform/Types.h"

#include <string>

namespace platform {

class SurfaceEvents {
public:
    virtual void OnClick() = 0;
    // Pointer moved over the bare surface, not over one of its controls; pixels of the surface.
    virtual void OnMouseMove(int button, int shift, float x, float y) = 0;
    // The surface sees keys before its controls; setting keyCode to 0 keeps the key from the focused control.
    virtual void OnKeyDown(int& keyCode, int shift) = 0;
    // The text a key press types (UTF-8: a letter, a digit, a sign or a blank; never a control character),
    // after OnKeyDown left the key alone; emptying text keeps it from the focused control. Surfaces that
    // take no typing leave it as it is. Qt: QKeyEvent::text(). Windows: WM_CHAR, from the code page.
    virtual void OnKeyPress(std::string& text) { static_cast<void>(text); }

protected:
    ~SurfaceEvents() = default;
};

// A borderless child window of the frame window (menu, presentation, catalogue): 640 x 480 pixels unless
// resized, placed in twips in the frame's client area, never in the task bar. A disabled surface takes no
// input. Qt: a QWidget child of the frame's client area, scaled sharply on high-DPI screens. Windows: an MDI
// child form.
class Surface {
public:
    virtual ~Surface() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetListener(SurfaceEvents* listener) = 0;

    virtual void SetLeft(float twips) = 0;
    virtual void SetTop(float twips) = 0;
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual float Width() const = 0; // twips
    virtual float Height() const = 0;
    virtual void SetPixelSize(int width, int height) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;

    // The background picture; none gives the system's window colour.
    virtual void SetPicture(PicturePtr picture) = 0;
    // Name of the control that has the keyboard focus; empty when none.
    virtual std::string FocusedControlName() const = 0;
    virtual WindowHandle Handle() const = 0;
};

} // namespace platform
