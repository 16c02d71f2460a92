#include "platform/system/FileSystem.h"

#include "tests/support/TemporaryFolder.h"
#include "core/Error.h"

#include <fstream>
#include <gtest/gtest.h>

using platform::system::IsFile;
using platform::system::PathExists;
using platform::system::ProgramFolder;
using platform::system::SetCurrentFolder;

namespace {

class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream(m_file) << "x";
        std::filesystem::create_directory(m_subfolder);
        std::filesystem::create_symlink(m_file, m_linkToFile);
        std::filesystem::create_symlink(m_folder / "gone", m_danglingLink);
    }

    TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder / "ZARVENTLEVELTWO";
    std::filesystem::path m_subfolder = m_folder / "folder";
    std::filesystem::path m_linkToFile = m_folder / "link";
    std::filesystem::path m_danglingLink = m_folder / "dangling";
};

TEST_F(FileSystemTest, IsFileIsTrueOnlyForAnExistingFile) {
    EXPECT_TRUE(IsFile(m_file));
    EXPECT_TRUE(IsFile(m_linkToFile));
    EXPECT_FALSE(IsFile(m_subfolder));
    EXPECT_FALSE(IsFile(m_danglingLink));
    EXPECT_FALSE(IsFile(m_folder / "missing"));
    EXPECT_FALSE(IsFile(m_file / "below a file"));
    EXPECT_FALSE(IsFile(""));
}

TEST_F(FileSystemTest, PathExistsCountsFolders) {
    EXPECT_TRUE(PathExists(m_file));
    EXPECT_TRUE(PathExists(m_subfolder));
    EXPECT_FALSE(PathExists(m_folder / "missing"));
    EXPECT_FALSE(PathExists(""));
}

TEST_F(FileSystemTest, SetCurrentFolderChangesItOrGivesPathNotFound) {
    const auto before = std::filesystem::current_path();
    SetCurrentFolder(m_subfolder);
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), m_subfolder));
    std::filesystem::current_path(before);
    try {
        SetCurrentFolder(m_folder / "missing");
        FAIL() << "changed to a missing folder";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 76);
        EXPECT_EQ(error.Description(), "Path not found");
    }
    EXPECT_THROW(SetCurrentFolder(m_file), core::Error);
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(FileSystemProgramTest, ProgramFolderHoldsTheRunningTest) {
    EXPECT_TRUE(std::filesystem::equivalent(ProgramFolder(), TEST_BINARY_DIR));
}

} // namespace
