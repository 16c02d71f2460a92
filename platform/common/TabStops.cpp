// Checklist:
// - Parse: tab stops as configured ("25", "25,60")
// - Next: the stop right of a position, repeating the last interval past the last stop

#include "platform/common/TabStops.h"

#include <algorithm>

namespace platform::common {

namespace {

// Caps the running value after each digit, so value * 10 plus a digit reaches at most 10485769 and
// fits an int however many digits are written.
constexpr int kMaxPosition = 1 << 20;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

TabStops TabStops::Parse(std::string_view text) {
    TabStops stops;
    size_t at = 0;
    while (at < text.size()) {
        if (!IsDigit(text[at])) {
            ++at;
            continue;
        }
        int value = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            value = std::min(kMaxPosition, value * 10 + (text[at] - '0'));
        const int previous = stops.m_positions.empty() ? 0 : stops.m_positions.back();
        // Keeps the positions strictly increasing from above zero: the binary search in Next needs
        // the order, and its division needs an interval that is not zero.
        if (value > previous)
            stops.m_positions.push_back(value);
    }
    return stops;
}

int TabStops::Next(int x) const {
    const auto stop = std::upper_bound(m_positions.begin(), m_positions.end(), x);
    if (stop != m_positions.end())
        return *stop;
    // Counts whole intervals from the last stop: with 25 and 60 the interval is 35, so 60 gives 95
    // and 100 gives 130. A lone stop measures its interval from 0; with no stops, 40 gives 64.
    const int last = m_positions.empty() ? 0 : m_positions.back();
    const int previous = m_positions.size() >= 2 ? m_positions[m_positions.size() - 2] : 0;
    const int interval = m_positions.empty() ? kDefaultInterval : last - previous;
    return last + ((x - last) / interval + 1) * interval;
}

} // namespace platform::common
