#pragma once

// Checklist:
// - Parse: tab stops as configured ("25", "25,60")
// - Next: the stop right of a position, repeating the last interval past the last stop

#include <string_view>
#include <vector>

namespace platform::common {

// Tab stop positions in pixels from the start of a node's text, as a tree's configuration writes them:
// whole numbers separated by anything else ("25", "25,60" or "25 60"). Past the last stop further stops
// follow at the last interval, so a single stop of 25 also stops at 50, 75 and so on.
class TabStops {
public:
    TabStops() = default;
    // Positions that do not increase, and zero, are left out.
    static TabStops Parse(std::string_view text);

    const std::vector<int>& Positions() const { return m_positions; }
    // The first stop to the right of x.
    int Next(int x) const;

private:
    static constexpr int kDefaultInterval = 32;
    std::vector<int> m_positions;
};

} // namespace platform::common
