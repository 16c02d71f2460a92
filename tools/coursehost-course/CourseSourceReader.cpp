/*
 * Turns the course file and the lesson files it lists into one CourseSource. Read starts with the
 * course file and gives each unit table to ReadUnit; that calls ReadLesson for each listed name,
 * which opens the file and fills the lesson through ReadItems and ReadQuiz. All steps add to the
 * same fault list, which is also handed to TomlFields, and mostly carry on after a fault. The
 * returned course can therefore be incomplete, so a caller has to look at Faults after Read before
 * relying on it.
 */
#include "tools/coursehost-course/CourseSourceReader.h"

#include "platform/system/Utf8Path.h"
#include "tools/coursehost-course/SourceFolder.h"

#include <fstream>
#include <iterator>
#include <set>

namespace coursetool {

namespace {

const std::filesystem::path kLessons = "lessons";

} // namespace

CourseSourceReader::CourseSourceReader(std::filesystem::path folder) : m_folder(std::move(folder)) {}

// The path is relative to the source folder, and faults name it in that form. The parser stops at
// the first syntax error, so a broken file adds one fault a run, however many errors it holds.
std::optional<toml::table> CourseSourceReader::Parse(const std::filesystem::path& file) {
    const std::filesystem::path path = m_folder / file;
    if (!std::filesystem::is_regular_file(path)) {
        m_faults.push_back({{file, 1, 1}, "there is no file " + file.generic_string()});
        return std::nullopt;
    }
    try {
        // Read here, not by the parser, which would open a path of narrow text (ANSI on Windows).
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as the
        // declaration of a function.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return toml::parse(text, platform::system::Utf8FromPath(file));
    } catch (const toml::parse_error& error) {
        const toml::source_position begin = error.source().begin;
        m_faults.push_back({{file, static_cast<int>(begin.line), static_cast<int>(begin.column)},
                            std::string(error.description())});
        return std::nullopt;
    }
}

CourseSource CourseSourceReader::Read() {
    CourseSource course;
    const std::optional<toml::table> table = Parse(kCourseFile);
    if (!table)
        return course;
    TomlFields fields(*table, kCourseFile, m_faults);
    course.Title = fields.Text("title", true);
    course.Language = fields.Text("language", true);
    course.Meanings = fields.Text("meanings", true);
    course.Voice = fields.Text("voice", true);
    // The course's preset code page goes in as the fallback, so it has to be set before this call.
    course.CodePage = fields.Integer("code_page", course.CodePage, course.CodePageAt);
    course.Students = fields.Texts("students");
    const std::vector<const toml::table*> units = fields.Tables("unit");
    // Comes after the reads above, because a key counts as known only once it has been asked for.
    // A new key must be read before this line.
    fields.RejectOthers("the course file");
    if (units.empty())
        m_faults.push_back({fields.Place(), "the course has no [[unit]]"});
    for (size_t position = 0; position < units.size(); ++position)
        ReadUnit(*units[position], position, course);
    return course;
}

// The unit is added even when it lists no lessons or some of them fail, so later units are still
// read and checked against it.
void CourseSourceReader::ReadUnit(const toml::table& table, size_t position, CourseSource& course) {
    TomlFields fields(table, kCourseFile, m_faults);
    CourseSource::Unit unit;
    unit.Title = fields.Text("title", true);
    // The position counts from zero, so the third [[unit]] hands in 3 as the number to fall back
    // on.
    unit.Number = fields.Integer("number", static_cast<long long>(position) + 1, unit.NumberAt);
    const std::vector<SourceText> names = fields.Texts("lessons");
    fields.RejectOthers("a [[unit]]");
    if (names.empty())
        m_faults.push_back({fields.Place(), "the unit \"" + unit.Title.Value + "\" lists no lessons"});
    // A lesson may be listed once in the whole course, not just once in a unit. For earlier units
    // the set holds only the lessons that could be read.
    std::set<std::string> listed;
    for (const CourseSource::Unit& other : course.Units) {
        for (const CourseSource::Lesson& lesson : other.Lessons)
            listed.insert(lesson.Name.Value);
    }
    for (const SourceText& name : names) {
        // The insert both tests and records the name: its second value is false when the name was
        // there already.
        if (!listed.insert(name.Value).second) {
            m_faults.push_back({name.At, "the lesson \"" + name.Value + "\" is listed twice"});
            continue;
        }
        if (std::optional<CourseSource::Lesson> lesson = ReadLesson(name)) {
            // Counts the lessons kept so far. If the second of three fails, the third gets number
            // 2.
            lesson->Number = static_cast<int>(unit.Lessons.size()) + 1;
            unit.Lessons.push_back(std::move(*lesson));
        }
    }
    course.Units.push_back(std::move(unit));
}

std::optional<CourseSource::Lesson> CourseSourceReader::ReadLesson(const SourceText& name) {
    // Tested before the name becomes part of a path below.
    if (!SourceFolder::IsPlainName(name.Value)) {
        m_faults.push_back({name.At, "a lesson is named by its file in lessons/, without \".toml\""});
        return std::nullopt;
    }
    const std::filesystem::path file = kLessons / platform::system::PathFromUtf8(name.Value + ".toml");
    // Parse looks for the file too, but would place the fault in the missing file. Here it points
    // at the name in the course file, where the teacher can correct it.
    if (!std::filesystem::is_regular_file(m_folder / file)) {
        m_faults.push_back({name.At, "there is no lesson file " + file.generic_string()});
        return std::nullopt;
    }
    const std::optional<toml::table> table = Parse(file);
    if (!table)
        return std::nullopt;
    TomlFields fields(*table, file, m_faults);
    CourseSource::Lesson lesson;
    lesson.Name = name;
    lesson.File = file;
    lesson.Title = fields.Text("title", true);
    // The two flags are withPicture and withSpeaker. A key that is switched off is not asked for,
    // so a "picture" in a [[word]] is left for RejectOthers to report.
    lesson.Words = ReadItems(fields, "word", false, false, file);
    lesson.Phrases = ReadItems(fields, "phrase", true, false, file);
    lesson.Dialogue = ReadItems(fields, "dialogue", false, true, file);
    lesson.Notes = ReadItems(fields, "note", false, false, file);
    lesson.Quiz = ReadQuiz(fields, file);
    lesson.Speak = ReadItems(fields, "speak", true, false, file);
    fields.RejectOthers("a lesson file");
    return lesson;
}

std::vector<CourseSource::Item> CourseSourceReader::ReadItems(TomlFields& fields, std::string_view key,
                                                              bool withPicture, bool withSpeaker,
                                                              const std::filesystem::path& file) {
    std::vector<CourseSource::Item> items;
    for (const toml::table* table : fields.Tables(key)) {
        TomlFields item(*table, file, m_faults);
        CourseSource::Item read;
        read.At = item.Place();
        read.Text = item.Text("text", true);
        read.Meaning = item.Text("meaning", true);
        if (withPicture) {
            read.Picture = item.Text("picture", false);
            read.Sound = item.Text("sound", false);
        }
        if (withSpeaker)
            read.Speaker = item.Text("speaker", false);
        item.RejectOthers("a [[" + std::string(key) + "]]");
        items.push_back(std::move(read));
    }
    return items;
}

std::vector<CourseSource::Question> CourseSourceReader::ReadQuiz(TomlFields& fields,
                                                                 const std::filesystem::path& file) {
    std::vector<CourseSource::Question> quiz;
    for (const toml::table* table : fields.Tables("quiz")) {
        TomlFields item(*table, file, m_faults);
        CourseSource::Question question;
        question.At = item.Place();
        question.Choose = item.Text("choose", false);
        question.Order = item.Text("order", false);
        // Equal means both are empty or both are filled, and either is a fault. The question is
        // then skipped before its other keys are looked at, so they bring no further faults.
        if (question.Choose.Empty() == question.Order.Empty()) {
            m_faults.push_back({question.At, "a [[quiz]] has either \"choose\" or \"order\""});
            continue;
        }
        if (!question.Choose.Empty()) {
            question.Right = item.Text("right", true);
            question.Wrong = item.Texts("wrong");
        } else {
            question.Meaning = item.Text("meaning", false);
        }
        // Which keys were read depends on the kind, so "meaning" is foreign to a "choose" question
        // and "right" to an "order" one.
        item.RejectOthers(question.Choose.Empty() ? "an \"order\" question" : "a \"choose\" question");
        quiz.push_back(std::move(question));
    }
    return quiz;
}

} // namespace coursetool
