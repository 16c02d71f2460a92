#pragma once

// Checklist:
// - a button's tooltip in its own small window, shown after the delay while the pointer rests on the button
// - font size, text colour, back colour and a second colour (its border); the delay in milliseconds

#include "platform/Types.h"

#include <QLabel>
#include <QTimer>
#include <cstdint>

namespace platform::qt {

class ButtonToolTip {
public:
    ButtonToolTip();

    void SetFontSize(std::int16_t points);
    void SetForeColor(Colour colour);
    void SetBackColor(Colour colour);
    Colour BackColor() const { return m_backColor; }
    void SetSecondColor(Colour colour);
    void SetDelay(int milliseconds) { m_delay.setInterval(milliseconds); }
    int DelayMilliseconds() const { return m_delay.interval(); }

    void ShowLater(const QString& text, QPoint globalPosition);
    void Hide();
    bool Shown() const { return m_label.isVisible(); }
    QString Text() const { return m_label.text(); }

private:
    void ApplyStyle();

    QLabel m_label;
    QTimer m_delay;
    QPoint m_position;
    Colour m_foreColor = RGB(0, 0, 0);
    Colour m_backColor = RGB(255, 255, 225);
    Colour m_secondColor = RGB(255, 255, 225);
};

} // namespace platform::qt
