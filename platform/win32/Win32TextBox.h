#pragma once

// Checklist:
// - SetText / Text (LF and CR LF break paragraphs), SetFont (charset honoured), SetForeColor
// - drawn with GDI over what lies beneath it (SeeThrough), each paragraph wrapped at the client width
// - a vertical scroll bar while the text is taller than the box; the bar, the wheel and Scroll move it
//   through the shared scroll model; ShowParagraph brings a paragraph into view
// - takes no keyboard focus: its surface hands it the keys that scroll
// - the Control placement of Win32Control

#include "platform/TextBox.h"
#include "platform/common/TextScroll.h"
#include "platform/win32/GdiFont.h"
#include "platform/win32/SeeThrough.h"
#include "platform/win32/Win32Control.h"

#include <memory>
#include <vector>

namespace platform::win32 {

class Win32TextBox : public Win32Control<TextBox>, public SeeThrough {
public:
    Win32TextBox(HWND surface, std::string name);

    void SetText(std::string_view text) override;
    const std::string& Text() const override { return m_text; }
    void SetFont(const Font& font) override;
    void SetForeColor(Colour colour) override;
    void Scroll(ScrollStep step) override;
    void ShowParagraph(int paragraph) override;

    void DrawContent(HDC dc) const override;

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Measures each paragraph at the client width and sets the scroll bar to the text's height.
    void Layout();
    void ShowOffset();
    void OnScrollBar(WORD request);

    std::string m_text;
    std::vector<std::wstring> m_paragraphs;
    std::vector<int> m_tops; // of each paragraph, then the text's foot, in pixels of the text
    std::unique_ptr<GdiFont> m_gdiFont;
    Colour m_foreColor = RGB(0, 0, 0);
    int m_lineHeight = 16;
    common::TextScroll m_scroll;
};

} // namespace platform::win32
