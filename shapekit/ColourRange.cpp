#include "shapekit/ColourRange.h"

#include <algorithm>

namespace shapekit {

namespace {

std::uint8_t CappedSum(std::uint8_t value, std::uint8_t add) {
    return static_cast<std::uint8_t>(std::min(value + add, 255));
}

} // namespace

ColourRange::ColourRange(Colour low, Colour tolerance)
    : low_(low), high_(CappedSum(low.Red(), tolerance.Red()), CappedSum(low.Green(), tolerance.Green()),
                       CappedSum(low.Blue(), tolerance.Blue())),
      redLow_(low_.Red()), greenLow_(low_.Green()), blueLow_(low_.Blue()), redSpan_(high_.Red() - low_.Red()),
      greenSpan_(high_.Green() - low_.Green()), blueSpan_(high_.Blue() - low_.Blue()) {}

bool ColourRange::Contains(std::uint32_t pixel) const {
    return ((pixel >> 16 & 0xFF) - redLow_) <= redSpan_ && ((pixel >> 8 & 0xFF) - greenLow_) <= greenSpan_ &&
           ((pixel & 0xFF) - blueLow_) <= blueSpan_;
}

// Written without early exits so that the compiler can run it over several pixels at once.
void ColourRange::MarkOpaque(const std::uint32_t* pixels, int count, std::uint8_t* opaque) const {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        const bool inside = (((pixel >> 16 & 0xFF) - redLow_) <= redSpan_) &
                            (((pixel >> 8 & 0xFF) - greenLow_) <= greenSpan_) &
                            (((pixel & 0xFF) - blueLow_) <= blueSpan_);
        opaque[i] = static_cast<std::uint8_t>(!inside);
    }
}

} // namespace shapekit
