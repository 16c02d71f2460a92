/*
 * Compares a built course folder with its source and gathers the differences instead of stopping
 * at the first. The course list comes first, then the unit markers and lessons, the dictionary,
 * and last the disc marker and the menu's settings. What a lesson should hold is worked out again
 * with LessonTool::Of, the call the builder writes from, so both sides follow the same tool ids
 * and classes.
 */
#include "tools/coursehost-course/BuiltCourseCheck.h"

#include "components/common/CourseListFile.h"
#include "components/common/Dictionary.h"
#include "components/common/LessonFile.h"
#include "components/common/ToolContent.h"
#include "core/Error.h"
#include "platform/system/Utf8Path.h"
#include "tools/coursehost-course/CourseBuilder.h"
#include "tools/coursehost-course/CourseIds.h"
#include "tools/coursehost-course/LessonTools.h"
#include "tools/coursehost-course/Picture.h"

namespace coursetool {

namespace fs = std::filesystem;

// The course is kept by reference and must outlive this object; the folder path is its own.
BuiltCourseCheck::BuiltCourseCheck(const CourseSource& course, fs::path out, bool withSounds)
    : m_course(course), m_out(std::move(out)), m_withSounds(withSounds) {}

void BuiltCourseCheck::Problem(std::string text) {
    m_problems.push_back(std::move(text));
}

std::vector<std::string> BuiltCourseCheck::Run() {
    // A core::Error ends the rest of this block and becomes one more line in the result. The
    // problems found before it are kept, and the two file checks after the block still run.
    try {
        CheckCourseList();
        for (const CourseSource::Unit& unit : m_course.Units) {
            CheckFile("CD" + std::to_string(unit.Number));
            for (const CourseSource::Lesson& lesson : unit.Lessons)
                CheckLesson(unit, lesson);
        }
        const components::Dictionary dictionary = components::Dictionary::Read(m_out / "dictionary.txt");
        for (const components::LessonFile::Problem& problem : dictionary.Problems())
            Problem("dictionary.txt:" + std::to_string(problem.Line) + ": " + problem.Message);
        for (const components::Dictionary::Word& word : dictionary.Words()) {
            // With sounds switched off a missing one is no problem, which suits a build that left
            // its texts in a speech folder to be spoken later.
            if (m_withSounds)
                CheckFile(fs::path("sounds") / components::Dictionary::SoundFileOf(word.Spanish));
        }
    } catch (const core::Error& error) {
        Problem(error.Description());
    }
    CheckFile(CourseBuilder::kDiscMarker);
    CheckFile(fs::path("menu") / "res" / "menu.cfg");
    // The list is moved out of the object, so an object is good for one run.
    return std::move(m_problems);
}

// Tests presence, not content: a marker may be empty. A folder of the same name counts as missing
// too, because it is no regular file.
void BuiltCourseCheck::CheckFile(const fs::path& relative) {
    if (!fs::is_regular_file(m_out / relative))
        Problem("there is no " + relative.generic_string());
}

void BuiltCourseCheck::CheckCourseList() {
    const std::vector<std::string> entries = components::CourseListFile::Read(m_out / "courselist.txt");
    // The expected title has been through OneLine, as it was when the builder wrote it; comparing
    // the raw source text could report a difference that is none.
    const auto expect = [&](const std::string& key, const std::string& title) {
        const std::string found = components::CourseListFile::TitleOfKey(entries, key);
        if (found != title)
            Problem("courselist.txt: " + key + " reads \"" + found + "\", not \"" + title + "\"");
    };
    for (const CourseSource::Unit& unit : m_course.Units) {
        expect(CourseIds::Unit(unit.Number), LessonTool::OneLine(unit.Title.Value));
        for (const CourseSource::Lesson& lesson : unit.Lessons)
            expect(CourseIds::Lesson(unit.Number, lesson.Number), LessonTool::OneLine(lesson.Title.Value));
    }
}

void BuiltCourseCheck::CheckLesson(const CourseSource::Unit& unit, const CourseSource::Lesson& lesson) {
    const fs::path file = fs::path("lessons") / (CourseIds::Lesson(unit.Number, lesson.Number) + ".txt");
    const components::LessonFile content = components::LessonFile::Read(m_out / file);
    // These are problems of the file as a whole; those of a tool's own content come from
    // ToolContent::Read below.
    for (const components::LessonFile::Problem& problem : content.Problems())
        Problem(file.generic_string() + ":" + std::to_string(problem.Line) + ": " + problem.Message);
    for (const LessonTool& tool : LessonTool::Of(lesson, unit.Number)) {
        const components::LessonFile::Section* section = content.Find(tool.Id);
        if (section == nullptr) {
            Problem(file.generic_string() + " has no [" + tool.Id + "]");
            // A tool without its section gives one line, and the lesson's other tools are still
            // checked.
            continue;
        }
        std::vector<components::LessonFile::Problem> problems;
        const components::ToolContent read = components::ToolContent::Read(*section, tool.Class, problems);
        for (const components::LessonFile::Problem& problem : problems)
            Problem(file.generic_string() + ":" + std::to_string(problem.Line) + ": " + problem.Message);
        // The number of phrases is compared, not their wording.
        if (read.Phrases.size() != tool.Phrases.size())
            Problem(file.generic_string() + ": [" + tool.Id + "] reads " +
                    std::to_string(read.Phrases.size()) + " phrases, not " +
                    std::to_string(tool.Phrases.size()));
        // Follows the phrases as read back, so the sounds and pictures looked for are those the
        // lesson file itself names.
        for (const components::ToolContent::Phrase& phrase : read.Phrases) {
            if (m_withSounds)
                CheckFile(fs::path("sounds") / phrase.Sound);
            if (phrase.Picture.empty())
                continue;
            std::string problem;
            // The lesson names a picture without its extension. The file has to open as a picture,
            // so a damaged one is reported as well as a missing one.
            if (!Picture::Read(m_out / "pictures" / platform::system::PathFromUtf8(phrase.Picture + ".bmp"),
                               problem))
                Problem("pictures/" + phrase.Picture + ".bmp: " + problem);
        }
    }
}

} // namespace coursetool
