// Checklist:
// - a borderless child of the frame's client area, 640 x 480 pixels, painted with its picture
// - sees key presses of its controls first and may swallow them (an application event filter), then the
//   text they type
// - a surface with input off swallows every mouse and key event meant for it or its controls, without
//   greying them, as a disabled parent window does
// - reports clicks and pointer moves over its bare area, not over its controls

#include "platform/qt/SurfaceWidget.h"

#include "platform/qt/InputCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <utility>

namespace platform::qt {

namespace {

constexpr QSize kSurfaceSize{640, 480};

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
        return true;
    default:
        return false;
    }
}

} // namespace

SurfaceWidget::SurfaceWidget(QWidget* clientArea) : QWidget(clientArea) {
    resize(kSurfaceSize);
    setAutoFillBackground(true);
    setMouseTracking(true);
    qApp->installEventFilter(this);
}

void SurfaceWidget::SetPicture(std::shared_ptr<const QtPicture> picture) {
    m_picture = std::move(picture);
    update();
}

void SurfaceWidget::SetInputEnabled(bool enabled) {
    m_inputEnabled = enabled;
    m_pressedOnSurface = false;
}

bool SurfaceWidget::eventFilter(QObject* watched, QEvent* event) {
    if (!IsInput(event->type()) || !IsMine(watched))
        return false;
    if (!m_inputEnabled)
        return true;
    if (event->type() == QEvent::KeyPress)
        return PreviewKey(static_cast<const QWidget*>(watched), static_cast<const QKeyEvent&>(*event));
    return false;
}

bool SurfaceWidget::IsMine(const QObject* watched) const {
    if (!watched->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    return widget == this || isAncestorOf(widget);
}

// A key that the focused control does not take travels up to its parents; only its first stop, at the focused
// control, is previewed, so the listener sees each key once.
bool SurfaceWidget::PreviewKey(const QWidget* target, const QKeyEvent& event) {
    if (!m_listener || target != QApplication::focusWidget())
        return false;
    if (int keyCode = InputCodes::VirtualKey(event.key()); keyCode != 0) {
        m_listener->OnKeyDown(keyCode, InputCodes::Shift(event.modifiers()));
        if (keyCode == 0)
            return true;
    }
    const QString typed = event.text();
    if (typed.isEmpty() || !typed.front().isPrint() || !m_listener)
        return false;
    std::string text = typed.toStdString();
    m_listener->OnKeyPress(text);
    return text.empty();
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture->Pixmap());
}

bool SurfaceWidget::OverBareSurface(const QMouseEvent& event) const {
    const QPoint point = event.position().toPoint();
    return rect().contains(point) && childAt(point) == nullptr;
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_listener || !OverBareSurface(*event))
        return;
    const QPointF point = event->position();
    m_listener->OnMouseMove(InputCodes::Buttons(event->buttons()), InputCodes::Shift(event->modifiers()),
                            static_cast<float>(point.x()), static_cast<float>(point.y()));
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    m_pressedOnSurface = event->button() == Qt::LeftButton && OverBareSurface(*event);
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressedOnSurface && event->button() == Qt::LeftButton && OverBareSurface(*event);
    m_pressedOnSurface = false;
    if (click && m_listener)
        m_listener->OnClick();
}

} // namespace platform::qt
