/*
 * Checks how the installed folders are derived from the program's own folder and how a file is
 * looked up among them. The layout is built from the bin folder of a temporary prefix, and the
 * expected paths come from the same relative steps in InstallSteps.h, so the test follows a change
 * of those steps.
 */
#include "platform/system/InstallLayout.h"

#include "platform/system/InstallSteps.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace platform::system {
namespace {

// An installed tree under a temporary prefix, laid out as the install rules lay it out.
class InstallLayoutTest : public ::testing::Test {
protected:
    std::filesystem::path Bin() const { return m_prefix / "bin"; }
    // lexically_normal resolves the steps in the text alone, so the folders need not exist: a step
    // such as ../lib from prefix/bin gives prefix/lib.
    std::filesystem::path Libraries() const { return (Bin() / kProgramToLibraries).lexically_normal(); }

    TemporaryFolder m_prefix;
};

TEST_F(InstallLayoutTest, FoldersFollowTheInstallLayoutUnderAnyPrefix) {
    const InstallLayout layout(Bin());

    EXPECT_EQ(layout.LibraryFolder(), Libraries());
    EXPECT_EQ(layout.PrivateFolder(), Libraries() / "coursehost");
    EXPECT_EQ(layout.ComponentsFolder(), Libraries() / "coursehost" / "components");
    EXPECT_EQ(layout.DemoCourseFolder(), (Bin() / kProgramToData).lexically_normal() / "coursehost" / "demo");
    // A component finds the same tree from its own folder.
    EXPECT_EQ(InstallLayout::OfComponentsFolder(layout.ComponentsFolder()).ProgramFolder(), Bin());
    EXPECT_EQ(layout.LibraryFolder().string().find(".."), std::string::npos);
}

TEST_F(InstallLayoutTest, AFileBesideTheProgramWinsOverTheInstalledOne) {
    const InstallLayout layout(Bin());
    const auto installed = m_prefix.Write("lib/part.txt", "installed");

    EXPECT_EQ(layout.Find("part.txt", installed.parent_path()), installed);
    // Nothing has been written beside the program yet. A file found in neither place still gives a
    // path, so the caller must not take the result as proof that the file exists.
    EXPECT_EQ(layout.Find("other.txt", installed.parent_path()), Bin() / "other.txt")
        << "found nowhere: named beside the program";
    // Written only now, because from here on this copy hides the installed one that the first
    // lookup had to find.
    const auto beside = m_prefix.Write("bin/part.txt", "beside");
    EXPECT_EQ(layout.Find("part.txt", installed.parent_path()), beside);
}

} // namespace
} // namespace platform::system
