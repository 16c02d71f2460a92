/*
 * Looks the system code page up in a small table: 1251 gives charset 204 and keeps the face, 932
 * gives 128 and the face "System", and an unlisted page gives 1 with the face unchanged.
 */
#include "host/startup/SetFontCharset.h"

#include "core/CodePage.h"

namespace host {

void SetFontCharset(platform::Font& font) {
    struct CharsetOfCodePage {
        int codePage;
        int charset;
        bool systemFace;
    };
    static constexpr CharsetOfCodePage kTable[] = {
        {932, 128, true}, {936, 134, true}, {949, 129, true}, {950, 136, true}, {1251, 204, false},
    };
    const int codePage = core::SystemCodePage();
    for (const CharsetOfCodePage& entry : kTable) {
        if (entry.codePage != codePage)
            continue;
        font.Charset = entry.charset;
        if (entry.systemFace)
            font.Name = "System";
        return;
    }
    font.Charset = 1;
}

} // namespace host
