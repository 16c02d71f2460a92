#pragma once

// Checklist:
// - Read: the AND mask of the first image of an icon or cursor file, in 1 to 24 bits per pixel, with every
//   length checked

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::common {

// Which pixels of the picture the screen shows through: width x height flags, rows top to bottom.
struct IconMaskBits {
    int width = 0;
    int height = 0;
    std::vector<bool> transparent;
};

// The transparency of an icon or cursor (".ico", ".cur") that keeps it in the AND mask after the colour
// bits, which Qt's reader of those files leaves unused: without it a pointer drawn on a masked background
// shows as an opaque square. Images of 32 bits per pixel carry their own alpha and PNG images their own
// transparency: they have no mask here. Free of any toolkit so that it can be fuzzed on its own.
class IconMask {
public:
    // The mask of the first image; nothing when the file is no icon or cursor, its first image has no mask
    // of its own, or any length read from it does not fit the file.
    static std::optional<IconMaskBits> Read(std::span<const uint8_t> file);
};

} // namespace platform::common
