/*
 * Checks the three outcomes of reading a whole file: its bytes, cut at an optional limit; no value
 * for a missing file; and a core::Error for a folder.
 */
#include "platform/system/FileContent.h"

#include "core/Error.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace platform::system {
namespace {

namespace fs = std::filesystem;

TEST(FileContentTest, ReadsAFileUpToTheLimitAndNothingForAMissingOne) {
    const TemporaryFolder folder;
    const fs::path file = folder.Write("notes.txt", std::string("one\0two", 7));

    EXPECT_EQ(ReadFileContent(file), std::string("one\0two", 7));
    // A file longer than the limit is not an error: the first three of its seven bytes come back.
    EXPECT_EQ(ReadFileContent(file, 3), "one");
    // A missing file gives nullopt, which a caller can tell from the empty string of an empty
    // file.
    EXPECT_EQ(ReadFileContent(folder / "missing"), std::nullopt);
}

TEST(FileContentTest, AFolderIsNamedInPlainWords) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "folder");
    try {
        ReadFileContent(folder / "folder");
        ADD_FAILURE() << "read a folder";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_EQ(error.Description(), "Path/File access error: cannot read " + (folder / "folder").string() +
                                           ": it is a folder, not a file");
    }
}

} // namespace
} // namespace platform::system
