#pragma once

// Checklist:
// - a picture-button control as a screen reader sees it: a tool bar whose children are its shown buttons
// - each button a push button, named by PictureButtonWidget::AccessibleButtonName and described by its
//   tooltip, focused while the control
//   has the focus on it, unavailable while off, its place on the screen; its press action clicks it
// - Install: the factory that gives every PictureButtonWidget this interface, once per program

#include <QAccessibleWidget>
#include <map>
#include <string>

namespace platform::qt {

class PictureButtonWidget;

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButtonWidget* widget);
    ~PictureButtonAccessible() override;

    static void Install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    PictureButtonWidget& Widget() const;

private:
    // Each button's interface lives in Qt's cache, by name, for as long as this one.
    mutable std::map<std::string, QAccessible::Id> m_buttons;
};

} // namespace platform::qt
