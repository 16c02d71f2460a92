// Checklist:
// - the control's black rectangle; the movie's picture (Qt Multimedia's video widget) fills it when a media
//   backend exists, for without one Qt refuses to create video widgets at all
// - a left click (press and release on the rectangle) reported as VideoClick

#include "platform/qt/VideoWidget.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <memory>

namespace platform::qt {

VideoWidget::VideoWidget(QWidget* surface, bool withPicture) : QWidget(surface) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    if (!withPicture)
        return;
    auto layout = std::make_unique<QVBoxLayout>(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto picture = std::make_unique<QVideoWidget>();
    // The picture passes clicks on to this widget.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture = picture.get();
    layout->addWidget(picture.release());
    layout.release();
}

void VideoWidget::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void VideoWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && m_listener)
        m_listener->OnVideoClick();
}

} // namespace platform::qt
