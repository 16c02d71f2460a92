#pragma once

#include <array>
#include <string_view>

namespace demo {

// A 5 x 7 pixel font of capitals, digits and common punctuation for the demo's pictures; small letters are
// drawn as capitals and characters it lacks as blanks.
class BitmapFont {
public:
    static constexpr int kWidth = 5;
    static constexpr int kHeight = 7;
    // Advance from one character to the next, a blank column included.
    static constexpr int kAdvance = kWidth + 1;

    using Glyph = std::array<std::string_view, kHeight>;

    // Rows top to bottom, '#' for a set pixel.
    static const Glyph& Of(char c);
};

} // namespace demo
