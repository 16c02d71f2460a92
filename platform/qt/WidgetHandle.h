#pragma once

// Checklist:
// - Of: the handle of a widget
// - Find: the live widget of a handle, null for a stale one

#include "platform/Types.h"

class QWidget;

namespace platform::qt {

// Window handles of the Qt backend are the widget's address: asking a child widget for its native window id
// would turn it into a native window and change how it paints. A handle is only ever compared or looked up
// among the live widgets, never dereferenced blindly, so a stale handle finds nothing.
class WidgetHandle {
public:
    static WindowHandle Of(const QWidget* widget);
    // The live widget with that handle, or null.
    static QWidget* Find(WindowHandle handle);
};

} // namespace platform::qt
