// Checklist:
// - the control's black rectangle; the movie's picture fills it, its shape kept, when a media backend exists:
//   the frames come through a video sink and are painted by this plain widget, so no OpenGL surface is made
// - a left click (press and release on the rectangle) reported as VideoClick

#include "platform/qt/VideoWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>

namespace platform::qt {

VideoWidget::VideoWidget(QWidget* surface, bool withPicture) : QWidget(surface) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    if (!withPicture)
        return;
    m_sink = std::make_unique<QVideoSink>(this).release();
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoWidget::ShowFrame);
}

// The sink, a child, outlives this class's part of the widget: a frame it announces on its way out must not
// reach a widget that is no longer one.
VideoWidget::~VideoWidget() {
    if (m_sink)
        m_sink->disconnect(this);
}

void VideoWidget::ClearFrame() {
    m_frame = QImage();
    update();
}

// With raster widgets (QtPlatform asks for them) the frame is converted on the processor, not through an
// OpenGL context.
void VideoWidget::ShowFrame(const QVideoFrame& frame) {
    m_frame = frame.isValid() ? frame.toImage() : QImage();
    update();
}

void VideoWidget::paintEvent(QPaintEvent*) {
    if (m_frame.isNull())
        return;
    QSize size = m_frame.size();
    size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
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
