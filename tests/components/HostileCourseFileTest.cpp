// A course handed over on a stick may hold anything where its text files should be: a link to a device that
// never ends, a pipe that never answers, a file far larger than any course, a line without end. Each reader
// of course files refuses them at once, naming the file, having read no more than its cap.

#include "components/common/CourseListFile.h"
#include "components/common/CourseTextFile.h"
#include "components/common/Dictionary.h"
#include "components/common/LessonFile.h"
#include "core/Error.h"
#include "platform/system/FileContent.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace components::test {
namespace {

namespace fs = std::filesystem;

struct Hostile {
    const char* Name;
    const char* Told;
    std::function<void(const fs::path&)> Make;
};

const Hostile kHostile[] = {
    {"EndlessDevice", "it is a device or a pipe, not a file",
     [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    {"Pipe", "it is a device or a pipe, not a file",
     [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    {"Huge", "it is larger than",
     [](const fs::path& file) {
         std::ofstream(file) << "x";
         // Sparse: the disk holds almost none of it.
         fs::resize_file(file, platform::system::FileCap::kCourseText + 1);
     }},
    {"EndlessLine", "it has a line longer than",
     [](const fs::path& file) {
         std::ofstream(file) << std::string(platform::system::FileCap::kLine + 1, 'a');
     }},
};

struct CourseReader {
    const char* Name;
    std::function<void(const fs::path&)> Read;
};

const CourseReader kReaders[] = {
    {"CourseText", [](const fs::path& file) { CourseTextFile::Read(file); }},
    {"CourseTextLines", [](const fs::path& file) { CourseTextFile::ReadLines(file); }},
    {"CourseList", [](const fs::path& file) { CourseListFile::Read(file); }},
    {"Lesson", [](const fs::path& file) { LessonFile::Read(file); }},
    {"Dictionary", [](const fs::path& file) { Dictionary::Read(file); }},
};

class HostileCourseFileTest : public ::testing::TestWithParam<std::tuple<Hostile, CourseReader>> {};

TEST_P(HostileCourseFileTest, IsRefusedAtOnceAndNamed) {
    const auto& [hostile, reader] = GetParam();
    const TemporaryFolder folder;
    const fs::path file = folder / "courselist.txt";
    hostile.Make(file);
    try {
        reader.Read(file);
        ADD_FAILURE() << "read";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_NE(error.Description().find(file.string()), std::string::npos) << error.Description();
        EXPECT_NE(error.Description().find(hostile.Told), std::string::npos) << error.Description();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileCourseFileTest,
                         ::testing::Combine(::testing::ValuesIn(kHostile), ::testing::ValuesIn(kReaders)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

TEST(CourseTextFileTest, AFileOfExactlyTheCapsIsRead) {
    const TemporaryFolder folder;
    std::string text;
    while (text.size() + platform::system::FileCap::kLine + 1 <= platform::system::FileCap::kCourseText)
        text += std::string(platform::system::FileCap::kLine, 'a') + "\n";
    text += std::string(platform::system::FileCap::kCourseText - text.size(), 'b');
    const fs::path file = folder.Write("dictionary.txt", text);

    EXPECT_EQ(CourseTextFile::Read(file)->size(), platform::system::FileCap::kCourseText);
}

} // namespace
} // namespace components::test
