#pragma once

// Checklist:
// - VideoReady: false when no Qt Multimedia backend is available to play anything
// - OpenMovie waits until the movie is loaded and its length known (53 for a missing file, 0x80040265 for
//   one that cannot be played); MovieLength in seconds
// - PlayMovie returns at once; MovieDone when playback reaches the end (or the given end before it), and
//   also when playback fails on the way, so that a wait on the movie always ends
// - StopMovie (no MovieDone follows), CloseMovie releases the file; SetUseDirectDraw is stored
// - VideoClick on a click on the control (VideoWidget); the Control placement of QtControl

#include "platform/VideoControl.h"
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/VideoWidget.h"

#include <QMediaPlayer>
#include <QObject>

namespace platform::qt {

class QtVideoControl : public QtControl<VideoControl> {
public:
    static constexpr std::int32_t kCannotPlayMovie = static_cast<std::int32_t>(0x80040265);

    QtVideoControl(QWidget& surface, std::string name);
    ~QtVideoControl() override;

    void SetListener(VideoEvents* listener) override;
    void SetUseDirectDraw(bool use) override { m_useDirectDraw = use; }
    bool UseDirectDraw() const { return m_useDirectDraw; }
    bool VideoReady() const override;
    void OpenMovie(std::string& path, double start) override;
    double MovieLength() const override;
    void PlayMovie(double start, double& end, bool flag) override;
    void StopMovie() override;
    void CloseMovie() override;

    bool Playing() const { return m_playing; }
    QMediaPlayer* Player() const { return m_player.get(); }
    VideoWidget* Video() const { return m_widget.get(); }

protected:
    QWidget* Widget() const override { return m_widget.get(); }

private:
    QMediaPlayer& LivePlayer() const;
    void ConnectPlayer();
    void WaitForMedia();
    void Finish();

    DeferredOwner<QMediaPlayer> m_player;
    DeferredOwner<VideoWidget> m_widget;
    // Context of the player's connections: they end with this control, before the player itself goes.
    QObject m_connections;
    VideoEvents* m_listener = nullptr;
    bool m_useDirectDraw = true;
    bool m_playing = false;
    qint64 m_endMilliseconds = -1;
};

} // namespace platform::qt
