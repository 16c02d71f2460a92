// The course's own text files: a random file goes through the reader every course text takes, its content
// lines, and the lesson and dictionary readers built on them. Nothing may crash; a content line is trimmed,
// never a comment, and numbered in increasing order; a lesson's and a dictionary's parts keep lines of the
// file; every word the dictionary holds is found again by its own Spanish.
#include "components/common/CourseTextFile.h"
#include "components/common/CourseTextLines.h"
#include "components/common/Dictionary.h"
#include "components/common/LessonFile.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::filesystem::path File() {
    static const TemporaryFolder folder;
    return folder / "course-text.txt";
}

void CheckContentLines(std::string_view text) {
    int lastNumber = 0;
    components::ForEachContentLine(text, [&](int number, const std::string& line) {
        Check(number > lastNumber && !line.empty() && line.front() != '#');
        Check(line == components::TrimmedCourseText(line));
        lastNumber = number;
    });
}

void CheckLesson(const components::LessonFile& lesson, int lines) {
    for (const components::LessonFile::Section& section : lesson.Sections()) {
        Check(section.Line >= 1 && section.Line <= lines);
        Check(lesson.Find(section.ToolId) != nullptr);
        for (const components::LessonFile::Entry& entry : section.Entries)
            Check(entry.Line >= section.Line && entry.Line <= lines);
    }
}

void CheckDictionary(const components::Dictionary& dictionary) {
    for (const components::Dictionary::Word& word : dictionary.Words()) {
        const std::vector<components::Dictionary::Word> found = dictionary.Search(word.Spanish);
        Check(std::ranges::any_of(found, [&](const auto& each) { return each.Line == word.Line; }));
        components::Dictionary::SoundFileOf(word.Spanish);
    }
    Check(dictionary.Search("").size() == dictionary.Words().size());
}

// The readers of the file itself refuse what is beyond the caps with the errors they document.
template <typename Read> void ReadGuarded(Read read, int number) {
    core::Guard(read, [&](const core::Error& error) { Check(error.Number() == number); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
    const int lines = static_cast<int>(std::ranges::count(input, '\n')) + 1;
    CheckContentLines(input);
    CheckLesson(components::LessonFile::Parse(input), lines);
    CheckDictionary(components::Dictionary::Parse(input));
    components::Dictionary::Folded(input);
    ReadGuarded([] { components::CourseTextFile::Read(File()); }, 75);
    ReadGuarded([] { components::CourseTextFile::ReadLines(File()); }, 75);
    ReadGuarded([&] { CheckLesson(components::LessonFile::Read(File()), lines); }, 53);
    ReadGuarded([] { CheckDictionary(components::Dictionary::Read(File())); }, 53);
    return 0;
}
