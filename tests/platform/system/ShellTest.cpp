/*
 * Checks that opening a document hands its path to the opener program as a single absolute
 * argument, and that an opener that cannot start or an empty name yields false. The fixture points
 * COURSEHOST_OPENER at a small shell script that writes its argument count and then each argument
 * to a record file. The tests wait for that file and compare its whole text.
 */
#include "platform/system/Shell.h"

#include "tests/support/AwaitedFile.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using platform::system::ShellOpen;

namespace {

class ShellTest : public testing::Test {
protected:
    void SetUp() override {
        // The script writes under a ".part" name and renames at the end, so a waiting test finds
        // either no record or a complete one.
        std::ofstream(m_opener) << "#!/bin/sh\n"
                                   "printf '%s\\n' \"$#\" \"$@\" > \"$COURSEHOST_TEST_RECORD.part\"\n"
                                   "mv \"$COURSEHOST_TEST_RECORD.part\" \"$COURSEHOST_TEST_RECORD\"\n";
        std::filesystem::permissions(m_opener, std::filesystem::perms::owner_all);
    }

    TemporaryFolder m_folder;
    // Members are initialized in the order they are declared: the folder must come before the
    // paths, and the paths before the variables that publish them.
    std::filesystem::path m_opener = m_folder / "opener.sh";
    std::filesystem::path m_record = m_folder / "record.txt";
    EnvironmentVariable m_openerVariable{"COURSEHOST_OPENER", m_opener.string()};
    EnvironmentVariable m_recordVariable{"COURSEHOST_TEST_RECORD", m_record.string()};
};

TEST_F(ShellTest, ADocumentNameThatLooksLikeACommandIsOneArgument) {
    const auto document = m_folder / "a; rm -rf x";
    std::filesystem::create_directory(m_folder / "x");
    ASSERT_TRUE(ShellOpen(document));
    EXPECT_EQ(AwaitFile(m_record), "1\n" + document.string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(m_folder / "x"));
}

// A relative name is made absolute, so a document called "-h" cannot be taken for an option of the opener.
TEST_F(ShellTest, ARelativeDocumentIsPassedAsAnAbsolutePath) {
    ASSERT_TRUE(ShellOpen("--help"));
    EXPECT_EQ(AwaitFile(m_record), "1\n" + (std::filesystem::current_path() / "--help").string() + "\n");
}

TEST_F(ShellTest, AnOpenerThatCannotBeStartedIsAFailure) {
    const EnvironmentVariable missing("COURSEHOST_OPENER", (m_folder / "no-such-opener").string());
    EXPECT_FALSE(ShellOpen(m_folder / "manual.pdf"));
}

TEST_F(ShellTest, AnEmptyNameIsAFailure) {
    EXPECT_FALSE(ShellOpen(""));
}

} // namespace
