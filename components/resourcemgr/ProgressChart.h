#pragma once

#include <string>
#include <vector>

namespace components {

// A small bar chart of the time spent in each unit, written as lines of the progress report's text: a
// heading, then for each unit its number, a bar of block characters as long as its share of the longest, and
// its time. As text it wraps and scrolls with the report, so no unit is ever cut off.
struct ProgressChart {
    struct Bar {
        int Unit = 0;
        double Seconds = 0;
        friend bool operator==(const Bar&, const Bar&) = default;
    };

    static constexpr int kLongestBar = 20; // characters
    static constexpr const char* kHeading = "Time per unit";

    static std::string Text(const std::vector<Bar>& bars);
    // The bar's length in characters: none for no time, at least one for some.
    static int Length(double seconds, double longest);
};

} // namespace components
