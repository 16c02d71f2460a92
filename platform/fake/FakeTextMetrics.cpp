/*
 * Measures and breaks text on a fixed grid, counting UTF-8 characters rather than bytes. Lines
 * splits a text into paragraphs as views into the caller's buffer, so that buffer must outlive
 * them; Wrap then cuts one paragraph into strings of its own.
 */
#include "platform/fake/FakeTextMetrics.h"

#include <algorithm>
#include <cmath>

namespace platform::fake {

namespace {

// The byte offset after that many characters of text, or its size.
size_t OffsetOfCharacter(std::string_view text, int characters) {
    for (size_t offset = 0; offset < text.size(); ++offset) {
        // Bytes of the form 10xxxxxx continue a character, so an offset returned here never splits
        // one: one character into a two-byte letter followed by "a" is offset 2.
        if ((text[offset] & 0xC0) == 0x80)
            continue;
        if (characters-- == 0)
            return offset;
    }
    return text.size();
}

} // namespace

int FakeTextMetrics::CellWidth(const Font& font) {
    return static_cast<int>(std::ceil(font.Size * 0.6f));
}

int FakeTextMetrics::CellHeight(const Font& font) {
    return static_cast<int>(std::ceil(font.Size * 1.6f));
}

int FakeTextMetrics::CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

std::vector<std::string_view> FakeTextMetrics::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end + 1);
    }
    // The rest after the last break counts even when empty: "a\n" gives "a" and "", and an empty
    // text gives one empty line.
    lines.push_back(text);
    return lines;
}

std::vector<std::string> FakeTextMetrics::Wrap(std::string_view paragraph, int columns) {
    // With zero columns the loop below would cut nothing and never end.
    columns = std::max(1, columns);
    std::vector<std::string> lines;
    while (CharacterCount(paragraph) > columns) {
        const size_t limit = OffsetOfCharacter(paragraph, columns);
        // One character past the limit is searched too, so a word that fills the line exactly
        // stays whole: "abc def" at 3 columns finds the blank at 3 and gives "abc" and "def".
        const size_t blank = paragraph.substr(0, limit + 1).find_last_of(' ');
        // A blank at the very start would yield an empty line, so the cut falls at the limit
        // instead.
        const size_t cut = blank == std::string_view::npos || blank == 0 ? limit : blank;
        lines.emplace_back(paragraph.substr(0, cut));
        paragraph.remove_prefix(cut);
        // Only the one blank at the break is dropped; further blanks open the next line.
        if (paragraph.starts_with(' '))
            paragraph.remove_prefix(1);
    }
    lines.emplace_back(paragraph);
    return lines;
}

} // namespace platform::fake
