/*
 * Converts between pixels and HIMETRIC units, multiplying before the rounded division so that no
 * fraction is lost early.
 */
#include "shapekit/Himetric.h"

namespace shapekit {

std::int64_t Himetric::ToPixels(std::int64_t himetric, std::int64_t pixelsPerInch) {
    return DivideRounded(himetric * pixelsPerInch, kPerInch);
}

std::int64_t Himetric::FromPixels(std::int64_t pixels, std::int64_t pixelsPerInch) {
    return DivideRounded(pixels * kPerInch, pixelsPerInch);
}

// Expects a positive denominator; rounding works on the magnitude, so -7 / 2 gives -((7 + 1) / 2)
// = -4.
std::int64_t Himetric::DivideRounded(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

} // namespace shapekit
