// Checklist:
// - a view of its PictureButtonSet: paints the background picture, then the wallpaper part, then the shown
//   set's buttons in the states and looks the set gives
// - passes pointer moves, presses, releases and the pointer leaving on to the set
// - tooltips after their delay (ButtonToolTip) when the set says a button is entered
// - a dotted focus frame on the focused button while the control has the focus; each shown button a push
//   button for a screen reader (PictureButtonAccessible)

#include "platform/qt/PictureButtonWidget.h"

#include "platform/qt/PictureButtonAccessible.h"
#include "platform/qt/PictureLoader.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <utility>

namespace platform::qt {

namespace {

Point ToPoint(QPoint point) {
    return {point.x(), point.y()};
}

const QPixmap& PixmapOf(const PicturePtr& picture) {
    return static_cast<const QtPicture&>(*picture).Pixmap();
}

} // namespace

PictureButtonWidget::PictureButtonWidget(QWidget* surface)
    : QWidget(surface), m_set(*this, [](const std::filesystem::path& file) -> PicturePtr {
          return PictureLoader::Load(file);
      }) {
    setMouseTracking(true);
    // The host walks the focus itself; a click still gives the control the focus.
    setFocusPolicy(Qt::ClickFocus);
    PictureButtonAccessible::Install();
}

void PictureButtonWidget::SetFocusedButton(std::string_view name) {
    if (!m_set.SetFocusedButton(name) || !hasFocus() || m_set.FocusedButton().empty())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void PictureButtonWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PictureButtonWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureButtonWidget::SetBackground(std::shared_ptr<const QtPicture> picture) {
    m_background = std::move(picture);
    update();
}

void PictureButtonWidget::SetWallpaper(std::shared_ptr<const QtPicture> picture, QSize windowSize) {
    m_wallpaper = QPixmap();
    if (picture) {
        const QPixmap& pixmap = picture->Pixmap();
        const bool scale = windowSize.isValid() && !windowSize.isEmpty() && windowSize != pixmap.size();
        m_wallpaper = scale ? pixmap.scaled(windowSize) : pixmap;
    }
    update();
}

QRect PictureButtonWidget::WallpaperSource() const {
    if (m_wallpaper.isNull())
        return {};
    const common::PixelRect part =
        m_set.WallpaperSource(m_wallpaper.width(), m_wallpaper.height(), {x(), y(), width(), height()});
    return {part.left, part.top, part.width, part.height};
}

void PictureButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background)
        painter.drawPixmap(0, 0, m_background->Pixmap());
    if (!m_wallpaper.isNull())
        painter.drawPixmap(QPoint(0, 0), m_wallpaper, WallpaperSource());
    for (const Button& button : ShownButtons()) {
        if (button.Shown())
            PaintButton(painter, button);
    }
    const Button* focused = hasFocus() ? m_set.FocusMarked() : nullptr;
    if (focused) {
        painter.setPen(QPen(QColor(255, 214, 64), 2, Qt::DotLine));
        painter.drawRect(QRect(focused->place.x, focused->place.y, focused->Width(), focused->Height())
                             .adjusted(1, 1, -1, -1));
    }
}

void PictureButtonWidget::PaintButton(QPainter& painter, const Button& button) const {
    const QPixmap& pixmap = PixmapOf(button.picture);
    const bool pressed = m_set.LooksPressed(button);
    QRect source(0, 0, button.Width(), button.Height());
    QPoint target(button.place.x, button.place.y);
    if (pressed && button.twoLooks)
        source.moveLeft(source.width());
    else if (pressed)
        target += QPoint(1, 1);
    if (button.state == common::PictureButtonSet::kOn) {
        painter.drawPixmap(target, pixmap, source);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    painter.drawPixmap(target, style()->generatedIconPixmap(QIcon::Disabled, pixmap.copy(source), &option));
}

void PictureButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    m_set.PointerMoved(Inside(event->position().toPoint()));
}

void PictureButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_toolTip.Hide();
    m_set.Press(ToPoint(event->position().toPoint()));
}

void PictureButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_set.Release(ToPoint(event->position().toPoint()));
}

void PictureButtonWidget::leaveEvent(QEvent*) {
    m_set.PointerLeft();
}

void PictureButtonWidget::Entered(const Button& button) {
    m_toolTip.ShowLater(QString::fromStdString(button.ShownToolTip()), QCursor::pos());
}

std::optional<Point> PictureButtonWidget::PointerInside() const {
    return Inside(mapFromGlobal(QCursor::pos()));
}

std::optional<Point> PictureButtonWidget::Inside(QPoint point) const {
    if (!rect().contains(point) || !isVisible())
        return std::nullopt;
    return ToPoint(point);
}

} // namespace platform::qt
