// Checklist:
// - SetText / Text (LF and CR LF break paragraphs), SetFont (charset honoured), SetForeColor
// - drawn with GDI over what lies beneath it (SeeThrough), each paragraph wrapped at the client width
// - a vertical scroll bar while the text is taller than the box; the bar, the wheel and Scroll move it
//   through the shared scroll model; ShowParagraph brings a paragraph into view
// - takes no keyboard focus: its surface hands it the keys that scroll
// - the Control placement of Win32Control

#include "platform/win32/Win32TextBox.h"

#include "platform/system/WideText.h"

#include <algorithm>

namespace platform::win32 {

namespace {

constexpr wchar_t kTextBoxClass[] = L"CourseHostTextBox";
// Layout measures and DrawContent draws with these same flags; if they differed, the wrapped lines
// would not fit the heights kept in m_tops.
constexpr UINT kDrawFlags = DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK;

// Splits at each LF and drops one CR before it. The rest after the last LF is a paragraph too,
// even when empty: "a\r\nb\n" gives "a", "b" and "", and an empty text gives one empty paragraph.
std::vector<std::wstring> Paragraphs(std::string_view text) {
    std::vector<std::wstring> paragraphs;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        paragraphs.push_back(platform::system::WidenUtf8(line));
        text.remove_prefix(end + 1);
    }
    paragraphs.push_back(platform::system::WidenUtf8(text));
    return paragraphs;
}

} // namespace

Win32TextBox::Win32TextBox(HWND surface, std::string name) : Win32Control(std::move(name)) {
    Create(kTextBoxClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL, 0, surface,
           RECT{0, 0, 100, 100});
    // Creates the first GDI font and so makes the first real layout possible; until then Layout
    // returns early.
    SetFont(Font{});
}

void Win32TextBox::SetText(std::string_view text) {
    m_text = std::string(text);
    m_paragraphs = Paragraphs(text);
    Layout();
}

void Win32TextBox::SetFont(const Font& font) {
    m_gdiFont = std::make_unique<GdiFont>(font);
    Layout();
}

// A colour changes no measurement, so a redraw is enough and Layout is not needed.
void Win32TextBox::SetForeColor(Colour colour) {
    m_foreColor = colour;
    SeeThrough::Redraw(Hwnd());
}

void Win32TextBox::Scroll(ScrollStep step) {
    m_scroll.Apply(step);
    ShowOffset();
}

void Win32TextBox::ShowParagraph(int paragraph) {
    // m_tops holds one entry more than there are paragraphs. With three paragraphs it has four, so
    // 0 to 2 pass and 3, the text's foot, is refused.
    if (paragraph < 0 || static_cast<size_t>(paragraph) + 1 >= m_tops.size())
        return;
    const auto index = static_cast<size_t>(paragraph);
    m_scroll.Reveal(m_tops[index], m_tops[index + 1] - m_tops[index]);
    ShowOffset();
}

void Win32TextBox::Layout() {
    if (!Hwnd() || !m_gdiFont)
        return;
    HDC dc = GetDC(Hwnd());
    const HGDIOBJ old = SelectObject(dc, m_gdiFont->Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    m_lineHeight = std::max(1, static_cast<int>(metrics.tmHeight));
    RECT client;
    GetClientRect(Hwnd(), &client);
    // Each entry adds a paragraph's height to the one before: heights of 16, 32 and 16 pixels give
    // 0, 16, 48, 64.
    m_tops.assign(1, 0);
    for (const std::wstring& paragraph : m_paragraphs) {
        RECT size{0, 0, client.right, 0};
        // An empty paragraph is measured as a space, so that a blank line still takes up a line's
        // height.
        const std::wstring measured = paragraph.empty() ? std::wstring(L" ") : paragraph;
        DrawTextW(dc, measured.c_str(), static_cast<int>(measured.size()), &size, kDrawFlags | DT_CALCRECT);
        m_tops.push_back(m_tops.back() + std::max<int>(size.bottom, m_lineHeight));
    }
    SelectObject(dc, old);
    ReleaseDC(Hwnd(), dc);
    // The text's height, the visible height and the line step go to the scroll model first, since
    // ShowOffset reads its values back from there.
    m_scroll.SetExtent(m_tops.back(), client.bottom, m_lineHeight);
    ShowOffset();
}

void Win32TextBox::ShowOffset() {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The bar's range includes its last value, so a content of 64 pixels ends at 63. A page that
    // covers the whole range makes Windows hide the bar.
    info.nMax = std::max(0, m_scroll.Content() - 1);
    info.nPage = static_cast<UINT>(m_scroll.View());
    info.nPos = m_scroll.Offset();
    SetScrollInfo(Hwnd(), SB_VERT, &info, TRUE);
    SeeThrough::Redraw(Hwnd());
}

void Win32TextBox::OnScrollBar(WORD request) {
    switch (request) {
    case SB_LINEUP:
        m_scroll.Apply(ScrollStep::LineUp);
        break;
    case SB_LINEDOWN:
        m_scroll.Apply(ScrollStep::LineDown);
        break;
    case SB_PAGEUP:
        m_scroll.Apply(ScrollStep::PageUp);
        break;
    case SB_PAGEDOWN:
        m_scroll.Apply(ScrollStep::PageDown);
        break;
    case SB_TOP:
        m_scroll.Apply(ScrollStep::Top);
        break;
    case SB_BOTTOM:
        m_scroll.Apply(ScrollStep::Bottom);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message itself carries only 16 bits of thumb position; asking for nTrackPos gives
        // the full 32-bit value, which long texts need.
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(Hwnd(), SB_VERT, &info);
        m_scroll.ScrollTo(info.nTrackPos);
        break;
    }
    // Other requests, such as the end of a scroll, move nothing and so skip the redraw.
    default:
        return;
    }
    ShowOffset();
}

void Win32TextBox::DrawContent(HDC dc) const {
    RECT client;
    GetClientRect(Hwnd(), &client);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(m_foreColor));
    const HGDIOBJ old = SelectObject(dc, m_gdiFont->Get());
    for (size_t index = 0; index < m_paragraphs.size(); ++index) {
        // Turns text pixels into client pixels. With tops 0, 16, 48 and an offset of 20, the first
        // paragraph spans -20 to -4 and is skipped, while the second spans -4 to 28 and is drawn
        // partly cut off.
        const int top = m_tops[index] - m_scroll.Offset();
        const int bottom = m_tops[index + 1] - m_scroll.Offset();
        if (bottom <= 0 || top >= client.bottom)
            continue;
        RECT place{0, top, client.right, bottom};
        DrawTextW(dc, m_paragraphs[index].c_str(), static_cast<int>(m_paragraphs[index].size()), &place,
                  kDrawFlags);
    }
    SelectObject(dc, old);
}

std::optional<LRESULT> Win32TextBox::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the background as erased, so the system does not fill it; WM_PAINT does all the
        // painting.
        return 1;
    case WM_PAINT:
        SeeThrough::Paint(Hwnd(), true);
        return 0;
    case WM_SIZE:
        // A new client width changes where the lines wrap, so all heights are measured again.
        Layout();
        return 0;
    case WM_VSCROLL:
        OnScrollBar(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // Passes whole notches: a delta of 240 is 2, and turning the wheel towards the user makes
        // the number negative.
        m_scroll.Wheel(GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        ShowOffset();
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace platform::win32
