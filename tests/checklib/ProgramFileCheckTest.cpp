/*
 * Follows one program file item through its check: the search path is resolved, the file looked
 * up, its version read and then compared with the requirement. The tests write stamped files into
 * the fixture's folder, build a script around them, load it and process single items of section 1.
 * Two tables cover the requirement syntax and the search path syntax. Separate tests cover files
 * without a version, the fixing flag and the limit on path length.
 */
#include "CheckLibraryFixture.h"

#include <string>
#include <vector>

namespace checklib {
namespace {

using platform::system::FileVersion;

constexpr ErrorRecord kPassed{CHK_OK, -1, -1};

// One program file item: its file name, requirement and search path.
std::string ProgramScript(std::string_view file, std::string_view requirement, std::string_view path) {
    // The header "[1]\n" is exactly four characters long. The path length test cuts off that many
    // to append a second item under the same header, so both must change together.
    return "[1]\n" + std::string(file) + "\n" + std::string(requirement) + "\n" + std::string(path) + "\n";
}

struct VersionCase {
    // Goes into the script unchanged, operator and white space included, so the library does all
    // the parsing.
    std::string requirement;
    FileVersion file;
    bool passes;
};

// Shows the requirement and the file version in failure messages, since the test names hold only a
// row number.
void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << "'" << c.requirement << "' against " << c.file.major << "." << c.file.minor << "." << c.file.build
         << "." << c.file.revision;
}

class VersionRequirementTest : public CheckLibraryFixture,
                               public ::testing::WithParamInterface<VersionCase> {};

// The file exists in the one folder searched, so the comparison alone decides the outcome, and a
// mismatch has to give CHK_WRONG_VERSION.
TEST_P(VersionRequirementTest, ComparesTheFileVersionWithTheRequirement) {
    const auto& c = GetParam();
    WriteVersioned("files/v.so", c.file);
    ASSERT_TRUE(Load(ProgramScript("v.so", c.requirement, (Folder() / "files").string())));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), c.passes ? 1 : 0);
    EXPECT_EQ(LastError(), (c.passes ? kPassed : ErrorRecord{CHK_WRONG_VERSION, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Requirements, VersionRequirementTest,
    ::testing::Values(
        VersionCase{">1.2.3.4", {1, 2, 3, 4}, false}, VersionCase{">1.2.3.4", {1, 2, 3, 5}, true},
        VersionCase{"> 1.2.3.4", {1, 2, 3, 4}, false}, VersionCase{"=1.2.3.4", {1, 2, 3, 5}, false},
        VersionCase{"=1.2.3.4", {1, 2, 3, 3}, false}, VersionCase{"=1.2.3.4", {1, 2, 3, 4}, true},
        VersionCase{"1.2.3.4", {1, 2, 3, 4}, true}, VersionCase{"1.2.3.4", {1, 3, 0, 0}, true},
        VersionCase{"1.2.3.4", {1, 2, 3, 3}, false}, VersionCase{">=1.2.3.4", {1, 2, 3, 3}, false},
        VersionCase{">= 1.2.3.4", {2, 0, 0, 0}, true}, VersionCase{"==1.2.3.4", {1, 2, 3, 5}, true},
        VersionCase{"<1.2.3.4", {9, 0, 0, 0}, true}, VersionCase{"<1.2.3.4", {1, 0, 0, 0}, false},
        // Each part is read only when the dot after it exists.
        VersionCase{"=2.9", {2, 0, 0, 0}, true}, VersionCase{"=2.9", {2, 9, 0, 0}, false},
        VersionCase{"=1.2.3", {1, 2, 0, 0}, true}, VersionCase{"=7", {0, 0, 0, 1}, false},
        VersionCase{"7", {0, 0, 0, 1}, true}, VersionCase{"=1.2.3.4.5", {1, 2, 3, 4}, true},
        VersionCase{"any version", {0, 0, 0, 1}, true}, VersionCase{"=1. 2.\t3. 4", {1, 2, 3, 4}, true},
        VersionCase{"=1.2a.3.x", {1, 2, 3, 0}, true}, VersionCase{"=1.-2.3.4", {1, 0, 3, 4}, true},
        // Only the low 16 bits of a part count.
        VersionCase{"=65537.0.0.65536", {1, 0, 0, 0}, true},
        // Words compare unsigned, the most significant first.
        VersionCase{"32768.0.0.0", {65535, 0, 0, 0}, true},
        VersionCase{"1.0.65535.65535", {1, 1, 0, 0}, true},
        VersionCase{"1.1.0.0", {1, 0, 65535, 65535}, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct SearchCase {
    std::string name;
    std::string searchPath;
    // Also decides the expected return value: 1 when it equals kPassed, otherwise 0.
    ErrorRecord error;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

// The file lies in the folder "found" only; "empty" exists but does not hold it.
class SearchPathTest : public CheckLibraryFixture, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchPathTest, FindsTheFileOnItsSearchPath) {
    const auto& c = GetParam();
    WriteVersioned("found/f.so", {1, 0, 0, 0});
    std::filesystem::create_directories(Folder() / "empty");
    SetVar("root", Folder().string());
    // The value holds a reference itself, so $indirect$ resolves only if the text put in is
    // expanded again.
    SetVar("indirect", "$root$found");
    ASSERT_TRUE(Load(ProgramScript("f.so", "1.0", c.searchPath)));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), c.error == kPassed ? 1 : 0);
    EXPECT_EQ(LastError(), c.error);
}

// An empty entry ends the search: in "$root$empty||$root$found" the second folder is never tried,
// although the file lies there. An undefined variable is reported as such and not as a missing
// file. Variable names are case-sensitive, so $Root$ is undefined while $root$ is set. A single
// dollar sign without a partner is plain text and raises no error.
INSTANTIATE_TEST_SUITE_P(
    Paths, SearchPathTest,
    ::testing::Values(
        SearchCase{"SecondFolder", "$root$empty|$root$found", kPassed},
        SearchCase{"WhiteSpaceAroundFolders", "$root$empty  |  $root$found  ", kPassed},
        SearchCase{"TrailingSeparator", "$root$found/", kPassed},
        SearchCase{"ValueHoldsAReference", "$indirect$", kPassed},
        SearchCase{"TwoBarsEndTheSearch", "$root$empty||$root$found", {CHK_FILE_NOT_FOUND, 1, 0}},
        SearchCase{"LeadingBarEndsTheSearch", "|$root$found", {CHK_FILE_NOT_FOUND, 1, 0}},
        SearchCase{"NotThere", "$root$empty", {CHK_FILE_NOT_FOUND, 1, 0}},
        SearchCase{"UndefinedVariable", "$root$empty|$nowhere$", {CHK_UNDEFINED_VARIABLE, 1, 0}},
        SearchCase{"CapitalisedReference", "$Root$found", {CHK_UNDEFINED_VARIABLE, 1, 0}},
        SearchCase{"UnpairedDollarStays", "$root$found|$", kPassed}),
    [](const auto& info) { return info.param.name; });

class ProgramFileTest : public CheckLibraryFixture {};

TEST_F(ProgramFileTest, AFileWithoutVersionFailsBeforeTheRequirementIsRead) {
    WriteFile("files/text.so", "no version here");
    WriteVersioned("files/zero.so", {0, 0, 0, 0});
    ASSERT_TRUE(Load("[1]\ntext.so\n>99.0.0.0\n" + (Folder() / "files").string() + "\nzero.so\nnonsense\n" +
                     (Folder() / "files").string() + "\n"));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_NO_VERSION, 1, 0}));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 1, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_NO_VERSION, 1, 1}));
}

// The same missing file gives its own code with fixing off and CHK_UNFIXABLE with fixing on. The
// script has one item, so item 1 is out of range and ends the same way.
TEST_F(ProgramFileTest, WithFixingAllowedEveryFailureIsUnfixable) {
    ASSERT_TRUE(Load(ProgramScript("missing.so", "1.0", Folder().string())));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_FILE_NOT_FOUND, 1, 0}));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 1), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_UNFIXABLE, 1, 0}));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 1, 1), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_UNFIXABLE, 1, 1}));
}

TEST_F(ProgramFileTest, AFoundPathLongerThan259CharactersCountsAsNotFound) {
    // Folders nested so that folder + separator + file name is exactly 259 and then 260 characters long.
    const std::string fileName = "f.so";
    auto folder = Folder().string();
    // Characters still to add, with 1 kept for the separator before the file name. With a base
    // folder of 40 characters this is 259 - 1 - 4 - 40 = 214: the loop adds 100 and the last
    // folder 114, which makes 254, and "/f.so" brings it to 259.
    auto missing = 259 - 1 - fileName.size() - folder.size();
    // Split into several folders because common file systems limit a single name to 255
    // characters. The last name gets 199 at most.
    for (; missing > 200; missing -= 100) {
        folder += "/" + std::string(99, 'd');
    }
    folder += "/" + std::string(missing - 1, 'd');
    ASSERT_EQ(folder.size() + 1 + fileName.size(), 259u) << "nesting did not reach 259";
    WriteVersioned(std::filesystem::path(folder) / fileName, {1, 0, 0, 0});
    // Replaces the last character by two, which gives a sibling folder one character longer and a
    // full path of 260.
    const auto longer = folder.substr(0, folder.size() - 1) + "dd";
    WriteVersioned(std::filesystem::path(longer) / fileName, {1, 0, 0, 0});
    ASSERT_TRUE(
        Load(ProgramScript(fileName, "1.0", folder) + ProgramScript(fileName, "1.0", longer).substr(4)));
    // Both files carry the same version and requirement, so only the length of the path can make
    // the results differ.
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 1);
    EXPECT_EQ(Exports().ProcessSectionItem(1, 1, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_FILE_NOT_FOUND, 1, 1}));
}

} // namespace
} // namespace checklib
