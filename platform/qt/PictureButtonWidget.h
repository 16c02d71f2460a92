#pragma once

// Checklist:
// - paints the background picture, then the wallpaper part, then the shown set's buttons in their states:
//   on, off and shown disabled, off and hidden; a pressed button in its pressed look
// - named sets built one at a time and shown once closed; a later set replaces the shown one
// - enter and leave of buttons that are on, a click when press and release fall on the same button that
//   is on; a button turned off under the pointer is left at once
// - tooltips after their delay (ButtonToolTip)
// - a dotted focus frame on the focused button while the control has the focus; each shown button a push
//   button for a screen reader (PictureButtonAccessible)

#include "platform/PictureButton.h"
#include "platform/qt/ButtonToolTip.h"
#include "platform/qt/QtPicture.h"

#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::qt {

class PictureButtonWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kOn = 0;
    static constexpr int kOffHidden = 3;

    struct Button {
        std::string name;
        std::shared_ptr<const QtPicture> picture;
        QPoint place;
        bool twoLooks = false;
        std::string toolTip;
        char accessKey = 0;
        int state = kOn;
        QSize Size() const;
        QRect Rect() const { return {place, Size()}; }
    };

    explicit PictureButtonWidget(QWidget* surface);

    void SetListener(PictureButtonEvents* listener) { m_listener = listener; }
    ButtonToolTip& ToolTip() { return m_toolTip; }

    void SetBackground(std::shared_ptr<const QtPicture> picture);
    // The wallpaper is a picture of the whole window; part is the size cut from it, an empty dimension
    // meaning the control's own. underControl cuts at the control's place in the window, else at the
    // picture's corner.
    void SetWallpaper(std::shared_ptr<const QtPicture> picture, QSize windowSize, QSize part,
                      bool underControl);
    // The rectangle of the wallpaper that the control shows, in the wallpaper's pixels.
    QRect WallpaperSource() const;

    void BeginSet(std::string name);
    void Add(Button button);
    // A name that no button of the set being built or of the shown set has is passed over.
    void SetToolTip(std::string_view name, const std::string& toolTip);
    void EndSet(std::string name);
    void ShowSet(std::string name, std::vector<Button> buttons);
    // In every set; a name that no button has is passed over.
    void SetState(std::string_view name, int state);

    const std::string& ShownSet() const { return m_shown; }
    const std::vector<Button>& ShownButtons() const;
    // Null when the shown set has no button of that name.
    const Button* ShownButton(std::string_view name) const;

    void SetFocusedButton(std::string_view name);
    const std::string& FocusedButton() const { return m_focused; }
    void SetAccessibleButtonName(std::string_view name, std::string_view text);
    // In every set; a name that no button has is passed over.
    void SetAccessKey(std::string_view name, char letter);
    // The name a screen reader says (common::AccessibleButtonName).
    std::string AccessibleButtonName(std::string_view name) const;
    // Presses the button as a click does, when it is on.
    void Press(std::string_view name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const Button* ButtonAt(QPoint point) const;
    void PaintButton(QPainter& painter, const Button& button) const;
    void TrackPointer(QPoint point);
    void Enter(const Button& button);
    void Leave();

    PictureButtonEvents* m_listener = nullptr;
    ButtonToolTip m_toolTip;
    std::shared_ptr<const QtPicture> m_background;
    QPixmap m_wallpaper;
    QSize m_wallpaperPart;
    bool m_wallpaperUnderControl = true;
    std::map<std::string, std::vector<Button>, std::less<>> m_sets;
    std::string m_building;
    std::vector<Button> m_pending;
    std::string m_shown;
    std::string m_hovered;
    std::string m_pressed;
    std::string m_focused;
    std::map<std::string, std::string, std::less<>> m_accessibleNames;
};

} // namespace platform::qt
