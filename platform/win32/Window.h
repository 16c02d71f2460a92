#pragma once

// Checklist:
// - owns one native window: a window of one of this backend's classes, or a common control subclassed
// - routes the window's messages to OnMessage; what it leaves goes to the default processing
// - the application-wide pointer answers WM_SETCURSOR in every window of the backend
// - a window taken down by its parent leaves the object with no handle, so later calls do nothing
// - Of: the object behind a handle, for notifications of child controls and the key preview

#include "platform/win32/WindowsApi.h"

#include <optional>
#include <string>

namespace platform::win32 {

class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    // Null once the window is gone.
    HWND Hwnd() const { return m_hwnd; }
    // The object of a live window of this backend, or null.
    static Window* Of(HWND hwnd);

    // Notifications (WM_NOTIFY) that a child control sends its parent come back to the control's object.
    virtual LRESULT OnNotify(const NMHDR&) { return 0; }
    // Surfaces see keys before their controls do: the message loop asks the nearest window that previews.
    virtual bool PreviewsKeys() const { return false; }
    virtual void PreviewKey(int& /*keyCode*/, int /*shift*/) {}
    // The text a key types (WM_CHAR), after its key went through PreviewKey; emptied, it never reaches the
    // control.
    virtual void PreviewText(std::string& /*text*/) {}

protected:
    Window() = default;

    // A window of one of the backend's own classes, registered on first use.
    void Create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, RECT place);
    // A system control (tree view, tooltip), subclassed so that its messages pass through OnMessage.
    void CreateControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, RECT place);
    // A window another module made and keeps: this object reads and changes it but neither hears its
    // messages nor destroys it, and Of does not find it (the owner's own object stays behind the handle).
    void Borrow(HWND hwnd);

    // Nothing leaves the message to the default processing.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of a message, for a handler that acts before and after it.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);
    static std::optional<LRESULT> Common(Window& window, UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND hwnd);
    void Detach();

    HWND m_hwnd = nullptr;
    bool m_subclassed = false;
    bool m_borrowed = false;
};

} // namespace platform::win32
