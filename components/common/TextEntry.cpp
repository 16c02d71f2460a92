/*
 * Edits the end of a text from key codes and typed characters. A key or typed string that was used
 * is cleared in the caller's variable, and the result says whether the text changed.
 */
#include "components/common/TextEntry.h"

#include "components/common/ButtonRing.h"

namespace components {

bool TextEntry::Key(int& keyCode) {
    if (keyCode == ButtonRing::kBackspace) {
        // Backspace is consumed even when there is nothing to delete.
        keyCode = 0;
        if (m_text.empty())
            return false;
        // A UTF-8 character ends where its continuation bytes (10xxxxxx) begin.
        size_t start = m_text.size() - 1;
        // For "sí" the last byte 0xAD is a continuation byte, so start moves back to 0xC3 and both
        // bytes of "í" go.
        while (start > 0 && (static_cast<unsigned char>(m_text[start]) & 0xC0) == 0x80)
            --start;
        m_text.erase(start);
        return true;
    }
    if (keyCode == ButtonRing::kEnter && m_multiline) {
        keyCode = 0;
        m_text += '\n';
        return true;
    }
    return false;
}

bool TextEntry::Type(std::string& typed) {
    // All or nothing: with a limit of 10 and 8 bytes stored, 3 typed bytes are refused whole and
    // left in typed.
    if (typed.empty() || m_text.size() + typed.size() > m_longest)
        return false;
    m_text += typed;
    typed.clear();
    return true;
}

} // namespace components
