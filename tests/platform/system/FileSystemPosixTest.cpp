/*
 * Checks that a link is judged by its target: one to a file counts as a file, a dangling one does
 * not.
 */
#include "FileSystemTest.h"
#include "platform/system/FileSystem.h"

using platform::system::IsFile;

namespace {

TEST_F(FileSystemTest, ALinkIsAFileWhenWhatItNamesIs) {
    std::filesystem::create_symlink(m_file, m_folder / "link");
    std::filesystem::create_symlink(m_folder / "gone", m_folder / "dangling");
    EXPECT_TRUE(IsFile(m_folder / "link"));
    EXPECT_FALSE(IsFile(m_folder / "dangling"));
}

} // namespace
