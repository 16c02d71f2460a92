#pragma once

#include "core/Variant.h"
#include "host/course_tree/MenuList.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host::bench {

// A course of 255 units x 255 lessons x 2 tools.
class LargeCourse {
public:
    static constexpr int kUnits = 255;
    static constexpr int kLessons = 255;
    static constexpr int kTools = 2;

    // Course: each unit, then each of its lessons followed by its tools, as courses ship. Shuffled: the same
    // entries in a fixed random order. Broken: shuffled after a tool first listed in another unit and then
    // moved back by a repeated entry, so the list is out of order for every later insert.
    enum class Order { Course, Shuffled, Broken };

    static std::vector<std::string> Entries(Order order);
    static core::Variant AsCourseList(const std::vector<std::string>& entries);
    static std::vector<std::string> Keys(const MenuList& list);
    // One record per item of the list; the last-visited record is a tool of unit 255.
    static void WriteProgressFile(const std::filesystem::path& file, const MenuList& list);
};

} // namespace host::bench
