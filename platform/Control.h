#pragma once

#include "platform/Types.h"

#include <string>
#include <string_view>

namespace platform {

// What every control on a surface has: a name, a place in pixels of its surface, visibility, a native handle
// and the name a screen reader says for it (Qt: the widget's accessible name, read through AT-SPI; Windows:
// the window text, which MSAA and UI Automation read).
class Control {
public:
    virtual ~Control() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetLeft(int pixels) = 0;
    virtual void SetTop(int pixels) = 0;
    virtual void SetWidth(int pixels) = 0;
    virtual void SetHeight(int pixels) = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Visible() const = 0;
    virtual void BringToFront() = 0;
    virtual WindowHandle Handle() const = 0;
    // Gives the control the keyboard focus; a control that takes none (a label) ignores it.
    virtual void SetFocus() = 0;
    virtual void SetAccessibleName(std::string_view name) = 0;
    virtual std::string AccessibleName() const = 0;
};

} // namespace platform
