#pragma once

#include <string>

namespace coursetool {

// The ids and index keys the course list gives a course's parts: course "2", chapter 1; a unit "2.u", a
// lesson "2.u.1.l", a tool "2.u.1.l.t" (its course-list key has a further ".1"); the index key is
// 65536 x unit + lesson.
struct CourseIds {
    static std::string Unit(long long unit) { return "2." + std::to_string(unit); }
    static std::string Lesson(long long unit, int lesson) {
        return Unit(unit) + ".1." + std::to_string(lesson);
    }
    static std::string Tool(long long unit, int lesson, int tool) {
        return Lesson(unit, lesson) + "." + std::to_string(tool);
    }
    static long long IndexKey(long long unit, int lesson) { return unit * 65536 + lesson; }
};

} // namespace coursetool
