/*
 * Checks that constructing a ProgressFile on a folder throws core::Error number 75 with a message
 * naming the folder, in read and in read-write mode alike.
 */
#include "host/course_tree/ProgressFile.h"

#include "core/Error.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace host::test {
namespace {

namespace fs = std::filesystem;

TEST(ProgressFileTest, AFolderInPlaceOfTheFileIsNamedInPlainWordsInEitherMode) {
    const TemporaryFolder temporary;
    const fs::path folder = temporary / "Progress.dat";
    fs::create_directories(folder);
    for (const ProgressFile::Mode mode : {ProgressFile::Mode::Read, ProgressFile::Mode::ReadWrite}) {
        try {
            const ProgressFile file(folder, mode);
            // Reached only if the constructor does not throw; without it such a run would pass
            // with no expectation checked.
            ADD_FAILURE() << "opened a folder";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 75);
            EXPECT_EQ(error.Description(), "Path/File access error: cannot read " + folder.string() +
                                               ": it is a folder, not a file");
        }
    }
}

} // namespace
} // namespace host::test
