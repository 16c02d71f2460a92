#pragma once

// Checklist:
// - SetCaption / Caption (CR LF breaks lines), SetFont / GetFont (name, size, bold, charset honoured)
// - SetForeColor / ForeColor, SetAutoSize (size follows caption and font), SetWordWrap, SetTransparent
//   (what lies under it shows through: the surface's picture and the see-through controls below it)
// - drawn with GDI; the Control placement of Win32Control

#include "platform/Label.h"
#include "platform/win32/GdiFont.h"
#include "platform/win32/SeeThrough.h"
#include "platform/win32/Win32Control.h"

#include <memory>

namespace platform::win32 {

class Win32Label : public Win32Control<Label>, public SeeThrough {
public:
    Win32Label(HWND surface, std::string name);

    void SetCaption(std::string_view text) override;
    const std::string& Caption() const override { return m_caption; }
    void SetFont(const Font& font) override;
    const Font& GetFont() const override { return m_font; }
    void SetForeColor(Colour colour) override;
    Colour ForeColor() const override { return m_foreColor; }
    void SetAutoSize(bool autoSize) override;
    void SetWordWrap(bool wordWrap) override;
    void SetTransparent(bool transparent) override;

    void DrawContent(HDC dc) const override;

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    UINT DrawFlags() const;
    void FitToText();
    void Redraw();

    std::string m_caption;
    std::wstring m_text;
    Font m_font;
    std::unique_ptr<GdiFont> m_gdiFont;
    Colour m_foreColor = RGB(0, 0, 0);
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_transparent = false;
};

} // namespace platform::win32
