#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The unit, chapter and lesson numbers of a lesson id, as texts: "2.5.1.3.7" gives 5, 1 and 3.7.
struct LessonNumbers {
    std::string UnitNum;
    std::string ChapterNum;
    std::string LessonNum;

    friend bool operator==(const LessonNumbers&, const LessonNumbers&) = default;
};

// Splits at the first three dots; the part before the first dot is the course and is not kept. Nothing for
// an id with fewer than three dots.
std::optional<LessonNumbers> ParseLessonID(std::string_view LessonID);

} // namespace host
