#pragma once

namespace core {

// The time spent in an item, as progress files store it: a count of seconds. Only a finite number from 0 up
// to 2^31 - 1 (68 years) can be one; anything else (NaN, infinities, negatives, 1e300) is corrupt data.
class SecondsSpent {
public:
    static constexpr double kMost = 2147483647.0;

    static bool IsValid(double seconds);
    // The seconds when valid, else 0: corrupt data counts as no time at all.
    static double OrZero(double seconds);
};

} // namespace core
