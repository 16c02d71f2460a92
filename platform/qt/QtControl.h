#pragma once

// Checklist (every control on a surface):
// - Name; Left, Top, Width, Height in pixels of the surface
// - Visible (the control's own flag, also while its surface is hidden); BringToFront
// - Handle: the control's widget, which is what ChildWindowFromPoint finds on the surface
// - SetFocus; SetAccessibleName / AccessibleName: the widget's accessible name

#include "platform/Control.h"
#include "platform/qt/WidgetHandle.h"

#include <QWidget>
#include <string>
#include <utility>

namespace platform::qt {

template <class Interface> class QtControl : public Interface {
public:
    const std::string& Name() const override { return m_name; }

    void SetLeft(int pixels) override {
        if (QWidget* widget = Widget())
            widget->move(pixels, widget->y());
    }
    void SetTop(int pixels) override {
        if (QWidget* widget = Widget())
            widget->move(widget->x(), pixels);
    }
    void SetWidth(int pixels) override {
        if (QWidget* widget = Widget())
            widget->resize(pixels, widget->height());
    }
    void SetHeight(int pixels) override {
        if (QWidget* widget = Widget())
            widget->resize(widget->width(), pixels);
    }
    int Left() const override { return Widget() ? Widget()->x() : 0; }
    int Top() const override { return Widget() ? Widget()->y() : 0; }
    int Width() const override { return Widget() ? Widget()->width() : 0; }
    int Height() const override { return Widget() ? Widget()->height() : 0; }

    void SetVisible(bool visible) override {
        if (QWidget* widget = Widget())
            widget->setVisible(visible);
    }
    bool Visible() const override { return Widget() && !Widget()->isHidden(); }
    void BringToFront() override {
        if (QWidget* widget = Widget())
            widget->raise();
    }
    WindowHandle Handle() const override { return WidgetHandle::Of(Widget()); }
    void SetFocus() override {
        if (QWidget* widget = Widget())
            widget->setFocus(Qt::TabFocusReason);
    }
    void SetAccessibleName(std::string_view name) override {
        if (QWidget* widget = Widget())
            widget->setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    std::string AccessibleName() const override {
        return Widget() ? Widget()->accessibleName().toStdString() : std::string();
    }

protected:
    explicit QtControl(std::string name) : m_name(std::move(name)) {}
    // Null once the surface has taken the widget down with it.
    virtual QWidget* Widget() const = 0;

private:
    std::string m_name;
};

} // namespace platform::qt
