/*
 * Makes the course the benchmarks run on and reads results back from it. Entries writes the course
 * as text lines, and AsCourseList wraps such lines for the list builder. Keys and
 * WriteProgressFile go the other way, walking a finished MenuList for its order or for one
 * progress record per item.
 */
#include "LargeCourse.h"

#include "ProgressWriter.h"

#include <algorithm>
#include <random>

namespace host::bench {

std::vector<std::string> LargeCourse::Entries(Order order) {
    std::vector<std::string> entries;
    for (int unit = 1; unit <= kUnits; ++unit) {
        // The unit number starts at bit 16 and the lesson fills the low bits, so unit 200 is
        // 13107200 and its lesson 5 is 13107205.
        const int unitKey = unit << 16;
        const std::string unitId = "1." + std::to_string(unit);
        entries.push_back(unitId + " = Unit " + std::to_string(unit) + " | " + std::to_string(unitKey));
        for (int lesson = 1; lesson <= kLessons; ++lesson) {
            const std::string lessonId = unitId + ".1." + std::to_string(lesson);
            const std::string indexKey = std::to_string(unitKey | lesson);
            entries.push_back(lessonId + " = Lesson " + std::to_string(lesson) + " | " + indexKey);
            for (int tool = 1; tool <= kTools; ++tool) {
                entries.push_back(lessonId + "." + std::to_string(tool) + ".1 = Tool " +
                                  std::to_string(tool) + " | " + indexKey + " | " + std::to_string(tool) +
                                  " | ToolClass" + std::to_string(tool));
            }
        }
    }
    if (order == Order::Course) {
        return entries;
    }
    std::mt19937 random(42);
    std::shuffle(entries.begin(), entries.end(), random);
    if (order == Order::Broken) {
        // 13107205 means unit 200, lesson 5, so the tool is first placed between units 200 and
        // 255. The repeated entry then gives it 65537, unit 1, lesson 1, which no longer fits that
        // place.
        const std::vector<std::string> front = {"1.1 = Unit 1 | 65536", "1.200 = Unit 200 | 13107200",
                                                "1.255 = Unit 255 | 16711680",
                                                "1.1.1.1.1.1 = Tool 1 | 13107205 | 1 | ToolClass1",
                                                "1.1.1.1.1.1 = Tool 1 | 65537 | 1 | ToolClass1"};
        entries.insert(entries.begin(), front.begin(), front.end());
    }
    return entries;
}

core::Variant LargeCourse::AsCourseList(const std::vector<std::string>& entries) {
    std::vector<core::Variant> texts;
    texts.reserve(entries.size());
    for (const std::string& entry : entries) {
        texts.push_back(core::Variant::Text(entry));
    }
    return core::Variant::Array(1, std::move(texts));
}

std::vector<std::string> LargeCourse::Keys(const MenuList& list) {
    std::vector<std::string> keys;
    keys.reserve(list.Count());
    list.ForEach([&](const CourseItem& item) {
        keys.push_back(item.ToolId());
        return true;
    });
    return keys;
}

// Record numbers are 16-bit, so the last-visited record goes first.
void LargeCourse::WriteProgressFile(const std::filesystem::path& file, const MenuList& list) {
    // The full course has 195,330 items (255 + 65,025 + 130,050), more than 16 bits can number.
    // The loop below skips this id so that its record is not written twice.
    const std::string lastVisited = "1.255.1.255.2";
    test::ProgressWriter writer;
    writer.Header(2, {2, 3, 4}).Add({lastVisited, ' ', ' ', 45000.5, 30.0});
    list.ForEach([&](const CourseItem& item) {
        if (item.ToolId() != lastVisited) {
            writer.Add({item.ToolId(), ' ', ' ', 45000.5, 30.0});
        }
        return true;
    });
    writer.Write(file);
}

} // namespace host::bench
