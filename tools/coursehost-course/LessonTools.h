#pragma once

#include "tools/coursehost-course/CourseSource.h"

#include <string>
#include <vector>

namespace coursetool {

// The teaching tools a lesson's source makes, in the order the lesson runs them: Listen for its phrases,
// Read for its dialogue and notes, Quiz, Speak. Each has what goes into its section of the built lesson file.
struct LessonTool {
    std::string Class;
    std::string Id;
    int Number = 0;
    // "name = value" lines of its section, values on one line.
    std::vector<std::pair<std::string, std::string>> Lines;
    // The phrases it plays, for the sounds to make: text, and the recording named (empty: spoken).
    std::vector<const CourseSource::Item*> Phrases;

    static std::vector<LessonTool> Of(const CourseSource::Lesson& lesson, long long unit);
    // A teacher's text as one line of a lesson file: its line breaks become blanks.
    static std::string OneLine(const std::string& text);
};

} // namespace coursetool
