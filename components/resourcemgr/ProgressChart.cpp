/*
 * Draws one row of two labels per unit on a window the chart does not own: the unit's name, then a
 * bar with its minutes. Show finds the longest time, makes the labels still lacking, and fills in
 * the captions, with Length scaling each bar against that longest time. The labels stay with the
 * chart between calls, so a later Show writes into the same ones.
 */
#include "components/resourcemgr/ProgressChart.h"

#include "components/common/LabelStyle.h"

#include <algorithm>
#include <cmath>

namespace components {

namespace {

constexpr platform::Colour kInk = platform::RGB(30, 30, 30);
constexpr platform::Colour kBarColour = platform::RGB(28, 60, 128);
constexpr int kNameWidth = 50;
constexpr int kBarWidth = 340;

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

} // namespace

ProgressChart::ProgressChart(platform::Platform& ui, platform::Surface& window, int left, int top,
                             int rowHeight)
    : m_ui(ui), m_window(window), m_left(left), m_top(top), m_rowHeight(rowHeight),
      m_lblTitle(LabelStyle{left, top - rowHeight, kNameWidth + kBarWidth, rowHeight, 8, true, kInk}.Make(
          ui, window, "lblChartTitle")) {
    m_lblTitle->SetCaption("Minutes per unit");
}

int ProgressChart::Length(double minutes, double longest) {
    if (minutes <= 0 || longest <= 0)
        return 0;
    // With a longest of 60 minutes, 30 gives 10 characters and 5 gives 1.67, rounded to 2. One
    // minute gives 0.33, which rounds to 0 and is lifted to 1.
    return std::max(1, static_cast<int>(std::lround(minutes / longest * kLongestBar)));
}

void ProgressChart::Show(const std::vector<Bar>& bars) {
    const auto longest = std::ranges::max_element(bars, {}, &Bar::Minutes);
    const double most = longest == bars.end() ? 0 : longest->Minutes;
    // Each row takes two labels, the name at 2 * row and the bar at 2 * row + 1, so half the size
    // is the next row to make.
    while (m_rows.size() < 2 * bars.size()) {
        const size_t row = m_rows.size() / 2;
        const int top = m_top + static_cast<int>(row) * m_rowHeight;
        m_rows.push_back(LabelStyle{m_left, top, kNameWidth, m_rowHeight, 8, false, kInk}.Make(
            m_ui, m_window, "lblChartUnit" + std::to_string(row + 1)));
        m_rows.push_back(
            LabelStyle{m_left + kNameWidth, top, kBarWidth, m_rowHeight, 8, false, kBarColour}.Make(
                m_ui, m_window, "lblChartBar" + std::to_string(row + 1)));
    }
    for (size_t row = 0; row < bars.size(); ++row) {
        const Bar& bar = bars[row];
        m_rows[2 * row]->SetCaption("Unit " + std::to_string(bar.Unit));
        // Some time, if less than a minute, is not shown as none.
        const std::string minutes =
            bar.Minutes > 0 && bar.Minutes < 1
                ? "under 1 min"
                : std::to_string(static_cast<long>(std::lround(bar.Minutes))) + " min";
        m_rows[2 * row + 1]->SetCaption(Repeated("\u2588", Length(bar.Minutes, most)) + " " + minutes);
    }
}

} // namespace components
