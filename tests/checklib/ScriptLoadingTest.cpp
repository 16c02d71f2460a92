/*
 * Feeds scripts to the loader and reads them back through the query exports. The table test
 * compares the load result, the error record and the full content of both sections with what each
 * script should give, including the items kept after a failed load. The tests after it cover
 * unreadable files, replacing a script, queries out of range, the memory layout of returned texts
 * and paths with accented letters. An item of section 0 has four lines, one of section 1 has
 * three.
 */
#include "CheckLibraryFixture.h"

#include <array>
#include <cstring>
#include <vector>

namespace checklib {
namespace {

using Lines = std::vector<std::string>;

struct LoadCase {
    std::string name;
    std::string script;
    bool loads;
    ErrorRecord error;
    // Each section is a list of items and each item a list of lines. A script that fails to load
    // can still have entries here: the items completed before the fault.
    std::vector<Lines> section0;
    std::vector<Lines> section1;
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr ErrorRecord kCleared{CHK_OK, -1, -1};

// A component has a class id as its second line; the program file below has none, so its
// requirement comes second.
const Lines kComponent{"a.ocx", "{A}", ">=1.0.0.0", "$shared$a"};
const Lines kProgram{"b.dll", "1.0.0.0", "$shared$"};

class ScriptLoadingTest : public CheckLibraryFixture, public ::testing::WithParamInterface<LoadCase> {
protected:
    // Reads as many items and lines as the library itself reports, so a wrong count shows up as a
    // difference just as a wrong text does.
    std::vector<Lines> Section(int32_t section) const {
        std::vector<Lines> items;
        for (int32_t item = 0; item < Exports().GetSectionNumItems(section); ++item) {
            Lines lines;
            for (int32_t line = 0; line < Exports().GetSectionItemNumLines(section); ++line) {
                lines.push_back(Line(section, item, line));
            }
            items.push_back(lines);
        }
        return items;
    }
};

TEST_P(ScriptLoadingTest, KeepsTheItemsAndReportsTheOutcome) {
    const auto& c = GetParam();
    EXPECT_EQ(Load(c.script), c.loads);
    EXPECT_EQ(LastError(), c.error);
    EXPECT_EQ(Section(0), c.section0);
    EXPECT_EQ(Section(1), c.section1);
}

// Section 0 ends at a line "[1]" and section 1 at "[2]"; other bracketed lines are content. In
// SectionOneBeforeZeroRunsOverIt eight lines follow "[1]": two full items of three, the second
// starting with "[0]", and two lines left over, so item 2 is at fault. Section 0 is still found at
// its own header. A header needs at least one item, so "[1]" alone fails at item 0. In
// BadSectionZeroLeavesSectionOneEmpty "extra" starts an incomplete item 1, and section 1 is then
// not filled.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptLoadingTest,
    ::testing::Values(
        LoadCase{"EmptyFile", "", true, kCleared, {}, {}},
        LoadCase{"OnlyCommentsAndBlanks", "# one\n\n   \t\n  # two [0]\n", true, kCleared, {}, {}},
        LoadCase{"Typical",
                 "# components\n[0]\na.ocx\n{A}\n>=1.0.0.0\n$shared$a\n[1]\nb.dll\n1.0.0.0\n$shared$\n",
                 true,
                 kCleared,
                 {kComponent},
                 {kProgram}},
        LoadCase{
            "CarriageReturnsAndWhiteSpaceTrimmed",
            "[0]\r\n  a.ocx \r\n\t{A}\v\r\n>=1.0.0.0\f\r\n $shared$a\r\n[1]\r\nb.dll\r\n1.0.0.0\r\n$shared$",
            true,
            kCleared,
            {kComponent},
            {kProgram}},
        LoadCase{"IndentedHeadersAndComments",
                 "   [0]\n  # comment\na.ocx\n{A}\n\n   #between the lines of an "
                 "item\n>=1.0.0.0\n$shared$a\n\t[1]\n"
                 "b.dll\n1.0.0.0\n$shared$\n",
                 true,
                 kCleared,
                 {kComponent},
                 {kProgram}},
        LoadCase{"NumberSignInsideALineIsText",
                 "[1]\nb#1.dll\n1.0 # two\n$shared$#\n",
                 true,
                 kCleared,
                 {},
                 {{"b#1.dll", "1.0 # two", "$shared$#"}}},
        LoadCase{"HeaderWithSpacesInsideIsNoHeader",
                 "[ 0 ]\na.ocx\n{A}\n>=1.0.0.0\n$shared$a\n",
                 true,
                 kCleared,
                 {},
                 {}},
        LoadCase{"HeaderFollowedDirectlyByTheNext",
                 "[0]\n[1]\nb.dll\n1.0.0.0\n$shared$\n",
                 false,
                 {CHK_BAD_SCRIPT_ITEM, 0, 0},
                 {},
                 {}},
        LoadCase{"HeaderAtTheEnd", "[1]\n", false, {CHK_BAD_SCRIPT_ITEM, 1, 0}, {}, {}},
        LoadCase{"ShortLastItemKeepsTheItemsBefore",
                 "[1]\nb.dll\n1.0.0.0\n$shared$\nc.dll\n",
                 false,
                 {CHK_BAD_SCRIPT_ITEM, 1, 1},
                 {},
                 {kProgram}},
        LoadCase{"BadSectionZeroLeavesSectionOneEmpty",
                 "[0]\na.ocx\n{A}\n>=1.0.0.0\n$shared$a\nextra\n[1]\nb.dll\n1.0.0.0\n$shared$\n",
                 false,
                 {CHK_BAD_SCRIPT_ITEM, 0, 1},
                 {kComponent},
                 {}},
        LoadCase{"OtherBracketedLinesAreContent",
                 "[0]\n[2]\n[0]\nx\ny\n",
                 true,
                 kCleared,
                 {{"[2]", "[0]", "x", "y"}},
                 {}},
        LoadCase{"SectionOneEndsAtTwo",
                 "[1]\nb.dll\n1.0.0.0\n$shared$\n[2]\nignored\n",
                 true,
                 kCleared,
                 {},
                 {kProgram}},
        LoadCase{"SectionOneBeforeZeroRunsOverIt",
                 "[1]\nb.dll\n1.0.0.0\n$shared$\n[0]\na.ocx\n{A}\n>=1.0.0.0\n$shared$a\n",
                 false,
                 {CHK_BAD_SCRIPT_ITEM, 1, 2},
                 {kComponent},
                 {kProgram, {"[0]", "a.ocx", "{A}"}}},
        LoadCase{"LinesBeforeTheHeaderBelongToNoSection",
                 "stray\n[1]\nb.dll\n1.0.0.0\n$shared$\n",
                 true,
                 kCleared,
                 {},
                 {kProgram}}),
    [](const auto& info) { return info.param.name; });

class ScriptFileTest : public CheckLibraryFixture {};

TEST_F(ScriptFileTest, AFileThatCannotBeReadKeepsTheScriptLoadedBefore) {
    ASSERT_TRUE(Load("[1]\nb.dll\n1.0.0.0\n$shared$\n"));
    // The second path is the folder itself: it exists but cannot be read as a script. No section
    // is involved in either failure, so the record holds -1 twice.
    for (const auto& path : {Folder() / "missing.chk", Folder()}) {
        EXPECT_EQ(Exports().LoadScriptFile(path.string().c_str()), 0);
        EXPECT_EQ(LastError(), (ErrorRecord{CHK_NO_SCRIPT, -1, -1}));
        EXPECT_EQ(Exports().GetSectionNumItems(1), 1);
        EXPECT_EQ(Line(1, 0, 0), "b.dll");
    }
}

// The second script has no section 0, so a.ocx must be gone and not left over from the first.
TEST_F(ScriptFileTest, ASecondScriptReplacesAllItems) {
    ASSERT_TRUE(Load("[0]\na.ocx\n{A}\n1\n$a$\n[1]\nb.dll\n1\n$b$\nc.dll\n1\n$c$\n"));
    ASSERT_TRUE(Load("[1]\nd.dll\n2\n$d$\n"));
    EXPECT_EQ(Exports().GetSectionNumItems(0), 0);
    EXPECT_EQ(Exports().GetSectionNumItems(1), 1);
    EXPECT_EQ(Line(1, 0, 0), "d.dll");
}

TEST_F(ScriptFileTest, BothSectionsAreEmptyBeforeAnyScript) {
    // The number of sections is fixed at 2 and does not depend on a loaded script.
    EXPECT_EQ(Exports().GetNumSections(), 2);
    EXPECT_EQ(Exports().GetSectionNumItems(0), 0);
    EXPECT_EQ(Exports().GetSectionNumItems(1), 0);
    EXPECT_EQ(LastError(), kCleared);
}

TEST_F(ScriptFileTest, QueriesOutOfRangeGiveZeroOrTheEmptyText) {
    ASSERT_TRUE(Load("[0]\na.ocx\n{A}\n1\n$a$\n[1]\nb.dll\n1\n$b$\n"));
    EXPECT_EQ(Exports().GetNumSections(), 2);
    const std::vector<std::pair<int32_t, int32_t>> linesPerItem{{0, 4}, {1, 3}, {2, 0}, {-1, 0}};
    for (const auto& [section, lines] : linesPerItem) {
        EXPECT_EQ(Exports().GetSectionItemNumLines(section), lines) << section;
    }
    EXPECT_EQ(Exports().GetSectionNumItems(2), 0);
    EXPECT_EQ(Exports().GetSectionNumItems(-1), 0);
    const std::vector<std::array<int32_t, 3>> outside{{0, 0, 4},  {1, 0, 3}, {0, 0, -1}, {0, 1, 0},
                                                      {0, -1, 0}, {2, 0, 0}, {-1, 0, 0}, {1, 1, 0}};
    for (const auto& [section, item, line] : outside) {
        EXPECT_EQ(Line(section, item, line), "") << section << "," << item << "," << line;
    }
    EXPECT_EQ(Line(0, 0, 3), "$a$");
    EXPECT_EQ(Line(1, 0, 2), "$b$");
}

TEST_F(ScriptFileTest, ReturnedLinesCarryTheirByteLengthBeforeTheText) {
    ASSERT_TRUE(Load("[1]\nb\xE9t\xE9.dll\n1.0\n$shared$\n"));
    for (const auto& [line, expected] : std::vector<std::pair<int32_t, std::string>>{
             {0, "b\xE9t\xE9.dll"}, {1, "1.0"}, {2, "$shared$"}, {3, ""}}) {
        char* text = Exports().GetSectionItemLine(1, 0, line);
        ASSERT_NE(text, nullptr);
        uint32_t length = 0;
        // Copied byte by byte, since a char pointer may not simply be read as a uint32_t.
        std::memcpy(&length, text - sizeof length, sizeof length);
        EXPECT_EQ(length, expected.size());
        EXPECT_EQ(std::string(text, length), expected);
        EXPECT_EQ(text[length], '\0');
        Exports().OVFreeString(text);
    }
    // Freeing null has to be harmless.
    Exports().OVFreeString(nullptr);
}

TEST_F(ScriptFileTest, PathsInTheSystemCodePageNameTheFilesOnDisk) {
    // Code page 1252 text: "\xE9" is the letter that UTF-8 file names write as "\xC3\xA9".
    WriteVersioned(u8"caf\u00E9/b\u00E9t\u00E9.so", {1, 0, 0, 0});
    // The file name is given in Unicode, but the script's content holds code page bytes, so the
    // library has to convert the folder and file name before it can find them.
    WriteFile(u8"scripts/\u00E9t\u00E9.chk", "[1]\nb\xE9t\xE9.so\n1.0\n$here$caf\xE9\n");
    SetVar("here", Folder().string());
    // The script's own path goes in as code page bytes too, so loading depends on the same
    // conversion.
    const auto script = Folder().string() + "/scripts/\xE9t\xE9.chk";
    ASSERT_EQ(Exports().LoadScriptFile(script.c_str()), 1);
    // The line comes back with the bytes of the script, unconverted.
    EXPECT_EQ(Line(1, 0, 0), "b\xE9t\xE9.so");
    EXPECT_EQ(Exports().ProcessScript(0), 1);
    EXPECT_EQ(LastError(), kCleared);
}

} // namespace
} // namespace checklib
