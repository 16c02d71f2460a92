#pragma once

// Checklist:
// - the control's black rectangle; the movie's picture, a frame of the media engine, fills it with its shape
//   kept (scaled while painting)
// - a left click (press and release on the rectangle) reported as VideoClick

#include "platform/VideoControl.h"
#include "platform/media/VideoFrame.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace platform::qt {

class VideoWidget : public QWidget {
    Q_OBJECT

public:
    explicit VideoWidget(QWidget* surface);

    void SetListener(VideoEvents* listener) { m_listener = listener; }
    void ShowFrame(std::shared_ptr<const media::VideoFrame> frame);
    // The frame shown; null when there is none.
    const QImage& Frame() const { return m_image; }
    // The engine's frame behind it; null when there is none.
    const media::VideoFrame* Shown() const { return m_frame.get(); }
    void ClearFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    VideoEvents* m_listener = nullptr;
    // The image paints the frame's own pixels, so the frame stays while it is shown.
    std::shared_ptr<const media::VideoFrame> m_frame;
    QImage m_image;
    bool m_pressed = false;
};

} // namespace platform::qt
