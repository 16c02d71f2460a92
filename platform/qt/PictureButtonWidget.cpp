// Checklist:
// - paints the background picture, then the wallpaper part, then the shown set's buttons in their states:
//   on, off and shown disabled, off and hidden; a pressed button in its pressed look
// - named sets built one at a time and shown once closed; a later set replaces the shown one
// - enter and leave of buttons that are on, a click when press and release fall on the same button that
//   is on; a button turned off under the pointer is left at once
// - tooltips after their delay (ButtonToolTip)

#include "platform/qt/PictureButtonWidget.h"

#include "platform/common/FocusOrder.h"
#include "platform/qt/PictureButtonAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <utility>

namespace platform::qt {

namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QSize PictureButtonWidget::Button::Size() const {
    if (!picture)
        return {};
    const QSize size = picture->Pixmap().size();
    return twoLooks ? QSize(size.width() / 2, size.height()) : size;
}

PictureButtonWidget::PictureButtonWidget(QWidget* surface) : QWidget(surface) {
    setMouseTracking(true);
    // The host walks the focus itself; a click still gives the control the focus.
    setFocusPolicy(Qt::ClickFocus);
    PictureButtonAccessible::Install();
}

const PictureButtonWidget::Button* PictureButtonWidget::ShownButton(std::string_view name) const {
    const std::vector<Button>& buttons = ShownButtons();
    const auto found = std::ranges::find(buttons, name, &Button::name);
    return found == buttons.end() ? nullptr : &*found;
}

void PictureButtonWidget::SetFocusedButton(std::string_view name) {
    if (!name.empty() && !ShownButton(name))
        return;
    m_focused = std::string(name);
    update();
    if (hasFocus() && !m_focused.empty()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureButtonWidget::SetAccessibleButtonName(std::string_view name, std::string_view text) {
    m_accessibleNames.insert_or_assign(std::string(name), std::string(text));
}

std::string PictureButtonWidget::AccessibleButtonName(std::string_view name) const {
    const auto given = m_accessibleNames.find(name);
    return common::AccessibleButtonName(name, given == m_accessibleNames.end() ? "" : given->second);
}

void PictureButtonWidget::SetAccessKey(std::string_view name, char letter) {
    for (auto& [set, buttons] : m_sets) {
        for (Button& button : buttons) {
            if (button.name == name)
                button.accessKey = letter;
        }
    }
}

void PictureButtonWidget::Press(std::string_view name) {
    const Button* button = ShownButton(name);
    if (button && button->state == kOn && m_listener)
        m_listener->OnButtonClick(button->name, m_shown);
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

void PictureButtonWidget::SetWallpaper(std::shared_ptr<const QtPicture> picture, QSize windowSize, QSize part,
                                       bool underControl) {
    m_wallpaper = QPixmap();
    if (picture) {
        const QPixmap& pixmap = picture->Pixmap();
        const bool scale = windowSize.isValid() && !windowSize.isEmpty() && windowSize != pixmap.size();
        m_wallpaper = scale ? pixmap.scaled(windowSize) : pixmap;
    }
    m_wallpaperPart = part;
    m_wallpaperUnderControl = underControl;
    update();
}

// The crop follows the control when it moves after the wallpaper was set.
QRect PictureButtonWidget::WallpaperSource() const {
    if (m_wallpaper.isNull())
        return {};
    const QSize part(m_wallpaperPart.width() > 0 ? m_wallpaperPart.width() : width(),
                     m_wallpaperPart.height() > 0 ? m_wallpaperPart.height() : height());
    const QPoint origin = m_wallpaperUnderControl ? pos() : QPoint(0, 0);
    return QRect(origin, part).intersected(m_wallpaper.rect());
}

void PictureButtonWidget::BeginSet(std::string name) {
    m_building = std::move(name);
    m_pending.clear();
}

void PictureButtonWidget::Add(Button button) {
    const auto same = std::find_if(m_pending.begin(), m_pending.end(),
                                   [&](const Button& other) { return other.name == button.name; });
    if (same != m_pending.end()) {
        *same = std::move(button);
        return;
    }
    m_pending.push_back(std::move(button));
}

void PictureButtonWidget::SetToolTip(std::string_view name, const std::string& toolTip) {
    for (Button& button : m_pending) {
        if (button.name == name)
            button.toolTip = toolTip;
    }
    const auto shown = m_sets.find(m_shown);
    if (shown == m_sets.end())
        return;
    for (Button& button : shown->second) {
        if (button.name == name)
            button.toolTip = toolTip;
    }
}

void PictureButtonWidget::EndSet(std::string name) {
    m_building.clear();
    ShowSet(std::move(name), std::exchange(m_pending, {}));
}

void PictureButtonWidget::ShowSet(std::string name, std::vector<Button> buttons) {
    m_sets[name] = std::move(buttons);
    m_shown = std::move(name);
    m_pressed.clear();
    update();
    TrackPointer(mapFromGlobal(QCursor::pos()));
}

void PictureButtonWidget::SetState(std::string_view name, int state) {
    for (Button& button : m_pending) {
        if (button.name == name)
            button.state = state;
    }
    for (auto& [setName, buttons] : m_sets) {
        for (Button& button : buttons) {
            if (button.name == name)
                button.state = state;
        }
    }
    if (state != kOn && m_pressed == name)
        m_pressed.clear();
    if (state != kOn && m_hovered == name)
        Leave();
    update();
}

const std::vector<PictureButtonWidget::Button>& PictureButtonWidget::ShownButtons() const {
    static const std::vector<Button> kNone;
    const auto shown = m_sets.find(m_shown);
    return shown == m_sets.end() ? kNone : shown->second;
}

// The topmost button under the point that is on; buttons added later lie on top.
const PictureButtonWidget::Button* PictureButtonWidget::ButtonAt(QPoint point) const {
    const std::vector<Button>& buttons = ShownButtons();
    const auto hit = std::find_if(buttons.rbegin(), buttons.rend(), [&](const Button& button) {
        return button.state == kOn && button.Rect().contains(point);
    });
    return hit == buttons.rend() ? nullptr : &*hit;
}

void PictureButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background)
        painter.drawPixmap(0, 0, m_background->Pixmap());
    if (!m_wallpaper.isNull())
        painter.drawPixmap(QPoint(0, 0), m_wallpaper, WallpaperSource());
    for (const Button& button : ShownButtons()) {
        if (button.state != kOffHidden && button.picture)
            PaintButton(painter, button);
    }
    const Button* focused = hasFocus() ? ShownButton(m_focused) : nullptr;
    if (focused && focused->state != kOffHidden) {
        painter.setPen(QPen(QColor(255, 214, 64), 2, Qt::DotLine));
        painter.drawRect(focused->Rect().adjusted(1, 1, -1, -1));
    }
}

void PictureButtonWidget::PaintButton(QPainter& painter, const Button& button) const {
    const QPixmap& pixmap = button.picture->Pixmap();
    const bool pressed = button.name == m_pressed && button.name == m_hovered;
    QRect source(QPoint(0, 0), button.Size());
    QPoint target = button.place;
    if (pressed && button.twoLooks)
        source.moveLeft(source.width());
    else if (pressed)
        target += QPoint(1, 1);
    if (button.state == kOn) {
        painter.drawPixmap(target, pixmap, source);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    painter.drawPixmap(target, style()->generatedIconPixmap(QIcon::Disabled, pixmap.copy(source), &option));
}

void PictureButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    TrackPointer(event->position().toPoint());
}

void PictureButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_toolTip.Hide();
    const Button* button = ButtonAt(event->position().toPoint());
    m_pressed = button ? button->name : std::string();
    update();
}

void PictureButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_pressed.empty())
        return;
    const std::string pressed = std::exchange(m_pressed, {});
    update();
    const Button* button = ButtonAt(event->position().toPoint());
    if (button && button->name == pressed && m_listener)
        m_listener->OnButtonClick(pressed, m_shown);
}

void PictureButtonWidget::leaveEvent(QEvent*) {
    if (!m_hovered.empty())
        Leave();
}

void PictureButtonWidget::TrackPointer(QPoint point) {
    const Button* button = rect().contains(point) && isVisible() ? ButtonAt(point) : nullptr;
    const std::string name = button ? button->name : std::string();
    if (name == m_hovered)
        return;
    if (!m_hovered.empty())
        Leave();
    if (button)
        Enter(*button);
}

void PictureButtonWidget::Enter(const Button& button) {
    m_hovered = button.name;
    update();
    const std::string shown = button.accessKey != 0
                                  ? common::ToolTipWithAccessKey(button.toolTip, button.accessKey)
                                  : button.toolTip;
    m_toolTip.ShowLater(ToQString(shown), QCursor::pos());
    // The listener may replace the shown set, and the button with it.
    const std::string entered = m_hovered;
    if (m_listener)
        m_listener->OnButtonEnter(entered, m_shown);
}

void PictureButtonWidget::Leave() {
    const std::string left = std::exchange(m_hovered, {});
    update();
    m_toolTip.Hide();
    if (m_listener)
        m_listener->OnButtonLeave(left, m_shown);
}

} // namespace platform::qt
