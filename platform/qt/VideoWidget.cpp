#include "platform/qt/VideoWidget.h"

#include <QMouseEvent>

namespace platform::qt {

VideoWidget::VideoWidget(QWidget* surface) : QVideoWidget(surface) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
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
