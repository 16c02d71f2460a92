/*
 * Checks durable writing and folder creation against real temporary folders. Each test compares
 * the names left in the folder with those expected, so a stray temporary file fails it just as
 * wrong content does. Errors are expected as core::Error with number 75 and the full path in the
 * description. The failure test gets its cases from the table below it: prepare sets up the
 * folder, and an optional during holds a condition while the write runs.
 */
#include "DurableFileTest.h"

#include "core/Error.h"
#include "platform/system/DurableFile.h"

#include <chrono>

namespace platform::system {
namespace {

namespace fs = std::filesystem;

TEST_F(DurableFileTest, ReplacesTheContentAndLeavesNothingElse) {
    // Longer than the second content, so that a write over the old bytes in place would leave a
    // tail behind and be noticed.
    WriteFileDurably(m_file, "first, and longer");

    WriteFileDurably(m_file, "second");

    EXPECT_EQ(Content(m_file), "second");
    EXPECT_EQ(Names(m_folder.Path()), std::vector<std::string>{"notes.txt"});
}

// Whatever goes wrong, the file is as it was, nothing else is left in the folder, and the error names the
// file.
TEST_P(DurableFileFailureTest, LeavesTheFolderAsItWasAndNamesTheFile) {
    const TemporaryFolder folder;
    const fs::path file = GetParam().prepare(folder);
    // Taken after prepare, so that what the case itself puts into the folder counts as the state
    // to be kept.
    const std::vector<std::string> before = Names(folder.Path());
    // Neither case below has a regular file at this path, so for them the list of names is what
    // shows that nothing changed.
    const std::string content = fs::is_regular_file(file) ? Content(file) : "";

    try {
        // What during returns lives until the end of the try block, so its condition covers the
        // write and is lifted before the folder is checked. Cases without one pass an empty
        // function and get null.
        const auto during = GetParam().during ? GetParam().during() : nullptr;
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

INSTANTIATE_TEST_SUITE_P(Failures, DurableFileFailureTest,
                         testing::Values(FailureCase{"FolderInPlaceOfTheFile",
                                                     [](const TemporaryFolder& folder) {
                                                         // A file cannot be renamed over a folder, so the
                                                         // write has to fail although the parent folder is in
                                                         // order.
                                                         fs::create_directory(folder / "Progress.dat");
                                                         return folder / "Progress.dat";
                                                     },
                                                     {}},
                                         FailureCase{"MissingFolder",
                                                     [](const TemporaryFolder& folder) {
                                                         return folder / "gone" / "Progress.dat";
                                                     },
                                                     {}}),
                         FailureCaseName);

// A writer killed between its write and its rename leaves its temporary; the next writer of that file
// removes it, and only what is stale and of that file's own kind.
TEST_F(DurableFileTest, TheNextWriterRemovesTheTemporariesADeadWriterLeftOfItsFile) {
    // Writes a file and moves its modification time back by age. A negative age puts the time in
    // the future.
    const auto aged = [&](const char* name, std::filesystem::file_time_type::duration age) {
        const fs::path file = m_folder.Write(name, "partial");
        fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    };
    using std::chrono::hours;
    aged("notes.txt.tmp-a1b2c3d4", hours(2));
    aged("notes.txt.tmp-zzzzzzzz", hours(30 * 24));
    aged("notes.txt.tmp-0000", hours(2));
    aged("notes.txt.tmp-ABCDEFGH", hours(2));
    aged("other.txt.tmp-a1b2c3d4", hours(2));
    fs::create_directory(m_folder / "notes.txt.tmp-folder00");
    // A writer at work now, in another program.
    aged("notes.txt.tmp-working1", -hours(1));

    // Only the first two temporaries go: they belong to notes.txt, are hours or days old and end
    // in eight lower-case letters or digits. The others stay, each for one reason: "0000" is too
    // short, "ABCDEFGH" has capitals, "other.txt" is another file, "folder00" is a folder and
    // "working1" is not old.
    WriteFileDurably(m_file, "whole");

    EXPECT_EQ(Content(m_file), "whole");
    EXPECT_EQ(Names(m_folder.Path()),
              (std::vector<std::string>{"notes.txt", "notes.txt.tmp-0000", "notes.txt.tmp-ABCDEFGH",
                                        "notes.txt.tmp-folder00", "notes.txt.tmp-working1",
                                        "other.txt.tmp-a1b2c3d4"}));
}

TEST_F(DurableFileTest, AFolderIsMadeOnceAndNothingElseAtItsNameCountsAsIt) {
    // True means that this call made the folder, false that it was there already; neither is an
    // error.
    EXPECT_TRUE(CreateFolderDurably(m_folder / "Anna"));
    EXPECT_TRUE(fs::is_directory(m_folder / "Anna"));
    EXPECT_FALSE(CreateFolderDurably(m_folder / "Anna")) << "a folder that exists is not made again";

    m_folder.Write("file", "x");
    // The first name is taken by a regular file; the second lacks its parent, which is not made
    // along the way. Both must throw, so a return of either true or false reaches ADD_FAILURE.
    for (const char* name : {"file", "missing/Anna"}) {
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
