// Checklist:
// - the operations of media::VideoPlayback, the one engine on FFmpeg: VideoReady, OpenMovie (53 for a
//   missing file, 0x80040265 with the reason for one that cannot be played), MovieLength in seconds,
//   PlayMovie returning at once, StopMovie (no MovieDone follows), CloseMovie; SetUseDirectDraw is stored
// - the control's own black window; while playing, a timer of the window takes the frame due and paints it
//   as a 32-bit DIB scaled into the window with its shape kept; MovieDone once when playback ends by itself
// - SoundDevicePresent from the platform's waveOut device; VideoClick on a click on the control; the Control
//   placement of Win32Control

#include "platform/win32/Win32VideoControl.h"

#include <algorithm>
#include <utility>

namespace platform::win32 {

namespace {

constexpr wchar_t kVideoClass[] = L"CourseHostVideo";
constexpr UINT_PTR kTickTimer = 1;
// Often enough for a frame of a 30 fps movie to be painted within a few milliseconds of its time.
constexpr UINT kTickMs = 10;

// The frame's place in the window: as large as fits, its shape kept, in the middle.
RECT Fitted(const RECT& client, int width, int height) {
    const int clientWidth = client.right - client.left;
    const int clientHeight = client.bottom - client.top;
    int fittedWidth = clientWidth;
    int fittedHeight = static_cast<int>(static_cast<long long>(height) * clientWidth / width);
    if (fittedHeight > clientHeight) {
        fittedHeight = clientHeight;
        fittedWidth = static_cast<int>(static_cast<long long>(width) * clientHeight / height);
    }
    const int left = (clientWidth - fittedWidth) / 2;
    const int top = (clientHeight - fittedHeight) / 2;
    return RECT{left, top, left + fittedWidth, top + fittedHeight};
}

} // namespace

Win32VideoControl::Win32VideoControl(HWND surface, std::string name, media::SoundOutputDevice& sound)
    : Win32Control(std::move(name)), m_sound(sound), m_playback(sound) {
    Create(kVideoClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, surface, RECT{0, 0, 320, 240});
}

Win32VideoControl::~Win32VideoControl() {
    m_listener = nullptr;
    StopTicks();
}

void Win32VideoControl::OpenMovie(std::string& path, double start) {
    StopTicks();
    m_playback.OpenMovie(path, start);
}

// The third argument is accepted; the movie always plays in the control's own rectangle.
void Win32VideoControl::PlayMovie(double start, double& end, bool) {
    m_playback.PlayMovie(start, end);
    if (Hwnd())
        SetTimer(Hwnd(), kTickTimer, kTickMs, nullptr);
}

void Win32VideoControl::StopMovie() {
    StopTicks();
    m_playback.StopMovie();
}

void Win32VideoControl::CloseMovie() {
    StopTicks();
    m_playback.CloseMovie();
    m_frame.reset();
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, FALSE);
}

void Win32VideoControl::StopTicks() {
    if (Hwnd())
        KillTimer(Hwnd(), kTickTimer);
}

void Win32VideoControl::Tick() {
    media::VideoPlayback::Update update = m_playback.Tick();
    if (update.Frame) {
        m_frame = std::move(update.Frame);
        InvalidateRect(Hwnd(), nullptr, FALSE);
    }
    if (!update.MovieDone)
        return;
    StopTicks();
    if (m_listener)
        m_listener->OnMovieDone();
}

// Black where the frame does not reach, the frame itself stretched from its DIB: one pass, so nothing
// flickers.
void Win32VideoControl::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Hwnd(), &paint);
    RECT client;
    GetClientRect(Hwnd(), &client);
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    if (!m_frame) {
        FillRect(dc, &client, black);
        EndPaint(Hwnd(), &paint);
        return;
    }
    const RECT target = Fitted(client, m_frame->Width, m_frame->Height);
    ExcludeClipRect(dc, target.left, target.top, target.right, target.bottom);
    FillRect(dc, &client, black);
    SelectClipRgn(dc, nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_frame->Width;
    info.bmiHeader.biHeight = -m_frame->Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, 0, 0,
                  m_frame->Width, m_frame->Height, m_frame->Pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    EndPaint(Hwnd(), &paint);
}

std::optional<LRESULT> Win32VideoControl::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_TIMER:
        if (wParam != kTickTimer)
            return std::nullopt;
        Tick();
        return 0;
    case WM_LBUTTONDOWN:
        m_pressed = true;
        return 0;
    case WM_LBUTTONUP:
        if (std::exchange(m_pressed, false) && m_listener)
            m_listener->OnVideoClick();
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace platform::win32
