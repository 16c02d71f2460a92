#pragma once

// Checklist:
// - the control's black rectangle; the movie's picture fills it, its shape kept, when a media backend exists:
//   the frames come through a video sink and are painted by this plain widget, so no OpenGL surface is made
// - a left click (press and release on the rectangle) reported as VideoClick

#include "platform/VideoControl.h"

#include <QImage>
#include <QWidget>

class QVideoFrame;
class QVideoSink;

namespace platform::qt {

class VideoWidget : public QWidget {
    Q_OBJECT

public:
    VideoWidget(QWidget* surface, bool withPicture);
    ~VideoWidget() override;

    void SetListener(VideoEvents* listener) { m_listener = listener; }
    // Where the player sends its frames; null without a media backend.
    QVideoSink* Sink() const { return m_sink; }
    // The frame shown; null when there is none.
    const QImage& Frame() const { return m_frame; }
    void ClearFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowFrame(const QVideoFrame& frame);

    VideoEvents* m_listener = nullptr;
    QVideoSink* m_sink = nullptr;
    QImage m_frame;
    bool m_pressed = false;
};

} // namespace platform::qt
