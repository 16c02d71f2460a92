// Checklist:
// - SetText / Text (LF and CR LF break paragraphs), SetFont, SetForeColor; read-only, transparent, no frame
// - wraps at its width; a vertical scroll bar when the text is taller; the wheel scrolls it
// - Scroll by a line, a page or to either end; ShowParagraph brings a paragraph into view
// - takes no keyboard focus: its surface hands it the keys that scroll
// - the Control placement of QtControl

#include "platform/qt/QtTextBox.h"

#include "platform/qt/QtColour.h"

#include <QScrollBar>
#include <QTextBlock>

namespace platform::qt {

QtTextBox::QtTextBox(QWidget& surface, std::string name)
    : QtControl(std::move(name)), m_edit(DeferredOwner<QPlainTextEdit>::Make(&surface)) {
    m_edit->setObjectName(QString::fromStdString(Name()));
    m_edit->setReadOnly(true);
    m_edit->setFocusPolicy(Qt::NoFocus);
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_edit->viewport()->setAutoFillBackground(false);
    m_edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_edit->document()->setDocumentMargin(0);
    m_edit->show();
}

void QtTextBox::SetText(std::string_view text) {
    m_text = std::string(text);
    if (!m_edit)
        return;
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int offset = m_edit->verticalScrollBar()->value();
    m_edit->setPlainText(shown);
    // A text that changes as the learner types or marks a word keeps its place.
    m_edit->verticalScrollBar()->setValue(offset);
}

void QtTextBox::SetFont(const Font& font) {
    if (!m_edit)
        return;
    QFont qfont(QString::fromStdString(font.Name));
    qfont.setPointSizeF(font.Size > 0 ? font.Size : 8.25);
    qfont.setBold(font.Bold);
    m_edit->setFont(qfont);
}

void QtTextBox::SetForeColor(Colour colour) {
    if (!m_edit)
        return;
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Text, QtColour::ToQColor(colour));
    m_edit->setPalette(palette);
}

void QtTextBox::Scroll(ScrollStep step) {
    if (!m_edit)
        return;
    QScrollBar& bar = *m_edit->verticalScrollBar();
    switch (step) {
    case ScrollStep::LineUp:
        bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case ScrollStep::LineDown:
        bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case ScrollStep::PageUp:
        bar.triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
    case ScrollStep::PageDown:
        bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
    case ScrollStep::Top:
        bar.triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    case ScrollStep::Bottom:
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    }
}

void QtTextBox::ShowParagraph(int paragraph) {
    if (!m_edit)
        return;
    const QTextBlock block = m_edit->document()->findBlockByNumber(paragraph);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
}

} // namespace platform::qt
