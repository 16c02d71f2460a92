#pragma once

// Checklist:
// - SetCaption / Caption (CR LF breaks lines), SetFont / GetFont (name, size, bold, charset)
// - SetForeColor / ForeColor, SetAutoSize (size follows caption and font), SetWordWrap, SetTransparent
// - the Control placement of QtControl

#include "platform/Label.h"
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/QtControl.h"

#include <QLabel>

namespace platform::qt {

class QtLabel : public QtControl<Label> {
public:
    QtLabel(QWidget& surface, std::string name);

    void SetCaption(std::string_view text) override;
    const std::string& Caption() const override { return m_caption; }
    void SetFont(const Font& font) override;
    const Font& GetFont() const override { return m_font; }
    void SetForeColor(Colour colour) override;
    Colour ForeColor() const override { return m_foreColor; }
    void SetAutoSize(bool autoSize) override;
    void SetWordWrap(bool wordWrap) override;
    void SetTransparent(bool transparent) override;

protected:
    QWidget* Widget() const override { return m_label.get(); }

private:
    void FitToText();

    DeferredOwner<QLabel> m_label;
    std::string m_caption;
    Font m_font;
    Colour m_foreColor = RGB(0, 0, 0);
    bool m_autoSize = false;
};

} // namespace platform::qt
