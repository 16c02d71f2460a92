#include "platform/system/DurableFile.h"

#include "core/Error.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform::system {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

class DurableFileTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
    fs::path m_file = m_folder / "notes.txt";
};

TEST_F(DurableFileTest, ReplacesTheContentAndKeepsThePermissions) {
    WriteFileDurably(m_file, "first, and longer");
    fs::permissions(m_file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    WriteFileDurably(m_file, "second");

    EXPECT_EQ(Content(m_file), "second");
    EXPECT_EQ(fs::status(m_file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(m_folder.Path()), std::vector<std::string>{"notes.txt"});
}

TEST_F(DurableFileTest, ANewFileGetsThePermissionsTheUmaskAllows) {
    const mode_t previous = umask(027);
    WriteFileDurably(m_file, "new");
    umask(previous);

    EXPECT_EQ(fs::status(m_file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DurableFileTest, ALinkInPlaceOfTheFileIsReplacedAndWhereItPointsIsUntouched) {
    const fs::path victim = m_folder.Write("elsewhere/victim.txt", "precious");
    fs::create_symlink(victim, m_file);

    WriteFileDurably(m_file, "mine");

    EXPECT_FALSE(fs::is_symlink(m_file));
    EXPECT_EQ(Content(m_file), "mine");
    EXPECT_EQ(Content(victim), "precious");
}

struct FailureCase {
    const char* name;
    // Sets the scene and gives the file to write.
    std::function<fs::path(const TemporaryFolder&)> prepare;
    std::optional<size_t> fileSizeLimit;
};

class DurableFileFailureTest : public testing::TestWithParam<FailureCase> {};

// Whatever goes wrong, the file is as it was, nothing else is left in the folder, and the error names the
// file.
TEST_P(DurableFileFailureTest, LeavesTheFolderAsItWasAndNamesTheFile) {
    const TemporaryFolder folder;
    const fs::path file = GetParam().prepare(folder);
    const std::vector<std::string> before = Names(folder.Path());
    const std::string content = fs::is_regular_file(file) ? Content(file) : "";

    try {
        std::optional<FileSizeLimit> full;
        if (GetParam().fileSizeLimit)
            full.emplace(*GetParam().fileSizeLimit);
        WriteFileDurably(file, std::string(1000, 'x'));
        ADD_FAILURE() << "no error";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_NE(error.Description().find(file.string()), std::string::npos) << error.Description();
    }

    EXPECT_EQ(Names(folder.Path()), before);
    if (fs::is_regular_file(file)) {
        EXPECT_EQ(Content(file), content);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DurableFileFailureTest,
    testing::Values(
        FailureCase{"FullDisk",
                    [](const TemporaryFolder& folder) { return folder.Write("Progress.dat", "old"); }, 100},
        FailureCase{"FolderInPlaceOfTheFile",
                    [](const TemporaryFolder& folder) {
                        fs::create_directory(folder / "Progress.dat");
                        return folder / "Progress.dat";
                    },
                    {}},
        FailureCase{"MissingFolder",
                    [](const TemporaryFolder& folder) { return folder / "gone" / "Progress.dat"; },
                    {}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(DurableFileTest, AFolderIsMadeOnceAndNothingElseAtItsNameCountsAsIt) {
    EXPECT_TRUE(CreateFolderDurably(m_folder / "Anna"));
    EXPECT_TRUE(fs::is_directory(m_folder / "Anna"));
    EXPECT_FALSE(CreateFolderDurably(m_folder / "Anna")) << "a folder that exists is not made again";

    m_folder.Write("file", "x");
    fs::create_directory(m_folder / "elsewhere");
    fs::create_directory_symlink(m_folder / "elsewhere", m_folder / "link");
    for (const char* name : {"file", "link", "missing/Anna"}) {
        try {
            CreateFolderDurably(m_folder / name);
            ADD_FAILURE() << name << " counted as a folder";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 75) << name;
            EXPECT_NE(error.Description().find((m_folder / name).string()), std::string::npos)
                << error.Description();
        }
    }
}

} // namespace
} // namespace platform::system
