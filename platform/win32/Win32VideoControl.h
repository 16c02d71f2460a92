#pragma once

// Checklist:
// - the operations of media::VideoPlayback, the one engine on FFmpeg: VideoReady, OpenMovie (53 for a
//   missing file, 0x80040265 with the reason for one that cannot be played), MovieLength in seconds,
//   PlayMovie returning at once, StopMovie (no MovieDone follows), CloseMovie; SetUseDirectDraw is stored
// - the control's own black window; while playing, a timer of the window takes the frame due and paints it
//   as a 32-bit DIB scaled into the window with its shape kept; MovieDone once when playback ends by itself
// - SoundDevicePresent from the platform's waveOut device; VideoClick on a click on the control; the Control
//   placement of Win32Control

#include "platform/VideoControl.h"
#include "platform/media/VideoPlayback.h"
#include "platform/win32/Win32Control.h"

#include <memory>
#include <string>

namespace platform::win32 {

class Win32VideoControl : public Win32Control<VideoControl> {
public:
    static constexpr std::int32_t kCannotPlayMovie = media::VideoPlayback::kCannotPlayMovie;

    Win32VideoControl(HWND surface, std::string name, media::SoundOutputDevice& sound);
    ~Win32VideoControl() override;

    void SetListener(VideoEvents* listener) override { m_listener = listener; }
    void SetUseDirectDraw(bool use) override { m_useDirectDraw = use; }
    bool UseDirectDraw() const { return m_useDirectDraw; }
    bool VideoReady() const override { return m_playback.VideoReady(); }
    bool SoundDevicePresent() const override { return m_sound.Present(); }
    void OpenMovie(std::string& path, double start) override;
    double MovieLength() const override { return m_playback.MovieLength(); }
    void PlayMovie(double start, double& end, bool flag) override;
    void StopMovie() override;
    void CloseMovie() override;

    bool Playing() const { return m_playback.Playing(); }
    bool Open() const { return m_playback.Open(); }
    // The frame painted now; null when there is none.
    const media::VideoFrame* Shown() const { return m_frame.get(); }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Tick();
    void Paint();
    void StopTicks();

    media::SoundOutputDevice& m_sound;
    media::VideoPlayback m_playback;
    std::shared_ptr<const media::VideoFrame> m_frame;
    VideoEvents* m_listener = nullptr;
    bool m_useDirectDraw = true;
    bool m_pressed = false;
};

} // namespace platform::win32
