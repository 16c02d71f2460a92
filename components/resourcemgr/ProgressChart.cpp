/*
 * Turns seconds per unit into lines of text, with bars scaled to the longest time in the list.
 */
#include "components/resourcemgr/ProgressChart.h"

#include "components/resourcemgr/SpentTime.h"

#include <algorithm>
#include <cmath>

namespace components {

int ProgressChart::Length(double seconds, double longest) {
    if (seconds <= 0 || longest <= 0)
        return 0;
    // With 600 s the longest, 300 s gives 300 / 600 * 20 = 10 blocks; 5 s rounds to 0 and is
    // raised to 1.
    return std::max(1, static_cast<int>(std::lround(seconds / longest * kLongestBar)));
}

std::string ProgressChart::Text(const std::vector<Bar>& bars) {
    const auto longest = std::ranges::max_element(bars, {}, &Bar::Seconds);
    // An empty list has no longest bar, and its end must not be dereferenced.
    const double most = longest == bars.end() ? 0 : longest->Seconds;
    std::string text = std::string(kHeading) + "\n";
    for (const Bar& bar : bars) {
        text += "    Unit " + std::to_string(bar.Unit) + "  ";
        for (int block = Length(bar.Seconds, most); block > 0; --block)
            text += "\u2588";
        text += " " + SpentTime::Text(bar.Seconds) + "\n";
    }
    return text;
}

} // namespace components
