/*
 * Tries to open a folder as a progress file and checks that both modes raise the same core::Error,
 * with its number and its full text.
 */
#include "host/course_tree/ProgressFile.h"

#include "core/Error.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace host::test {
namespace {

namespace fs = std::filesystem;

TEST(ProgressFileTest, AFolderInPlaceOfTheFileIsNamedInPlainWordsInEitherMode) {
    const fs::path folder = fs::temp_directory_path() / "course_tree_progress_file_folder" / "Progress.dat";
    fs::remove_all(folder.parent_path());
    // The folder itself bears the name Progress.dat, so the path exists but is no file.
    fs::create_directories(folder);
    for (const ProgressFile::Mode mode : {ProgressFile::Mode::Read, ProgressFile::Mode::ReadWrite}) {
        try {
            const ProgressFile file(folder, mode);
            // Reached only when the constructor does not throw.
            ADD_FAILURE() << "opened a folder";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 75);
            EXPECT_EQ(error.Description(), "Path/File access error: cannot read " + folder.string() +
                                               ": it is a folder, not a file");
        }
    }
    fs::remove_all(folder.parent_path());
}

} // namespace
} // namespace host::test
