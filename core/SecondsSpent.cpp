#include "core/SecondsSpent.h"

#include <cmath>

namespace core {

bool SecondsSpent::IsValid(double seconds) {
    // Also false for NaN, which compares false with everything.
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kMost;
}

double SecondsSpent::OrZero(double seconds) {
    return IsValid(seconds) ? seconds : 0;
}

} // namespace core
