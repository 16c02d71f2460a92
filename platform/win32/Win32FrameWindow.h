#pragma once

// Checklist:
// - the top-level window with a black client area; caption "Zarvent" as the host sets it
// - SetCaption, Show, Visible, Close (WM_CLOSE, also Alt+F4 and the close box, which the listener may refuse)
// - SetWindowState / GetWindowState: normal, maximised, minimised (kept until shown when set before), each
//   change notified through OnResize
// - SetSizingBorder, SetCaptionBar, SetClientEdge as window styles, applied at once while shown
// - Left, Top, Width, Height of the outer window and InnerWidth, InnerHeight of the client area, in twips
// - Surfaces in creation order; Handle; the message loop ends when the window is gone

#include "platform/FrameWindow.h"
#include "platform/win32/Window.h"

#include <vector>

namespace platform::win32 {

class Win32FrameWindow : public FrameWindow, public Window {
public:
    Win32FrameWindow();
    ~Win32FrameWindow() override;

    void SetListener(FrameWindowEvents* listener) override { m_listener = listener; }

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

    // Its own surfaces in creation order, then those that component libraries made in it with their own
    // copy of the backend, which only its child windows tell.
    std::vector<Surface*> Surfaces() const override;
    WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(Hwnd()); }

    void AddSurface(Surface* surface) { m_surfaces.push_back(surface); }
    void RemoveSurface(const Surface* surface);

    // A shown frame window of the program, for message boxes to sit over; null when none is shown.
    static HWND VisibleFrame();

protected:
    // A frame over a top-level window of another module (the main window of the program that hosts a
    // component library): surfaces are made in it and it reports its place and size, but its messages, its
    // closing and its end stay with its owner.
    explicit Win32FrameWindow(HWND borrowed);

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ChangeStyle(DWORD style, bool on);
    void ChangeExStyle(DWORD style, bool on);
    RECT OuterRect() const;
    void SetOuterRect(RECT rect);
    void NotifyResize();
    bool CloseRequested();

    FrameWindowEvents* m_listener = nullptr;
    std::vector<Surface*> m_surfaces;
    WindowState m_pendingState = WindowState::Normal;
    WindowState m_notifiedState = WindowState::Normal;
    SIZE m_notifiedSize{};
};

} // namespace platform::win32
