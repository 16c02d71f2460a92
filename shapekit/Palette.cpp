/*
 * Fills a colour table of fixed length and finds the entry nearest to a colour by linear search.
 */
#include "shapekit/Palette.h"

#include <algorithm>

namespace shapekit {

Palette::Palette(const std::uint32_t* values, int count, int size) : size_(std::clamp(size, 0, 256)) {
    // Count 5 with size 2 reads two values; a negative count reads none.
    const int given = std::clamp(count, 0, size_);
    for (int i = 0; i < given; ++i) {
        entries_[i] = Colour::FromValue(values[i]);
    }
}

std::uint32_t Palette::NearestIndex(Colour colour) const {
    auto distance = [colour](Colour entry) {
        const int red = entry.Red() - colour.Red();
        const int green = entry.Green() - colour.Green();
        const int blue = entry.Blue() - colour.Blue();
        return red * red + green * green + blue * blue;
    };
    // Only the first size_ entries compete; with size_ 0 the answer is 0.
    int best = 0;
    for (int i = 1; i < size_; ++i) {
        if (distance(entries_[i]) < distance(entries_[best])) {
            best = i;
        }
    }
    return static_cast<std::uint32_t>(best);
}

} // namespace shapekit
