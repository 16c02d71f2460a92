#pragma once

#include <string>

namespace platform {

// A font as labels carry it. Charset is a Windows font character-set code (1 default, 204 Cyrillic, 128 Shift-JIS, ...);
// Qt picks the writing system from it when matching a face.
struct Font {
    std::string Name = "Arial";
    float Size = 8.25f;
    bool Bold = false;
    int Charset = 1;
    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace platform
