// Checklist:
// - Of: the handle of a widget
// - Find: the live widget of a handle, null for a stale one

#include "platform/qt/WidgetHandle.h"

#include <QApplication>
#include <QWidget>

namespace platform::qt {

WindowHandle WidgetHandle::Of(const QWidget* widget) {
    return reinterpret_cast<WindowHandle>(widget);
}

QWidget* WidgetHandle::Find(WindowHandle handle) {
    if (handle == 0)
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (Of(widget) == handle)
            return widget;
    }
    return nullptr;
}

} // namespace platform::qt
