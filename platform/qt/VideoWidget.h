#pragma once

// Checklist:
// - the control's black rectangle; the movie's picture (Qt Multimedia's video widget) fills it when a media
//   backend exists, for without one Qt refuses to create video widgets at all
// - a left click (press and release on the rectangle) reported as VideoClick

#include "platform/VideoControl.h"

#include <QWidget>

class QVideoWidget;

namespace platform::qt {

class VideoWidget : public QWidget {
    Q_OBJECT

public:
    VideoWidget(QWidget* surface, bool withPicture);

    void SetListener(VideoEvents* listener) { m_listener = listener; }
    // Null without a media backend.
    QVideoWidget* Picture() const { return m_picture; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    VideoEvents* m_listener = nullptr;
    QVideoWidget* m_picture = nullptr;
    bool m_pressed = false;
};

} // namespace platform::qt
