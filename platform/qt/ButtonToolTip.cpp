// Checklist:
// - a button's tooltip in its own small window, shown after the delay while the pointer rests on the button
// - font size, text colour, back colour and a second colour (its border); the delay in milliseconds

#include "platform/qt/ButtonToolTip.h"

#include "platform/qt/QtColour.h"

namespace platform::qt {

namespace {

constexpr int kDefaultDelay = 500;
constexpr std::int16_t kDefaultFontSize = 8;
constexpr QPoint kBelowPointer{0, 20};

// A negative colour has no RGB parts to convert, so it is drawn as black. The name has the #rrggbb
// form that style sheets accept.
QString StyleColour(Colour colour) {
    return QtColour::ToQColor(colour < 0 ? 0 : colour).name();
}

} // namespace

ButtonToolTip::ButtonToolTip() : m_label(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    // Keeps Qt from reading a tip that contains markup characters as rich text.
    m_label.setTextFormat(Qt::PlainText);
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDefaultDelay);
    // The label is the connection's context object, so the connection ends with it. Size and
    // position are set before show, so the tip never appears at its former place.
    QObject::connect(&m_delay, &QTimer::timeout, &m_label, [this] {
        m_label.adjustSize();
        m_label.move(m_position + kBelowPointer);
        m_label.show();
    });
    SetFontSize(kDefaultFontSize);
    ApplyStyle();
}

void ButtonToolTip::SetFontSize(std::int16_t points) {
    QFont font = m_label.font();
    // Qt accepts only point sizes above zero.
    font.setPointSize(points > 0 ? points : kDefaultFontSize);
    m_label.setFont(font);
}

void ButtonToolTip::SetForeColor(Colour colour) {
    m_foreColor = colour;
    ApplyStyle();
}

void ButtonToolTip::SetBackColor(Colour colour) {
    m_backColor = colour;
    ApplyStyle();
}

void ButtonToolTip::SetSecondColor(Colour colour) {
    m_secondColor = colour;
    ApplyStyle();
}

void ButtonToolTip::ShowLater(const QString& text, QPoint globalPosition) {
    // Done before the empty check, so moving to a button without a tip also removes the previous
    // one.
    Hide();
    if (text.isEmpty())
        return;
    m_label.setText(text);
    m_position = globalPosition;
    m_delay.start();
}

void ButtonToolTip::Hide() {
    // Without this a delay still running would show the label again after it was hidden.
    m_delay.stop();
    m_label.hide();
}

void ButtonToolTip::ApplyStyle() {
    // A new style sheet replaces the whole former one, so all three colours are written each time.
    m_label.setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid %3; "
                       "padding: 1px 3px; }")
            .arg(StyleColour(m_foreColor), StyleColour(m_backColor), StyleColour(m_secondColor)));
}

} // namespace platform::qt
