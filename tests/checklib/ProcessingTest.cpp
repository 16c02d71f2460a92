/*
 * Processes a loaded script as a whole, by section or by single item, and checks two results after
 * each step: the 1 or 0 that the call returns, and the error record with its code, section and
 * item. SetUp loads one script with a passing item and two different failures, so the record shows
 * exactly where a run stopped. Tests that need other content load a script of their own, which
 * replaces that one. The last test pins down which exports clear the record and which leave it
 * alone.
 */
#include "CheckLibraryFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace checklib {
namespace {

// Section and item are -1 here because 0 is a valid number for both.
constexpr ErrorRecord kPassed{CHK_OK, -1, -1};

// Section 1 holds a good file, a missing one and one behind an undefined variable; section 0 is empty.
class ProcessingTest : public CheckLibraryFixture {
public:
    // Each item takes three lines, so good.so is item 0, missing.so item 1 and x.so item 2 of
    // section 1. The expected records below rely on this order.
    void SetUp() override {
        CheckLibraryFixture::SetUp();
        WriteVersioned("files/good.so", {1, 0, 0, 0});
        SetVar("root", Folder().string());
        // A failed assertion in SetUp makes GoogleTest skip the test body, so no test runs against
        // a script that did not load.
        ASSERT_TRUE(
            Load("[1]\ngood.so\n1.0\n$root$files\nmissing.so\n1.0\n$root$files\nx.so\n1.0\n$nowhere$\n"));
    }
};

// The call is stored as a function because ProcessSection and ProcessSectionItem take different
// numbers of arguments.
struct IndexCase {
    std::string name;
    std::function<int32_t(const CheckExports&)> call;
    ErrorRecord error;
};

// GoogleTest finds this by argument type and prints the name in its messages instead of the raw
// bytes.
void PrintTo(const IndexCase& c, std::ostream* out) {
    *out << c.name;
}

class ProcessingIndexTest : public ProcessingTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(ProcessingIndexTest, ReportsNumbersOutsideTheScript) {
    const auto& c = GetParam();
    EXPECT_EQ(c.call(Exports()), 0);
    EXPECT_EQ(LastError(), c.error);
}

// The section number is judged before the item number: (5, 3) reports the bad section and still
// records item 3. ProcessSection names no item, so its record holds -1 there. With fixing on, an
// item number out of range gives CHK_UNFIXABLE instead of CHK_BAD_ITEM_NUMBER, but a bad section
// number keeps its own code.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ProcessingIndexTest,
    ::testing::Values(IndexCase{"SectionTwo",
                                [](const CheckExports& e) { return e.ProcessSection(2, 0); },
                                {CHK_BAD_SECTION_NUMBER, 2, -1}},
                      IndexCase{"NegativeSection",
                                [](const CheckExports& e) { return e.ProcessSection(-1, 1); },
                                {CHK_BAD_SECTION_NUMBER, -1, -1}},
                      IndexCase{"ItemOfSectionFive",
                                [](const CheckExports& e) { return e.ProcessSectionItem(5, 3, 0); },
                                {CHK_BAD_SECTION_NUMBER, 5, 3}},
                      IndexCase{"ComponentPastTheEnd",
                                [](const CheckExports& e) { return e.ProcessSectionItem(0, 0, 0); },
                                {CHK_BAD_ITEM_NUMBER, 0, 0}},
                      IndexCase{"ComponentPastTheEndWithFixing",
                                [](const CheckExports& e) { return e.ProcessSectionItem(0, 0, 1); },
                                {CHK_UNFIXABLE, 0, 0}},
                      IndexCase{"ProgramFilePastTheEnd",
                                [](const CheckExports& e) { return e.ProcessSectionItem(1, 3, 0); },
                                {CHK_BAD_ITEM_NUMBER, 1, 3}},
                      IndexCase{"NegativeProgramFile",
                                [](const CheckExports& e) { return e.ProcessSectionItem(1, -1, 0); },
                                {CHK_BAD_ITEM_NUMBER, 1, -1}},
                      IndexCase{"ProgramFilePastTheEndWithFixing",
                                [](const CheckExports& e) { return e.ProcessSectionItem(1, 3, 1); },
                                {CHK_UNFIXABLE, 1, 3}}),
    [](const auto& info) { return info.param.name; });

// Item 2 fails too, as the last call proves, so a run that went on after item 1 would leave
// CHK_UNDEFINED_VARIABLE with item 2 instead.
TEST_F(ProcessingTest, StopsAtTheFirstFailingItem) {
    EXPECT_EQ(Exports().ProcessScript(0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_FILE_NOT_FOUND, 1, 1}));
    EXPECT_EQ(Exports().ProcessSection(1, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_FILE_NOT_FOUND, 1, 1}));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 2, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_UNDEFINED_VARIABLE, 1, 2}));
}

// Section 0 comes first. Had section 1 been processed as well, the record would be
// CHK_FILE_NOT_FOUND at 1, 0.
TEST_F(ProcessingTest, AFailingComponentKeepsTheProgramFilesUnchecked) {
    ASSERT_TRUE(Load("[0]\nc.so\n{NOT-REGISTERED}\n1.0\n$root$\n[1]\nmissing.so\n1.0\n$root$\n"));
    EXPECT_EQ(Exports().ProcessScript(0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_NOT_REGISTERED, 0, 0}));
}

TEST_F(ProcessingTest, PassingRunsLeaveTheErrorCleared) {
    ASSERT_TRUE(Load("# nothing to check\n"));
    EXPECT_EQ(Exports().ProcessScript(1), 1);
    EXPECT_EQ(LastError(), kPassed);
    ASSERT_TRUE(Load("[1]\ngood.so\n1.0\n$root$files\n"));
    // The script just loaded has no section 0, and an empty section passes.
    EXPECT_EQ(Exports().ProcessSection(0, 0), 1);
    EXPECT_EQ(Exports().ProcessSection(1, 0), 1);
    EXPECT_EQ(Exports().ProcessScript(0), 1);
    EXPECT_EQ(LastError(), kPassed);
}

TEST_F(ProcessingTest, OnlyLoadingAndProcessingClearTheLastError) {
    const std::string script = "[1]\ngood.so\n1.0\n$root$files\n";
    ASSERT_TRUE(Load(script));
    // ASSERT_EQ returns from the function around it, so here it leaves only the lambda and the
    // test goes on.
    const auto fail = [&] { ASSERT_EQ(Exports().ProcessSectionItem(1, 7, 0), 0); };
    const ErrorRecord failure{CHK_BAD_ITEM_NUMBER, 1, 7};
    const std::vector<std::pair<std::string, std::function<void()>>> keeping{
        {"GetNumSections", [&] { Exports().GetNumSections(); }},
        {"GetSectionNumItems", [&] { Exports().GetSectionNumItems(1); }},
        {"GetSectionItemNumLines", [&] { Exports().GetSectionItemNumLines(1); }},
        {"GetSectionItemLine", [&] { Line(1, 0, 0); }},
        {"SetPathVar", [&] { SetVar("other", "/x"); }},
        {"OVGetLastError", [&] { LastError(); }},
    };
    // One failure has to survive the whole list, so it is set once, before the loop.
    fail();
    for (const auto& [name, call] : keeping) {
        call();
        EXPECT_EQ(LastError(), failure) << name;
    }
    const std::vector<std::pair<std::string, std::function<int32_t()>>> clearing{
        {"ProcessScript", [&] { return Exports().ProcessScript(0); }},
        {"ProcessSection", [&] { return Exports().ProcessSection(1, 0); }},
        {"ProcessSectionItem", [&] { return Exports().ProcessSectionItem(1, 0, 0); }},
        {"LoadScriptFile", [&] { return static_cast<int32_t>(Load(script)); }},
    };
    for (const auto& [name, call] : clearing) {
        // The failure is set again for each call. Otherwise the record would already be clear
        // after the first one, and the others would prove nothing.
        fail();
        EXPECT_EQ(call(), 1) << name;
        EXPECT_EQ(LastError(), kPassed) << name;
    }
}

} // namespace
} // namespace checklib
