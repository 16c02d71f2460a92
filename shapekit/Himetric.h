#pragma once

#include <cstdint>

namespace shapekit {

// HIMETRIC units are hundredths of a millimetre: 2540 to the inch.
class Himetric {
public:
    static constexpr std::int64_t kPerInch = 2540;

    // Rounded to nearest, halves away from zero.
    static std::int64_t ToPixels(std::int64_t himetric, std::int64_t pixelsPerInch);
    static std::int64_t FromPixels(std::int64_t pixels, std::int64_t pixelsPerInch);

private:
    static std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator);
};

} // namespace shapekit
