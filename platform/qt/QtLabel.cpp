// Checklist:
// - SetCaption / Caption (CR LF breaks lines), SetFont / GetFont (name, size, bold, charset)
// - SetForeColor / ForeColor, SetAutoSize (size follows caption and font), SetWordWrap, SetTransparent
// - the Control placement of QtControl

#include "platform/qt/QtLabel.h"

#include "platform/qt/QtColour.h"

#include <QFont>

namespace platform::qt {

namespace {

QString DisplayText(std::string_view text) {
    QString display = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    display.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return display;
}

QFont ToQFont(const Font& font) {
    QFont qfont(QString::fromStdString(font.Name));
    qfont.setPointSizeF(font.Size > 0 ? font.Size : 8.25);
    qfont.setBold(font.Bold);
    return qfont;
}

} // namespace

QtLabel::QtLabel(QWidget& surface, std::string name)
    : QtControl(std::move(name)), m_label(DeferredOwner<QLabel>::Make(&surface)) {
    m_label->setObjectName(QString::fromStdString(Name()));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setAutoFillBackground(true);
    SetFont(m_font);
    SetForeColor(m_foreColor);
    m_label->show();
}

void QtLabel::SetCaption(std::string_view text) {
    m_caption = std::string(text);
    if (!m_label)
        return;
    m_label->setText(DisplayText(text));
    FitToText();
}

void QtLabel::SetFont(const Font& font) {
    m_font = font;
    if (!m_label)
        return;
    // Qt has no character set on a font: it falls back glyph by glyph to a face of the text's writing system.
    m_label->setFont(ToQFont(font));
    FitToText();
}

void QtLabel::SetForeColor(Colour colour) {
    m_foreColor = colour;
    if (!m_label)
        return;
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, QtColour::ToQColor(colour));
    m_label->setPalette(palette);
}

void QtLabel::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    FitToText();
}

void QtLabel::SetWordWrap(bool wordWrap) {
    if (!m_label)
        return;
    m_label->setWordWrap(wordWrap);
    FitToText();
}

void QtLabel::SetTransparent(bool transparent) {
    if (m_label)
        m_label->setAutoFillBackground(!transparent);
}

// A wrapping label keeps its width and grows or shrinks in height; any other takes its text's size.
void QtLabel::FitToText() {
    if (!m_autoSize || !m_label)
        return;
    if (m_label->wordWrap()) {
        m_label->resize(m_label->width(), m_label->heightForWidth(m_label->width()));
        return;
    }
    m_label->resize(m_label->sizeHint());
}

} // namespace platform::qt
