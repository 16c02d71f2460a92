#pragma once

#include "platform/Font.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::fake {

// How the fake measures text: each character a cell of ceil(0.6 x size) by ceil(1.6 x size) pixels (7 x 18
// at 11.25 points), each LF or CR LF a new line.
struct FakeTextMetrics {
    static int CellWidth(const Font& font);
    static int CellHeight(const Font& font);
    // UTF-8 characters, counting every byte that does not continue a sequence.
    static int CharacterCount(std::string_view text);
    static std::vector<std::string_view> Lines(std::string_view text);
    // The lines of one paragraph as it wraps at that many characters: at the last blank that fits, else
    // inside a word that is longer than a line. An empty paragraph is one empty line.
    static std::vector<std::string> Wrap(std::string_view paragraph, int columns);
};

} // namespace platform::fake
