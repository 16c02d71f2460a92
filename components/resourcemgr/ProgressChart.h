#pragma once

#include "platform/Platform.h"

#include <memory>
#include <string>
#include <vector>

namespace components {

// A small bar chart of the minutes spent in each unit, drawn with labels on a resource window: for each unit
// its number, a bar of block characters as long as its share of the longest, and its minutes.
class ProgressChart {
public:
    struct Bar {
        int Unit = 0;
        double Minutes = 0;
        friend bool operator==(const Bar&, const Bar&) = default;
    };

    static constexpr int kLongestBar = 20; // characters

    // The chart's rows start at that place of the window, one row every rowHeight pixels.
    ProgressChart(platform::Platform& ui, platform::Surface& window, int left, int top, int rowHeight);

    void Show(const std::vector<Bar>& bars);
    // The bar's length in characters: none for no time, at least one for some.
    static int Length(double minutes, double longest);

private:
    platform::Platform& m_ui;
    platform::Surface& m_window;
    int m_left;
    int m_top;
    int m_rowHeight;
    std::unique_ptr<platform::Label> m_lblTitle;
    std::vector<std::unique_ptr<platform::Label>> m_rows;
};

} // namespace components
