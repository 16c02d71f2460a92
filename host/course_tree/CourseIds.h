#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// Dotted ids: component 2 is the unit number, 3 the chapter, 4 the lesson. A unit's key has two components,
// a lesson's four, a tool's ToolId five.

// Up to the second "." (or before the only one), trimmed; empty without ".".
std::string UnitIdOf(std::string_view id);
// Up to the fourth "." (or the third when there are exactly three), trimmed; empty with fewer than three.
std::string LessonIdOf(std::string_view id);
// The same, as a view into id.
std::string_view LessonIdViewOf(std::string_view id);
// Before the last ".", trimmed; raises Error 5 without ".".
std::string ParentIdOf(std::string_view id);
// The leading number of component 2, rounded to 16 bits (halves to even); -1 without ".".
int16_t UnitNumberFromId(std::string_view id);

int32_t UnitNumberOf(int32_t IndexKey);
int32_t LessonNumberOf(int32_t IndexKey);

} // namespace host
