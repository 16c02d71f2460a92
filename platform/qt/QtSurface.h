#pragma once

// Checklist:
// - SetLeft, SetTop, Left, Top, Width, Height in twips of the frame's client area; SetPixelSize
// - Show (on top of the other surfaces), Hide, Visible
// - SetEnabled / Enabled: a disabled surface takes no input
// - SetPicture (none: the system's window colour); FocusedControlName; Handle
// - the listener's clicks, pointer moves over the bare surface and the key preview (SurfaceWidget)

#include "platform/Surface.h"
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/FrameWidget.h"
#include "platform/qt/SurfaceWidget.h"

#include <QPointer>

namespace platform::qt {

class QtFrameWindow;

class QtSurface : public Surface {
public:
    QtSurface(QtFrameWindow& frame, std::string name);
    ~QtSurface() override;

    const std::string& Name() const override { return m_name; }
    void SetListener(SurfaceEvents* listener) override;

    void SetLeft(float twips) override;
    void SetTop(float twips) override;
    float Left() const override;
    float Top() const override;
    float Width() const override;
    float Height() const override;
    void SetPixelSize(int width, int height) override;

    void Show() override;
    void Hide() override;
    bool Visible() const override;
    void SetEnabled(bool enabled) override;
    bool Enabled() const override;

    void SetPicture(PicturePtr picture) override;
    std::string FocusedControlName() const override;
    WindowHandle Handle() const override;

    // The parent of the surface's controls; null once the frame has taken it down.
    SurfaceWidget* Widget() const { return m_widget.get(); }

private:
    std::string m_name;
    QPointer<FrameWidget> m_frame;
    DeferredOwner<SurfaceWidget> m_widget;
};

} // namespace platform::qt
