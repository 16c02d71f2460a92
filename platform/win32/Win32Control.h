#pragma once

// Checklist (every control on a surface):
// - Name; Left, Top, Width, Height in pixels of the surface
// - Visible (the control's own flag, also while its surface is hidden); BringToFront
// - Handle: the control's window, which is what ChildWindowFromPoint finds on the surface
// - SetFocus; SetAccessibleName / AccessibleName: the window text, which MSAA and UI Automation read as the
// name

#include "platform/Control.h"
#include "platform/system/WideText.h"
#include "platform/win32/Window.h"

#include <string>
#include <utility>

namespace platform::win32 {

template <class Interface> class Win32Control : public Interface, public Window {
public:
    const std::string& Name() const override { return m_name; }

    void SetLeft(int pixels) override { Move(pixels, Place().top); }
    void SetTop(int pixels) override { Move(Place().left, pixels); }
    void SetWidth(int pixels) override { Resize(pixels, Height()); }
    void SetHeight(int pixels) override { Resize(Width(), pixels); }
    int Left() const override { return Place().left; }
    int Top() const override { return Place().top; }
    int Width() const override { return Place().right - Place().left; }
    int Height() const override { return Place().bottom - Place().top; }

    void SetVisible(bool visible) override {
        if (Hwnd())
            ShowWindow(Hwnd(), visible ? SW_SHOWNA : SW_HIDE);
    }
    bool Visible() const override {
        return Hwnd() && (GetWindowLongPtrW(Hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    void BringToFront() override {
        if (Hwnd())
            SetWindowPos(Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(Hwnd()); }
    void SetFocus() override {
        if (Hwnd())
            ::SetFocus(Hwnd());
    }
    // The controls draw their own content, so the window text is free to carry the name.
    void SetAccessibleName(std::string_view name) override {
        if (Hwnd())
            SetWindowTextW(Hwnd(), platform::system::WidenUtf8(name).c_str());
    }
    std::string AccessibleName() const override {
        if (!Hwnd())
            return {};
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Hwnd())) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(Hwnd(), text.data(), static_cast<int>(text.size()))));
        return platform::system::NarrowToUtf8(text);
    }

protected:
    explicit Win32Control(std::string name) : m_name(std::move(name)) {}

    // The place in the surface's client area.
    RECT Place() const {
        RECT rect{};
        if (!Hwnd())
            return rect;
        GetWindowRect(Hwnd(), &rect);
        MapWindowPoints(nullptr, GetParent(Hwnd()), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    void Move(int left, int top) {
        if (Hwnd())
            SetWindowPos(Hwnd(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void Resize(int width, int height) {
        if (Hwnd())
            SetWindowPos(Hwnd(), nullptr, 0, 0, width < 0 ? 0 : width, height < 0 ? 0 : height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    std::string m_name;
};

} // namespace platform::win32
