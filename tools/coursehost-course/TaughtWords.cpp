/*
 * Splits texts into case-folded words and remembers those taught. Teach and FirstUntaught both
 * split with WordsOf, so a word is stored and looked up in the same form.
 */
#include "tools/coursehost-course/TaughtWords.h"

#include "core/Text.h"

#include <array>

namespace coursetool {

namespace {

// Punctuation outside ASCII that parts words: inverted marks, guillemets, typographic quotes, dashes, the
// ellipsis and the no-break space.
constexpr std::array<std::string_view, 13> kMarks = {"¿", "¡", "«", "»", "“",      "”",     "‘",
                                                     "’", "–", "—", "…", "\u00a0", "\u202f"};

// The length in bytes of the mark at this place, 0 for none. Near the end substr gives a shorter
// piece, which does not match.
size_t MarkAt(std::string_view text, size_t at) {
    for (const std::string_view mark : kMarks) {
        if (text.substr(at, mark.size()) == mark)
            return mark.size();
    }
    return 0;
}

// Bytes from 0x80 up belong to UTF-8 letters such as "í", but also to the marks above, so MarkAt
// has to be asked first.
bool PartOfWord(unsigned char c) {
    return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::vector<std::string> TaughtWords::WordsOf(std::string_view text) {
    const std::string folded = core::FoldCase(text);
    std::vector<std::string> words;
    std::string word;
    for (size_t at = 0; at < folded.size();) {
        const size_t mark = MarkAt(folded, at);
        const bool inWord = mark == 0 && PartOfWord(static_cast<unsigned char>(folded[at]));
        if (inWord) {
            word += folded[at++];
            continue;
        }
        // A mark is stepped over whole, so its later bytes are not taken for letters: "¿Qué tal?"
        // gives "qué" and "tal".
        at += mark == 0 ? 1 : mark;
        if (!word.empty())
            words.push_back(std::move(word));
        // A string moved from has no certain content, so it is emptied before the next word.
        word.clear();
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

void TaughtWords::Teach(std::string_view text) {
    for (std::string& word : WordsOf(text))
        m_words.insert(std::move(word));
}

std::string TaughtWords::FirstUntaught(std::string_view text) const {
    for (const std::string& word : WordsOf(text)) {
        if (!m_words.contains(word))
            return word;
    }
    return {};
}

} // namespace coursetool
