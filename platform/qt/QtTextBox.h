#pragma once

// Checklist:
// - SetText / Text (LF and CR LF break paragraphs), SetFont, SetForeColor; read-only, transparent, no frame
// - wraps at its width; a vertical scroll bar when the text is taller; the wheel scrolls it
// - Scroll by a line, a page or to either end; ShowParagraph brings a paragraph into view
// - takes no keyboard focus: its surface hands it the keys that scroll
// - the Control placement of QtControl

#include "platform/TextBox.h"
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/QtControl.h"

#include <QPlainTextEdit>

namespace platform::qt {

class QtTextBox : public QtControl<TextBox> {
public:
    QtTextBox(QWidget& surface, std::string name);

    void SetText(std::string_view text) override;
    const std::string& Text() const override { return m_text; }
    void SetFont(const Font& font) override;
    void SetForeColor(Colour colour) override;
    void Scroll(ScrollStep step) override;
    void ShowParagraph(int paragraph) override;

protected:
    QWidget* Widget() const override { return m_edit.get(); }

private:
    DeferredOwner<QPlainTextEdit> m_edit;
    std::string m_text;
};

} // namespace platform::qt
