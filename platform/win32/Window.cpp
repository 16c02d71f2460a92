// Checklist:
// - owns one native window: a window of one of this backend's classes, or a common control subclassed
// - routes the window's messages to OnMessage; what it leaves goes to the default processing
// - the application-wide pointer answers WM_SETCURSOR in every window of the backend
// - a window taken down by its parent leaves the object with no handle, so later calls do nothing
// - Of: the object behind a handle, for notifications of child controls and the key preview

#include "platform/win32/Window.h"

#include "core/Error.h"
#include "platform/win32/ApplicationPointer.h"
#include "platform/win32/Win32Platform.h"

#include <set>
#include <string>

namespace platform::win32 {

namespace {

constexpr wchar_t kObjectProperty[] = L"CourseHost.Window";
constexpr UINT_PTR kSubclassId = 1;

// The module of this code: the program, or a component library that has a copy of the backend. Its window
// classes are its own, so that each module's windows run its own code and stay valid while it is loaded.
HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

void RegisterOnce(const wchar_t* className, WNDPROC procedure) {
    static std::set<std::wstring> registered;
    if (registered.contains(className))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw core::Error(core::ErrorNumber::kInternalError, "The window class cannot be registered");
    registered.emplace(className);
}

// Windows stacks a new child window under its siblings, the other backends on top of them: the later control
// covers the earlier one on both.
void RaiseNewChild(HWND hwnd) {
    if (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD)
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

Window::~Window() {
    HWND hwnd = m_hwnd;
    Detach();
    if (hwnd && !m_borrowed && IsWindow(hwnd))
        DestroyWindow(hwnd);
}

Window* Window::Of(HWND hwnd) {
    return hwnd ? static_cast<Window*>(GetPropW(hwnd, kObjectProperty)) : nullptr;
}

void Window::Create(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, RECT place) {
    RegisterOnce(className, &Window::ClassProc);
    HWND hwnd =
        CreateWindowExW(exStyle, className, L"", style, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, parent, nullptr, ThisModule(), this);
    if (!hwnd)
        throw core::Error(core::ErrorNumber::kInternalError, "The window cannot be created");
    RaiseNewChild(hwnd);
}

void Window::CreateControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, RECT place) {
    HWND hwnd =
        CreateWindowExW(exStyle, className, L"", style, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        throw core::Error(core::ErrorNumber::kInternalError, "The control cannot be created");
    Attach(hwnd);
    m_subclassed =
        SetWindowSubclass(hwnd, &Window::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

std::optional<LRESULT> Window::OnMessage(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

LRESULT Window::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_subclassed)
        return DefSubclassProc(m_hwnd, message, wParam, lParam);
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

void Window::Borrow(HWND hwnd) {
    m_hwnd = hwnd;
    m_borrowed = true;
}

void Window::Attach(HWND hwnd) {
    m_hwnd = hwnd;
    SetPropW(hwnd, kObjectProperty, this);
}

void Window::Detach() {
    if (!m_hwnd || m_borrowed)
        return;
    if (m_subclassed)
        RemoveWindowSubclass(m_hwnd, &Window::SubclassProc, kSubclassId);
    RemovePropW(m_hwnd, kObjectProperty);
    m_subclassed = false;
    m_hwnd = nullptr;
}

std::optional<LRESULT> Window::Common(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        if (HCURSOR cursor = ApplicationPointer::Cursor()) {
            SetCursor(cursor);
            return TRUE;
        }
    }
    if (message == WM_NOTIFY) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (Window* control = Of(header.hwndFrom); control && control != &window)
            return control->OnNotify(header);
    }
    if (message == WM_NCDESTROY) {
        window.Detach();
        return std::nullopt;
    }
    // The handler may drop the object itself (a click that closes its surface): nothing touches it after.
    return window.OnMessage(message, wParam, lParam);
}

LRESULT CALLBACK Window::ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* window = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->Attach(hwnd);
    }
    Window* window = Of(hwnd);
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    std::optional<LRESULT> result;
    const LRESULT guarded = Win32Platform::Guarded([&]() -> LRESULT {
        result = Common(*window, message, wParam, lParam);
        return result.value_or(0);
    });
    if (result)
        return guarded;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Window::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
    auto* window = reinterpret_cast<Window*>(data);
    if (message == WM_NCDESTROY) {
        window->Detach();
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    std::optional<LRESULT> result;
    const LRESULT guarded = Win32Platform::Guarded([&]() -> LRESULT {
        result = Common(*window, message, wParam, lParam);
        return result.value_or(0);
    });
    if (result)
        return guarded;
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace platform::win32
