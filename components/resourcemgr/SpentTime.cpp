/*
 * Writes seconds as minutes and seconds, rounding before the split: 119.6 becomes 120, hence "2
 * min 0 s".
 */
#include "components/resourcemgr/SpentTime.h"

#include <cmath>

namespace components {

std::string SpentTime::Text(double seconds) {
    const auto whole = static_cast<long>(std::lround(seconds));
    return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

} // namespace components
