#pragma once

#include <compare>
#include <cstdint>

namespace host {

class CourseItem;

// Where an item belongs in the course list: unit number, lesson number, then the tool number rounded to a
// whole number (halves to even; 0 for units and lessons). Kept as a double so no tool number overflows.
struct SortKey {
    int32_t unit = 0;
    int32_t lesson = 0;
    double tool = 0.0;

    static SortKey Of(int32_t IndexKey, float ToolNumber);
    static SortKey Of(const CourseItem& item);

    friend std::partial_ordering operator<=>(const SortKey&, const SortKey&) = default;
    friend bool operator==(const SortKey&, const SortKey&) = default;
};

} // namespace host
