// Checklist:
// - the control's black rectangle; the movie's picture, a frame of the media engine, fills it with its shape
//   kept (scaled while painting)
// - a left click (press and release on the rectangle) reported as VideoClick

#include "platform/qt/VideoWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform::qt {

VideoWidget::VideoWidget(QWidget* surface) : QWidget(surface) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
}

void VideoWidget::ShowFrame(std::shared_ptr<const media::VideoFrame> frame) {
    m_frame = std::move(frame);
    m_image = QImage(reinterpret_cast<const uchar*>(m_frame->Pixels.data()), m_frame->Width, m_frame->Height,
                     m_frame->Width * 4, QImage::Format_RGB32);
    update();
}

void VideoWidget::ClearFrame() {
    m_image = QImage();
    m_frame.reset();
    update();
}

void VideoWidget::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QSize size = m_image.size();
    size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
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
