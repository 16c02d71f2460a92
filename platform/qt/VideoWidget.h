#pragma once

// Checklist:
// - the picture of the movie (Qt Multimedia's video widget)
// - a left click (press and release on the widget) reported as VideoClick

#include "platform/VideoControl.h"

#include <QVideoWidget>

namespace platform::qt {

class VideoWidget : public QVideoWidget {
    Q_OBJECT

public:
    explicit VideoWidget(QWidget* surface);

    void SetListener(VideoEvents* listener) { m_listener = listener; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    VideoEvents* m_listener = nullptr;
    bool m_pressed = false;
};

} // namespace platform::qt
