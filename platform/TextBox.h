#pragma once

#include "platform/Control.h"
#include "platform/Font.h"

#include <string>
#include <string_view>

namespace platform {

// A text of many lines that the learner reads but does not edit: it wraps at its width and, when it is taller
// than its box, scrolls with the wheel, a scroll bar and Scroll (the host passes the keys), so that nothing
// of it is cut off. Transparent: the surface's picture shows behind the text. Qt: a read-only QPlainTextEdit.
// Windows: a window drawn with GDI over what lies beneath it, with a vertical scroll bar.
class TextBox : public Control {
public:
    // LF or CR LF breaks a paragraph.
    virtual void SetText(std::string_view text) = 0;
    virtual const std::string& Text() const = 0;
    virtual void SetFont(const Font& font) = 0;
    virtual void SetForeColor(Colour colour) = 0;
    virtual void Scroll(ScrollStep step) = 0;
    // Brings the paragraph into view (counted from 0), moving the text as little as possible.
    virtual void ShowParagraph(int paragraph) = 0;
};

} // namespace platform
