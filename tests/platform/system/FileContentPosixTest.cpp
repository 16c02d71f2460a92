// Links, pipes and paths below a file, which only a POSIX file system has among a folder's names.

#include "core/Error.h"
#include "platform/system/FileContent.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace platform::system {
namespace {

namespace fs = std::filesystem;

TEST(FileContentTest, ALinkIsReadAsTheFileItNames) {
    const TemporaryFolder folder;
    // The length is given because a string built from the literal alone would end at the zero byte
    // and hold just "one".
    const fs::path file = folder.Write("notes.txt", std::string("one\0two", 7));
    fs::create_symlink(file, folder / "link");

    EXPECT_EQ(ReadFileContent(folder / "link"), std::string("one\0two", 7));
}

TEST(FileContentTest, APipeOrAPathBelowAFileIsNamedInPlainWords) {
    const TemporaryFolder folder;
    // Opening a pipe for reading normally waits for a writer, and none comes here. A reader that
    // did not recognise the pipe would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pipe", "it is a device or a pipe, not a file"},
        {"notes.txt/inside", "Not a directory"},
    };
    // The file must exist before the loop. Without it, "notes.txt/inside" would be a missing path
    // and not one that runs through a file.
    folder.Write("notes.txt", "x");
    for (const auto& c : cases) {
        const fs::path path = folder / c.name;
        try {
            ReadFileContent(path);
            ADD_FAILURE() << c.name;
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 75);
            EXPECT_EQ(error.Description(),
                      "Path/File access error: cannot read " + path.string() + ": " + c.reason);
        }
    }
}

} // namespace
} // namespace platform::system
