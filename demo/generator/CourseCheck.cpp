/*
 * Reads the course list into lessons with their tools, then holds each lesson's file and the
 * dictionary against it and against the files on disk. Problems are collected as faults with file
 * and line instead of stopping the run, so one pass reports as many as it can. Along the way it
 * gathers the texts to be spoken and the re-encoded files. Outputs are added even for files with
 * faults, so a caller has to look at the faults before using them.
 */
#include "demo/generator/CourseCheck.h"

#include "components/common/Dictionary.h"
#include "components/common/LessonFile.h"
#include "components/common/ToolContent.h"
#include "core/CodePage.h"
#include "core/Text.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace demo {

namespace {

const std::filesystem::path kCourseList = "courselist.txt";
const std::filesystem::path kDictionary = "dictionary.txt";

// Binary mode keeps the bytes as they are, carriage returns included. No value means that the file
// could not be opened, which callers tell apart from an empty file.
std::optional<std::string> FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The number of components decides what a course list key stands for: two for a unit, four for a
// lesson, six for a tool.
size_t ComponentCount(const std::string& key) {
    return core::Split(key, '.').size();
}

// The id a key names once its last component is dropped: a tool's key is its id and one more number.
std::string WithoutLast(const std::string& key) {
    // "1.2.1.3.2.1" gives "1.2.1.3.2". Without a dot rfind returns npos, and the whole key comes
    // back.
    return key.substr(0, key.rfind('.'));
}

std::string FirstComponents(const std::string& key, size_t count) {
    const std::vector<std::string> parts = core::Split(key, '.');
    std::string id;
    for (size_t i = 0; i < count && i < parts.size(); ++i)
        id += (i == 0 ? "" : ".") + parts[i];
    return id;
}

} // namespace

CourseCheck::CourseCheck(std::filesystem::path courseFolder, std::set<std::string> drawings)
    : m_root(std::move(courseFolder)), m_drawings(std::move(drawings)) {}

// The course list has to be read first, as it fills the lessons that the loop walks through. The
// result lists are only appended to, so one object serves one run.
void CourseCheck::Run() {
    ReadCourseList();
    for (const Lesson& lesson : m_lessons)
        CheckLesson(lesson);
    CheckDictionary();
}

void CourseCheck::ReadCourseList() {
    const std::optional<std::string> text = FileText(m_root / kCourseList);
    if (!text) {
        Fail(kCourseList, 0, "the course list cannot be read");
        return;
    }
    int number = 0;
    for (const std::string& raw : core::Split(*text, '\n')) {
        // Counted before blank lines and # comments are skipped, so the numbers in faults match
        // the lines of the file.
        ++number;
        // The text was read in binary mode, so a line with a Windows ending still carries its
        // carriage return here.
        const std::string line = core::TrimSpaces(raw.ends_with('\r') ? raw.substr(0, raw.size() - 1) : raw);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Fail(kCourseList, number, "an entry is \"key = Title | IndexKey | ToolNumber | ClassName\"");
            continue;
        }
        const std::string key = core::TrimSpaces(line.substr(0, equals));
        const std::vector<std::string> fields = core::Split(line.substr(equals + 1), '|');
        const size_t components = ComponentCount(key);
        if (components == 4) {
            m_lessons.push_back({key, number, {}});
        } else if (components == 6) {
            // An entry that does not have exactly four fields gets an empty class name, which goes
            // through the same test as a wrong one.
            const std::string toolClass = fields.size() == 4 ? core::TrimSpaces(fields[3]) : "";
            if (!components::ToolContent::IsToolClass(toolClass)) {
                Fail(kCourseList, number,
                     "the tool " + key + " has the class \"" + toolClass +
                         "\"; the tool manager runs Listen, Read, Quiz and Speak");
                continue;
            }
            const std::string lessonId = FirstComponents(key, 4);
            if (m_lessons.empty() || m_lessons.back().Id != lessonId) {
                Fail(kCourseList, number, "the tool " + key + " does not follow its lesson " + lessonId);
                continue;
            }
            m_lessons.back().Tools.push_back({WithoutLast(key), toolClass, number});
        } else if (components != 2) {
            Fail(kCourseList, number, "\"" + key + "\" is not a unit, lesson or tool key");
        }
    }
}

void CourseCheck::CheckLesson(const Lesson& lesson) {
    const std::filesystem::path file = std::filesystem::path("lessons") / (lesson.Id + ".txt");
    const std::optional<std::string> text = FileText(m_root / file);
    if (!text) {
        // Reported at the lesson's line in the course list, because there is no lesson file to
        // point into.
        Fail(kCourseList, lesson.Line, "the lesson " + lesson.Id + " has no file " + file.generic_string());
        return;
    }
    const components::LessonFile content = components::LessonFile::Parse(*text);
    for (const components::LessonFile::Problem& problem : content.Problems())
        Fail(file, problem.Line, problem.Message);
    for (const components::LessonFile::Section& section : content.Sections()) {
        // Sections and tools are matched in both directions: here a section whose tool the course
        // list lacks, in the next loop a tool without its section.
        const auto tool = std::ranges::find(lesson.Tools, section.ToolId, &Tool::Id);
        if (tool == lesson.Tools.end())
            Fail(file, section.Line, "the lesson " + lesson.Id + " has no tool " + section.ToolId);
    }
    for (const Tool& tool : lesson.Tools) {
        const components::LessonFile::Section* section = content.Find(tool.Id);
        if (section == nullptr) {
            Fail(kCourseList, tool.Line,
                 "the tool " + tool.Id + " has no [" + tool.Id + "] in " + file.generic_string());
            continue;
        }
        // A fresh list for each tool, so that no problem is reported twice.
        std::vector<components::LessonFile::Problem> problems;
        const components::ToolContent toolContent =
            components::ToolContent::Read(*section, tool.Class, problems);
        for (const components::LessonFile::Problem& problem : problems)
            Fail(file, problem.Line, problem.Message);
        for (size_t index = 0; index < toolContent.Phrases.size(); ++index) {
            const components::ToolContent::Phrase& phrase = toolContent.Phrases[index];
            // A phrase may go without a picture; a named one must be among the generator's
            // drawings or be a BMP file in the pictures folder.
            if (!phrase.Picture.empty() && !m_drawings.contains(phrase.Picture) &&
                !std::filesystem::is_regular_file(m_root / "pictures" / (phrase.Picture + ".bmp")))
                Fail(file, phrase.Line, "there is no picture \"" + phrase.Picture + "\"");
            // A sound that bears the name made from the tool and the phrase's position is to be
            // spoken from the phrase's text. Any other name is a recording that must already
            // exist.
            if (phrase.Sound == components::ToolContent::SoundFileOf(tool.Id, index))
                m_speeches.push_back({phrase.Sound, phrase.Text});
            else if (!std::filesystem::is_regular_file(m_root / "sounds" / phrase.Sound))
                Fail(file, phrase.Line, "there is no recording sounds/" + phrase.Sound);
        }
    }
    int number = 0;
    // Covers every line of the file, including those that belong to no tool.
    for (const std::string& line : core::Split(*text, '\n'))
        CheckEncoding(file, ++number, line);
    m_outputs.push_back({file, core::EncodeCodePage(*text, core::SystemCodePage())});
}

void CourseCheck::CheckDictionary() {
    const std::optional<std::string> text = FileText(m_root / kDictionary);
    if (!text) {
        Fail(kDictionary, 0, "the dictionary cannot be read");
        return;
    }
    const components::Dictionary dictionary = components::Dictionary::Parse(*text);
    for (const components::LessonFile::Problem& problem : dictionary.Problems())
        Fail(kDictionary, problem.Line, problem.Message);
    std::set<std::string> sounds;
    for (const components::Dictionary::Word& word : dictionary.Words()) {
        const std::string sound = components::Dictionary::SoundFileOf(word.Spanish);
        // The insert fails when an earlier word already has this sound file name. The later word
        // is then left out of the speeches, as both would need the same file.
        if (!sounds.insert(sound).second) {
            Fail(kDictionary, word.Line, "\"" + word.Spanish + "\" sounds like a word above it");
            continue;
        }
        CheckEncoding(kDictionary, word.Line, word.Spanish + " = " + word.English);
        m_speeches.push_back({sound, word.Spanish});
    }
    m_outputs.push_back({kDictionary, core::EncodeCodePage(*text, core::SystemCodePage())});
}

void CourseCheck::CheckEncoding(const std::filesystem::path& file, int line, const std::string& utf8) {
    const int codePage = core::SystemCodePage();
    // Encodes the text and decodes it again; if it does not come back the same, some character was
    // lost. A line gets one fault however many characters are affected.
    if (core::DecodeCodePage(core::EncodeCodePage(utf8, codePage), codePage) != utf8)
        Fail(file, line, "a character cannot be written in code page " + std::to_string(codePage));
}

void CourseCheck::Fail(const std::filesystem::path& file, int line, std::string message) {
    m_faults.push_back({file, line, std::move(message)});
}

} // namespace demo
