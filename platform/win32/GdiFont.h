#pragma once

// Checklist:
// - a GDI font of a face, size in points, weight and character set (CreateFont with the charset, so that
//   the face is matched for the text's script), deleted with the object

#include "platform/Font.h"
#include "platform/win32/WindowsApi.h"

namespace platform::win32 {

class GdiFont {
public:
    explicit GdiFont(const Font& font);
    ~GdiFont();
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;

    HFONT Get() const { return m_font; }

private:
    HFONT m_font;
};

} // namespace platform::win32
