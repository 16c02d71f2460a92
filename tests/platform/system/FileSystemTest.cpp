/*
 * Checks the questions asked about paths and the change of the current folder. IsFile and
 * PathExists answer false for missing or empty paths instead of throwing, while SetCurrentFolder
 * throws when it cannot change.
 */
#include "FileSystemTest.h"

#include "core/Error.h"
#include "platform/system/FileSystem.h"

using platform::system::IsFile;
using platform::system::PathExists;
using platform::system::ProgramFolder;
using platform::system::SetCurrentFolder;

namespace {

TEST_F(FileSystemTest, IsFileIsTrueOnlyForAnExistingFile) {
    EXPECT_TRUE(IsFile(m_file));
    EXPECT_FALSE(IsFile(m_subfolder));
    EXPECT_FALSE(IsFile(m_folder / "missing"));
    // The path runs through a regular file, which systems may report differently from a missing
    // name. It must still give a plain false.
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
    // equivalent compares the folders themselves, since the system may spell the current path
    // differently, for instance with links resolved.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), m_subfolder));
    // The current folder is shared by the whole process, so it is restored before the failing
    // calls, which must then leave it alone.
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
