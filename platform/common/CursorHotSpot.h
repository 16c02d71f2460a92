#pragma once

// Checklist:
// - Read: the hot spot of the first image in a cursor file's directory, with the file's length checked

#include <cstdint>
#include <optional>
#include <span>

namespace platform::common {

// The pixel of a cursor (".cur") that points. Free of any toolkit so that it can be fuzzed on its own.
class CursorHotSpot {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };

    // Nothing when the file is no cursor with at least one image in its directory.
    static std::optional<Point> Read(std::span<const uint8_t> file);
};

} // namespace platform::common
