#pragma once

#include "platform/Control.h"
#include "platform/Font.h"

#include <string_view>

namespace platform {

// A text label. Qt: QLabel. Windows: a static control drawn by the host.
class Label : public Control {
public:
    virtual void SetCaption(std::string_view text) = 0;
    virtual const std::string& Caption() const = 0;
    virtual void SetFont(const Font& font) = 0;
    virtual const Font& GetFont() const = 0;
    virtual void SetForeColor(Colour colour) = 0;
    virtual Colour ForeColor() const = 0;
    // Sized to its text: the width and height follow every caption or font change.
    virtual void SetAutoSize(bool autoSize) = 0;
    virtual void SetWordWrap(bool wordWrap) = 0;
    virtual void SetTransparent(bool transparent) = 0;
};

} // namespace platform
