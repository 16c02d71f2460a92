#pragma once

// Checklist:
// - the operations of media::VideoPlayback, the one engine on FFmpeg: VideoReady, OpenMovie (53 for a
//   missing file, 0x80040265 with the reason for one that cannot be played), MovieLength in seconds,
//   PlayMovie returning at once, StopMovie (no MovieDone follows), CloseMovie; SetUseDirectDraw is stored
// - while playing, a timer of the user-interface thread takes the frame due and paints it (VideoWidget);
//   MovieDone once when playback ends by itself
// - SoundDevicePresent from the platform's QAudioSink device; VideoClick from VideoWidget; the Control
//   placement of QtControl

#include "platform/VideoControl.h"
#include "platform/media/VideoPlayback.h"
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/VideoWidget.h"

#include <QTimer>

namespace platform::qt {

class QtVideoControl : public QtControl<VideoControl> {
public:
    static constexpr std::int32_t kCannotPlayMovie = media::VideoPlayback::kCannotPlayMovie;

    QtVideoControl(QWidget& surface, std::string name, media::SoundOutputDevice& sound);
    ~QtVideoControl() override;

    void SetListener(VideoEvents* listener) override;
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
    const media::VideoPlayback& Playback() const { return m_playback; }
    VideoWidget* Video() const { return m_widget.get(); }

protected:
    QWidget* Widget() const override { return m_widget.get(); }

private:
    void Tick();

    media::SoundOutputDevice& m_sound;
    media::VideoPlayback m_playback;
    DeferredOwner<VideoWidget> m_widget;
    QTimer m_ticks;
    VideoEvents* m_listener = nullptr;
    bool m_useDirectDraw = true;
};

} // namespace platform::qt
