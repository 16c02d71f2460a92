// Checklist:
// - a GDI font of a face, size in points, weight and character set (CreateFont with the charset, so that
//   the face is matched for the text's script), deleted with the object

#include "platform/win32/GdiFont.h"

#include "platform/system/WideText.h"

#include <cmath>

namespace platform::win32 {

namespace {

constexpr float kDefaultPoints = 8.25f;

int CharacterHeight(float points) {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return -static_cast<int>(std::lround((points > 0 ? points : kDefaultPoints) * dotsPerInch / 72.0f));
}

} // namespace

GdiFont::GdiFont(const Font& font)
    : m_font(CreateFontW(CharacterHeight(font.Size), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                         FALSE, static_cast<DWORD>(font.Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                         platform::system::WidenUtf8(font.Name).c_str())) {}

GdiFont::~GdiFont() {
    if (m_font)
        DeleteObject(m_font);
}

} // namespace platform::win32
