// Permissions, links and a full disk: what a POSIX file system adds to the durable writes.

#include "DurableFileTest.h"
#include "core/Error.h"
#include "platform/system/DurableFile.h"
#include "tests/support/FileSizeLimit.h"

#include <sys/stat.h>

namespace platform::system {
namespace {

namespace fs = std::filesystem;

// Mode 0640 differs from the 0644 that a new file would get under the common umask 022. A
// replacement that took fresh permissions would therefore fail here.
TEST_F(DurableFileTest, TheReplacedFileKeepsItsPermissions) {
    WriteFileDurably(m_file, "first, and longer");
    fs::permissions(m_file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    WriteFileDurably(m_file, "second");

    EXPECT_EQ(fs::status(m_file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DurableFileTest, ANewFileGetsThePermissionsTheUmaskAllows) {
    // The umask belongs to the whole process, so it is put back before anything is checked. A new
    // file asks for 0666, and 0666 without the bits of 027 leaves 0640.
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

    // Content follows links, so reading "mine" alone would also pass if the text had gone through
    // the link. is_symlink looks at the name itself, and the victim's content rules out a write
    // through it.
    EXPECT_FALSE(fs::is_symlink(m_file));
    EXPECT_EQ(Content(m_file), "mine");
    EXPECT_EQ(Content(victim), "precious");
}

// The old file is written before the limit starts. The limit of 100 then stops the 1000 bytes of
// the shared test partway, and the three bytes of "old" must survive.
INSTANTIATE_TEST_SUITE_P(
    PosixFailures, DurableFileFailureTest,
    testing::Values(FailureCase{
        "FullDisk", [](const TemporaryFolder& folder) { return folder.Write("Progress.dat", "old"); },
        [] { return std::shared_ptr<const void>(std::make_shared<FileSizeLimit>(100)); }}),
    FailureCaseName);

TEST_F(DurableFileTest, ALinkToAFolderDoesNotCountAsTheFolder) {
    fs::create_directory(m_folder / "elsewhere");
    fs::create_directory_symlink(m_folder / "elsewhere", m_folder / "link");
    try {
        // The link leads to a real folder, so a check that follows links would accept it.
        CreateFolderDurably(m_folder / "link");
        ADD_FAILURE() << "the link counted as a folder";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_NE(error.Description().find((m_folder / "link").string()), std::string::npos)
            << error.Description();
    }
}

} // namespace
} // namespace platform::system
