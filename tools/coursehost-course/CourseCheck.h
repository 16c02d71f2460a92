#pragma once

#include "tools/coursehost-course/CourseSource.h"
#include "tools/coursehost-course/TaughtWords.h"

#include <filesystem>
#include <vector>

namespace coursetool {

// What makes a read course source unfit to build, each fault at its place: numbers outside what the course
// list can hold, pictures and recordings that are not there, quiz questions that ask what no lesson up to
// theirs has taught, choices a learner cannot tell apart, texts the course's code page cannot hold.
class CourseCheck {
public:
    static constexpr long long kMostNumber = 255; // of units, and of lessons in a unit

    CourseCheck(const CourseSource& course, std::filesystem::path folder);

    std::vector<SourceFault> Run();

private:
    void CheckCourse();
    void CheckUnit(const CourseSource::Unit& unit);
    void CheckLesson(const CourseSource::Lesson& lesson);
    void CheckItem(const CourseSource::Item& item, std::string_view kind, bool needsPicture);
    void CheckPicture(const SourceText& name);
    void CheckQuestion(const CourseSource::Question& question);
    void CheckChoices(const CourseSource::Question& question);
    void CheckTaught(const SourceText& text, std::string_view what);
    void CheckWords();
    // A text written into the course list, a lesson file or the dictionary.
    void CheckText(const SourceText& text);
    void CheckTitle(const SourceText& title);
    void Fault(const SourcePlace& at, std::string message);

    const CourseSource& m_course;
    std::filesystem::path m_folder;
    TaughtWords m_taught;
    std::vector<SourceFault> m_faults;
};

} // namespace coursetool
