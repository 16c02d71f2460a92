/*
 * Provides the one number format that the conversions share.
 */
#include "core/NumberFormat.h"

namespace core {

NumberFormat& NumberFormat::Host() {
    static NumberFormat host;
    return host;
}

void NumberFormat::Reset() {
    *this = NumberFormat();
}

} // namespace core
