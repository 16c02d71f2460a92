#pragma once

// Checklist:
// - a view of its PictureButtonSet: paints the background picture, then the wallpaper part, then the shown
//   set's buttons in the states and looks the set gives
// - passes pointer moves, presses, releases and the pointer leaving on to the set
// - tooltips after their delay (ButtonToolTip) when the set says a button is entered
// - a dotted focus frame on the focused button while the control has the focus; each shown button a push
//   button for a screen reader (PictureButtonAccessible)

#include "platform/PictureButton.h"
#include "platform/common/PictureButtonSet.h"
#include "platform/qt/ButtonToolTip.h"
#include "platform/qt/QtPicture.h"

#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace platform::qt {

class PictureButtonWidget : public QWidget, private common::PictureButtonSet::View {
    Q_OBJECT

public:
    using Button = common::PictureButtonSet::Button;
    static constexpr int kOn = common::PictureButtonSet::kOn;
    static constexpr int kOffHidden = common::PictureButtonSet::kOffHidden;

    explicit PictureButtonWidget(QWidget* surface);

    common::PictureButtonSet& Set() { return m_set; }
    const common::PictureButtonSet& Set() const { return m_set; }
    void SetListener(PictureButtonEvents* listener) { m_set.SetListener(listener); }
    ButtonToolTip& ToolTip() { return m_toolTip; }

    void SetBackground(std::shared_ptr<const QtPicture> picture);
    // The wallpaper is a picture of the whole window, scaled to the window's size.
    void SetWallpaper(std::shared_ptr<const QtPicture> picture, QSize windowSize);
    // The rectangle of the wallpaper that the control shows, in the wallpaper's pixels.
    QRect WallpaperSource() const;

    const std::string& ShownSet() const { return m_set.ShownSet(); }
    const std::vector<Button>& ShownButtons() const { return m_set.ShownButtons(); }
    // Null when the shown set has no button of that name.
    const Button* ShownButton(std::string_view name) const { return m_set.ShownButton(name); }

    // A screen reader hears of the focus moving to another button while the control has the focus.
    void SetFocusedButton(std::string_view name);
    const std::string& FocusedButton() const { return m_set.FocusedButton(); }
    // The name a screen reader says (common::AccessibleButtonName).
    std::string AccessibleButtonName(std::string_view name) const { return m_set.AccessibleName(name); }
    // Presses the button as a click does, when it is on.
    void Press(std::string_view name) { m_set.Press(name); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ButtonsChanged() override { update(); }
    void LookChanged() override { update(); }
    void Entered(const Button& button) override;
    void Left() override { m_toolTip.Hide(); }
    std::optional<Point> PointerInside() const override;
    std::optional<Point> Inside(QPoint point) const;
    void PaintButton(QPainter& painter, const Button& button) const;

    common::PictureButtonSet m_set;
    ButtonToolTip m_toolTip;
    std::shared_ptr<const QtPicture> m_background;
    QPixmap m_wallpaper;
};

} // namespace platform::qt

// A button's place as Qt gives rectangles.
inline bool operator==(const platform::common::PixelRect& rect, const QRect& other) {
    return QRect(rect.left, rect.top, rect.width, rect.height) == other;
}
