#pragma once

// Checklist:
// - movies through MCI's AVI device, drawn into the control's own black window
// - VideoReady: the AVI device is there
// - OpenMovie opens the movie and knows its length at once (53 for a missing file, 0x80040265 with MCI's
//   reason for one that cannot be played); MovieLength in seconds
// - PlayMovie returns at once; MovieDone when playback reaches the end (or the given end before it), and
//   also when it fails on the way, so that a wait on the movie always ends
// - StopMovie (no MovieDone follows), CloseMovie releases the file; SetUseDirectDraw is stored
// - VideoClick on a click on the control; the Control placement of Win32Control

#include "platform/VideoControl.h"
#include "platform/win32/Win32Control.h"

#include <string>

namespace platform::win32 {

class Win32VideoControl : public Win32Control<VideoControl> {
public:
    static constexpr std::int32_t kCannotPlayMovie = static_cast<std::int32_t>(0x80040265);

    Win32VideoControl(HWND surface, std::string name);
    ~Win32VideoControl() override;

    void SetListener(VideoEvents* listener) override { m_listener = listener; }
    void SetUseDirectDraw(bool use) override { m_useDirectDraw = use; }
    bool UseDirectDraw() const { return m_useDirectDraw; }
    bool VideoReady() const override;
    void OpenMovie(std::string& path, double start) override;
    double MovieLength() const override;
    void PlayMovie(double start, double& end, bool flag) override;
    void StopMovie() override;
    void CloseMovie() override;

    bool Playing() const { return m_playing; }
    bool Open() const { return m_open; }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Sends one MCI command about this control's movie; the error text when it fails.
    std::optional<std::wstring> Command(const std::wstring& command, std::wstring* answer = nullptr,
                                        bool notify = false) const;
    void Finish();

    std::wstring m_alias;
    VideoEvents* m_listener = nullptr;
    bool m_useDirectDraw = true;
    bool m_open = false;
    bool m_sound = false;
    bool m_playing = false;
    bool m_pressed = false;
    double m_start = 0;
};

} // namespace platform::win32
