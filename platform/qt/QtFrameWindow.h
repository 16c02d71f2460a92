#pragma once

// Checklist:
// - SetCaption, Show, Visible, Close (the listener may refuse)
// - SetWindowState / GetWindowState: normal, maximised, minimised, each change notified through OnResize
// - SetSizingBorder, SetCaptionBar, SetClientEdge
// - Left, Top, Width, Height of the outer window and InnerWidth, InnerHeight of the client area, in twips
// - Surfaces in creation order; Handle

#include "platform/FrameWindow.h"
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/FrameWidget.h"

namespace platform::qt {

class QtFrameWindow : public FrameWindow {
public:
    QtFrameWindow();
    ~QtFrameWindow() override;

    void SetListener(FrameWindowEvents* listener) override;

    void SetCaption(std::string_view caption) override;
    void Show() override;
    bool Visible() const override;
    bool Close() override;

    void SetWindowState(WindowState state) override;
    WindowState GetWindowState() const override;
    void SetSizingBorder(bool on) override;
    void SetCaptionBar(bool on) override;
    void SetClientEdge(bool on) override;

    void SetLeft(float twips) override;
    void SetTop(float twips) override;
    void SetWidth(float twips) override;
    void SetHeight(float twips) override;
    float Left() const override;
    float Top() const override;
    float Width() const override;
    float Height() const override;
    float InnerWidth() const override;
    float InnerHeight() const override;

    std::vector<Surface*> Surfaces() const override;
    WindowHandle Handle() const override;

    // Null once the window is gone.
    FrameWidget* Widget() const { return m_widget.get(); }

private:
    DeferredOwner<FrameWidget> m_widget;
};

} // namespace platform::qt
