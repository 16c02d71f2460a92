#pragma once

#include "tools/coursehost-course/CourseSource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace coursetool {

// Reads a built course folder back through the readers the course components run on (course list, lesson
// files and each tool's content, dictionary) and holds it against its source: every unit, lesson and tool
// there with its title, every picture a BMP, every sound and marker in place.
class BuiltCourseCheck {
public:
    BuiltCourseCheck(const CourseSource& course, std::filesystem::path out, bool withSounds);

    // What differs, one line each; none when the course is as its source says.
    std::vector<std::string> Run();

private:
    void CheckCourseList();
    void CheckLesson(const CourseSource::Unit& unit, const CourseSource::Lesson& lesson);
    void CheckFile(const std::filesystem::path& relative);
    void Problem(std::string text);

    const CourseSource& m_course;
    std::filesystem::path m_out;
    bool m_withSounds;
    std::vector<std::string> m_problems;
};

} // namespace coursetool
