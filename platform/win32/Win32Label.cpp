// Checklist:
// - SetCaption / Caption (CR LF breaks lines), SetFont / GetFont (name, size, bold, charset honoured)
// - SetForeColor / ForeColor, SetAutoSize (size follows caption and font), SetWordWrap, SetTransparent
//   (what lies under it shows through: the surface's picture and the see-through controls below it)
// - drawn with GDI; the Control placement of Win32Control

#include "platform/win32/Win32Label.h"

#include "platform/system/WideText.h"

namespace platform::win32 {

namespace {

constexpr wchar_t kLabelClass[] = L"CourseHostLabel";
constexpr SIZE kInitialSize{100, 20};

} // namespace

Win32Label::Win32Label(HWND surface, std::string name) : Win32Control(std::move(name)) {
    Create(kLabelClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, surface,
           RECT{0, 0, kInitialSize.cx, kInitialSize.cy});
    SetFont(m_font);
}

void Win32Label::SetCaption(std::string_view text) {
    m_caption = std::string(text);
    m_text = platform::system::WidenUtf8(text);
    FitToText();
    Redraw();
}

void Win32Label::SetFont(const Font& font) {
    m_font = font;
    m_gdiFont = std::make_unique<GdiFont>(font);
    FitToText();
    Redraw();
}

void Win32Label::SetForeColor(Colour colour) {
    m_foreColor = colour;
    Redraw();
}

void Win32Label::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    FitToText();
}

void Win32Label::SetWordWrap(bool wordWrap) {
    m_wordWrap = wordWrap;
    FitToText();
    Redraw();
}

void Win32Label::SetTransparent(bool transparent) {
    m_transparent = transparent;
    Redraw();
}

UINT Win32Label::DrawFlags() const {
    return DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS | (m_wordWrap ? DT_WORDBREAK : 0);
}

// A wrapping label keeps its width and grows or shrinks in height; any other takes its text's size.
void Win32Label::FitToText() {
    if (!m_autoSize || !Hwnd())
        return;
    HDC dc = GetDC(Hwnd());
    const HGDIOBJ old = SelectObject(dc, m_gdiFont->Get());
    RECT size{0, 0, m_wordWrap ? Width() : 0, 0};
    const std::wstring measured = m_text.empty() ? std::wstring(L" ") : m_text;
    DrawTextW(dc, measured.c_str(), static_cast<int>(measured.size()), &size, DrawFlags() | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(Hwnd(), dc);
    Resize(m_wordWrap ? Width() : size.right, size.bottom);
}

void Win32Label::Redraw() {
    SeeThrough::Redraw(Hwnd());
}

void Win32Label::DrawContent(HDC dc) const {
    RECT client;
    GetClientRect(Hwnd(), &client);
    if (!m_transparent)
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(m_foreColor));
    const HGDIOBJ old = SelectObject(dc, m_gdiFont->Get());
    DrawTextW(dc, m_text.c_str(), static_cast<int>(m_text.size()), &client, DrawFlags());
    SelectObject(dc, old);
}

std::optional<LRESULT> Win32Label::OnMessage(UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        SeeThrough::Paint(Hwnd(), m_transparent);
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace platform::win32
