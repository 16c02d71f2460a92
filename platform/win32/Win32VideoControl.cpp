// Checklist:
// - movies through MCI's AVI device, drawn into the control's own black window
// - VideoReady: the AVI device is there
// - OpenMovie opens the movie and knows its length at once (53 for a missing file, 0x80040265 with MCI's
//   reason for one that cannot be played); MovieLength in seconds
// - PlayMovie returns at once; MovieDone when playback reaches the end (or the given end before it), and
//   also when it fails on the way, so that a wait on the movie always ends
// - StopMovie (no MovieDone follows), CloseMovie releases the file; SetUseDirectDraw is stored
// - VideoClick on a click on the control; the Control placement of Win32Control

#include "platform/win32/Win32VideoControl.h"

#include "core/Error.h"
#include "platform/system/WideText.h"

#include <cmath>
#include <cwctype>
#include <filesystem>
#include <utility>

namespace platform::win32 {

namespace {

constexpr wchar_t kVideoClass[] = L"CourseHostVideo";

std::wstring NextAlias() {
    static unsigned counter = 0;
    return L"coursehostmovie" + std::to_wstring(++counter);
}

std::wstring Milliseconds(double seconds) {
    return std::to_wstring(std::llround(seconds * 1000.0));
}

} // namespace

Win32VideoControl::Win32VideoControl(HWND surface, std::string name)
    : Win32Control(std::move(name)), m_alias(NextAlias()) {
    Create(kVideoClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, surface, RECT{0, 0, 320, 240});
}

Win32VideoControl::~Win32VideoControl() {
    m_listener = nullptr;
    CloseMovie();
}

std::optional<std::wstring> Win32VideoControl::Command(const std::wstring& command, std::wstring* answer,
                                                       bool notify) const {
    wchar_t buffer[256] = {};
    const MCIERROR error = mciSendStringW(command.c_str(), buffer, static_cast<UINT>(std::size(buffer)),
                                          notify ? Hwnd() : nullptr);
    if (error == 0) {
        if (answer)
            *answer = buffer;
        return std::nullopt;
    }
    wchar_t reason[256] = {};
    if (!mciGetErrorStringW(error, reason, static_cast<UINT>(std::size(reason))))
        return L"MCI error " + std::to_wstring(error);
    return std::wstring(reason);
}

bool Win32VideoControl::VideoReady() const {
    std::wstring answer;
    return !Command(L"capability avivideo can play", &answer) && answer == L"true";
}

void Win32VideoControl::OpenMovie(std::string& path, double start) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::u8path(path);
    if (!std::filesystem::is_regular_file(file, error))
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    CloseMovie();
    // A sound is played by the wave device, without a picture; everything else as a movie, whatever its name.
    std::wstring extension = file.extension().wstring();
    for (wchar_t& letter : extension)
        letter = static_cast<wchar_t>(towlower(letter));
    m_sound = extension == L".wav";
    const std::wstring opened = L"open \"" + file.wstring() +
                                (m_sound ? L"\" type waveaudio alias " : L"\" type avivideo alias ") +
                                m_alias;
    if (const std::optional<std::wstring> reason = Command(opened))
        throw core::Error(kCannotPlayMovie, "Cannot play back the file " + path + ": " +
                                                platform::system::NarrowToUtf8(*reason));
    m_open = true;
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const std::optional<std::wstring> failed = [&]() -> std::optional<std::wstring> {
        if (auto reason = Command(L"set " + m_alias + L" time format milliseconds"))
            return reason;
        if (m_sound)
            return std::nullopt;
        if (auto reason = Command(L"window " + m_alias + L" handle " +
                                  std::to_wstring(reinterpret_cast<std::uintptr_t>(Hwnd()))))
            return reason;
        return Command(L"put " + m_alias + L" destination at 0 0 " + std::to_wstring(client.right) + L" " +
                       std::to_wstring(client.bottom));
    }();
    if (failed) {
        CloseMovie();
        throw core::Error(kCannotPlayMovie, "Cannot play back the file " + path + ": " +
                                                platform::system::NarrowToUtf8(*failed));
    }
    m_start = start > 0 ? start : 0;
    if (m_start > 0)
        Command(L"seek " + m_alias + L" to " + Milliseconds(m_start));
}

double Win32VideoControl::MovieLength() const {
    std::wstring answer;
    if (!m_open || Command(L"status " + m_alias + L" length", &answer))
        return 0.0;
    return std::wcstod(answer.c_str(), nullptr) / 1000.0;
}

// The third argument is accepted; the movie always plays in the control's own rectangle.
void Win32VideoControl::PlayMovie(double start, double& end, bool) {
    if (!m_open)
        throw core::Error(kCannotPlayMovie, "No movie is open");
    const double length = MovieLength();
    const bool beforeEnd = end > start && length > 0 && end < length;
    std::wstring play = L"play " + m_alias + L" from " + Milliseconds(start > 0 ? start : 0);
    if (beforeEnd)
        play += L" to " + Milliseconds(end);
    play += L" notify";
    m_playing = true;
    if (const std::optional<std::wstring> reason = Command(play, nullptr, true)) {
        m_playing = false;
        throw core::Error(kCannotPlayMovie,
                          "Cannot play back the movie: " + platform::system::NarrowToUtf8(*reason));
    }
}

void Win32VideoControl::StopMovie() {
    m_playing = false;
    if (m_open)
        Command(L"stop " + m_alias);
}

void Win32VideoControl::CloseMovie() {
    m_playing = false;
    if (!m_open)
        return;
    m_open = false;
    Command(L"close " + m_alias);
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Win32VideoControl::Finish() {
    if (!m_playing)
        return;
    m_playing = false;
    if (m_listener)
        m_listener->OnMovieDone();
}

std::optional<LRESULT> Win32VideoControl::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(Hwnd(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return 1;
    }
    case MM_MCINOTIFY:
        // A stop or a newer play aborts the old one: only an end or a failure finishes the movie.
        if (wParam == MCI_NOTIFY_SUCCESSFUL || wParam == MCI_NOTIFY_FAILURE)
            Finish();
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
