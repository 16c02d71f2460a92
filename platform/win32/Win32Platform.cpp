// Checklist:
// - OLE and the common controls (tree view, tooltips) set up for the program's life
// - creates frame windows, surfaces, labels, trees, picture buttons, video controls, recognisers, timers
// - LoadPicture (Win32PictureLoader: BMP, ICO, CUR, PCX, JPEG, GIF, PNG)
// - MessageBox: the asked buttons and icon, modal over the shown frame, the clicked button as the answer
// - the application-wide pointer: default, hourglass, a picture (a cursor file with its hot spot and mask)
// - screen size and twips per pixel; ProcessEvents and WaitUntil; Run until the frame closes; the surfaces'
// key preview
//   in every message loop
// - CursorPos, ScreenToClient, ChildWindowFromPoint (the direct visible child window at the point)
// - OpenDocument through platform::system::ShellOpen

#include "platform/win32/Win32Platform.h"

#include "core/Error.h"
#include "platform/common/BackendCast.h"
#include "platform/system/Shell.h"
#include "platform/system/WideText.h"
#include "platform/win32/ApplicationPointer.h"
#include "platform/win32/InputCodes.h"
#include "platform/win32/TwipScale.h"
#include "platform/win32/Win32FrameWindow.h"
#include "platform/win32/Win32Label.h"
#include "platform/win32/Win32PictureButton.h"
#include "platform/win32/Win32PictureLoader.h"
#include "platform/win32/Win32SoundRecorder.h"
#include "platform/win32/Win32SpeechRecognizer.h"
#include "platform/win32/Win32Surface.h"
#include "platform/win32/Win32TextBox.h"
#include "platform/win32/Win32Timer.h"
#include "platform/win32/Win32TreeView.h"
#include "platform/win32/Win32VideoControl.h"

#include <exception>
#include <string>
#include <utility>

namespace platform::win32 {

using platform::common::BackendCast;

namespace {

UINT BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return MB_ICONINFORMATION;
    case MessageIcon::Warning:
        return MB_ICONWARNING;
    case MessageIcon::Critical:
        return MB_ICONERROR;
    case MessageIcon::None:
        break;
    }
    return 0;
}

UINT BoxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OKCancel:
        return MB_OKCANCEL;
    case MessageButtons::YesNo:
        return MB_YESNO;
    case MessageButtons::OK:
        break;
    }
    return MB_OK;
}

// A box closed without a button answers as its most cautious button.
MessageAnswer ToAnswer(int clicked, MessageButtons buttons) {
    switch (clicked) {
    case IDOK:
        return MessageAnswer::OK;
    case IDCANCEL:
        return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::Cancel;
    case IDYES:
        return MessageAnswer::Yes;
    case IDNO:
        return MessageAnswer::No;
    default:
        break;
    }
    switch (buttons) {
    case MessageButtons::OKCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OK:
        break;
    }
    return MessageAnswer::OK;
}

HWND SurfaceWindowOf(Surface& surface) {
    HWND hwnd = BackendCast<Win32Surface>(surface).Hwnd();
    if (!hwnd)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    return hwnd;
}

HWND LiveWindow(WindowHandle handle) {
    auto* hwnd = reinterpret_cast<HWND>(handle);
    return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
}

} // namespace

Win32Platform::Win32Platform() : m_oleInitialised(SUCCEEDED(OleInitialize(nullptr))) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
}

Win32Platform::~Win32Platform() {
    ApplicationPointer::Apply(nullptr);
    if (m_oleInitialised)
        OleUninitialize();
}

std::unique_ptr<FrameWindow> Win32Platform::CreateFrameWindow() {
    return std::make_unique<Win32FrameWindow>();
}

std::unique_ptr<Surface> Win32Platform::CreateSurface(FrameWindow& frame, std::string name) {
    return std::make_unique<Win32Surface>(BackendCast<Win32FrameWindow>(frame), std::move(name));
}

std::unique_ptr<Label> Win32Platform::CreateLabel(Surface& surface, std::string name) {
    return std::make_unique<Win32Label>(SurfaceWindowOf(surface), std::move(name));
}

std::unique_ptr<TextBox> Win32Platform::CreateTextBox(Surface& surface, std::string name) {
    return std::make_unique<Win32TextBox>(SurfaceWindowOf(surface), std::move(name));
}

std::unique_ptr<TreeView> Win32Platform::CreateTreeView(Surface& surface, std::string name) {
    return std::make_unique<Win32TreeView>(SurfaceWindowOf(surface), std::move(name));
}

std::unique_ptr<PictureButton> Win32Platform::CreatePictureButton(Surface& surface, std::string name) {
    return std::make_unique<Win32PictureButton>(SurfaceWindowOf(surface), std::move(name));
}

std::unique_ptr<VideoControl> Win32Platform::CreateVideoControl(Surface& surface, std::string name) {
    return std::make_unique<Win32VideoControl>(SurfaceWindowOf(surface), std::move(name), m_sound);
}

// The recogniser has no window; the surface is only checked to be a live one of this platform.
std::unique_ptr<SpeechRecognizer> Win32Platform::CreateSpeechRecognizer(Surface& surface, std::string) {
    SurfaceWindowOf(surface);
    return std::make_unique<Win32SpeechRecognizer>();
}

std::unique_ptr<SoundRecorder> Win32Platform::CreateSoundRecorder() {
    return std::make_unique<Win32SoundRecorder>();
}

std::unique_ptr<Timer> Win32Platform::CreateTimer(std::string name, TimerEvents& listener) {
    return std::make_unique<Win32Timer>(std::move(name), listener);
}

PicturePtr Win32Platform::LoadPicture(const std::filesystem::path& file) {
    return Win32PictureLoader::Load(file);
}

MessageAnswer Win32Platform::MessageBox(std::string_view caption, std::string_view text,
                                        MessageButtons buttons, MessageIcon icon) {
    const int clicked = MessageBoxW(
        Win32FrameWindow::VisibleFrame(), platform::system::WidenUtf8(text).c_str(),
        platform::system::WidenUtf8(caption).c_str(), BoxButtons(buttons) | BoxIcon(icon) | MB_SETFOREGROUND);
    return ToAnswer(clicked, buttons);
}

void Win32Platform::SetPointer(PointerKind kind) {
    m_pointer = kind;
    ApplyPointer();
}

void Win32Platform::SetPointerPicture(PicturePtr picture) {
    m_pointerPicture = std::move(picture);
    ApplyPointer();
}

void Win32Platform::ApplyPointer() {
    if (m_pointer == PointerKind::Default) {
        ApplicationPointer::Apply(nullptr);
        return;
    }
    if (m_pointer == PointerKind::Hourglass) {
        ApplicationPointer::Apply(LoadCursorW(nullptr, IDC_WAIT));
        return;
    }
    const auto* picture = dynamic_cast<const Win32Picture*>(m_pointerPicture.get());
    HCURSOR custom = picture ? picture->Cursor() : nullptr;
    ApplicationPointer::Apply(custom ? custom : LoadCursorW(nullptr, IDC_HAND));
}

float Win32Platform::ScreenWidth() const {
    return TwipScale::FromPixelsX(GetSystemMetrics(SM_CXSCREEN));
}
float Win32Platform::ScreenHeight() const {
    return TwipScale::FromPixelsY(GetSystemMetrics(SM_CYSCREEN));
}
float Win32Platform::TwipsPerPixelX() const {
    return TwipScale::PerPixelX();
}
float Win32Platform::TwipsPerPixelY() const {
    return TwipScale::PerPixelY();
}

namespace {

// The nearest window from the message's own up its parents that sees keys before its controls.
Window* KeyPreviewOf(HWND hwnd) {
    for (; hwnd; hwnd = GetParent(hwnd)) {
        Window* window = Window::Of(hwnd);
        if (window && window->PreviewsKeys())
            return window;
    }
    return nullptr;
}

// A character that types text: no control character, and no half of a surrogate pair, which goes on as it
// came.
bool TypesText(WPARAM character) {
    return character >= 0x20 && character != 0x7F && (character < 0xD800 || character > 0xDFFF);
}

} // namespace

// A key goes first to the surface it is typed on; a surface that clears the key code keeps it from the
// control. The text the key types (WM_CHAR) goes the same way.
void Win32Platform::Dispatch(MSG& message) {
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (Window* window = KeyPreviewOf(message.hwnd)) {
            int keyCode = static_cast<int>(message.wParam);
            window->PreviewKey(keyCode, InputCodes::KeyboardShift());
            if (keyCode == 0)
                return;
        }
    }
    if (message.message == WM_CHAR && TypesText(message.wParam)) {
        if (Window* window = KeyPreviewOf(message.hwnd)) {
            const wchar_t character = static_cast<wchar_t>(message.wParam);
            std::string text = platform::system::NarrowToUtf8(std::wstring_view(&character, 1));
            window->PreviewText(text);
            if (text.empty())
                return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// An error that a host handler lets escape must not unwind through the system's code that called the window:
// it is shown, and the program goes on, as the Qt backend does.
LRESULT Win32Platform::Guarded(const std::function<LRESULT()>& handler) {
    std::string text;
    try {
        return handler();
    } catch (const core::Error& error) {
        text = "Error #" + std::to_string(error.Number()) + ": " + error.Description();
    } catch (const std::exception& error) {
        text = std::string("Error: ") + error.what();
    }
    MessageBoxW(Win32FrameWindow::VisibleFrame(), platform::system::WidenUtf8(text).c_str(), L"Zarvent",
                MB_OK | MB_ICONERROR);
    return 0;
}

void Win32Platform::ProcessEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Kept for Run rather than posted again, which would leave every later wait with nothing but it.
        if (message.message == WM_QUIT) {
            m_quit = static_cast<int>(message.wParam);
            continue;
        }
        Dispatch(message);
    }
}

void Win32Platform::WaitUntil(const std::function<bool()>& done) {
    while (!done()) {
        // Input already seen by an earlier peek counts as well, so that none of it is slept over.
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        ProcessEvents();
    }
}

int Win32Platform::Run() {
    if (m_quit)
        return *std::exchange(m_quit, std::nullopt);
    if (!Win32FrameWindow::VisibleFrame())
        return 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
    return static_cast<int>(message.wParam);
}

Point Win32Platform::CursorPos() const {
    POINT position{};
    GetCursorPos(&position);
    return {position.x, position.y};
}

Point Win32Platform::ScreenToClient(WindowHandle window, Point screen) const {
    HWND hwnd = LiveWindow(window);
    if (!hwnd)
        return screen;
    POINT point{screen.x, screen.y};
    ::ScreenToClient(hwnd, &point);
    return {point.x, point.y};
}

WindowHandle Win32Platform::ChildWindowFromPoint(WindowHandle window, Point client) const {
    HWND hwnd = LiveWindow(window);
    if (!hwnd)
        return 0;
    RECT area;
    GetClientRect(hwnd, &area);
    const POINT point{client.x, client.y};
    if (!PtInRect(&area, point))
        return 0;
    return reinterpret_cast<WindowHandle>(ChildWindowFromPointEx(hwnd, point, CWP_SKIPINVISIBLE));
}

bool Win32Platform::OpenDocument(const std::filesystem::path& document) {
    return platform::system::ShellOpen(document);
}

} // namespace platform::win32
