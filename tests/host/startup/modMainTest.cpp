/*
 * Tests the start-up sequence in Main and the helpers for the version text, reading lines and
 * choosing a font. Main runs on an environment whose single-copy claim, system check and message
 * boxes answer as the test sets them, and its outcome is read from global flags and from whether
 * g_CourseMgr exists. The tests hold Main to one order: the claim, the check, the version box, the
 * comments box, then the course manager, where a refusal at one step stops all later ones. The
 * globals outlive a run, so the fixture resets them around each test.
 */
#include "host/startup/modMain.h"

#include "host/course/CCourseMgr.h"
#include "host/course/ComponentFactory.h"
#include "host/startup/GetLine.h"
#include "host/startup/ProgramEnvironment.h"
#include "host/startup/SetFontCharset.h"
#include "host/startup/VersionRecord.h"
#include "platform/fake/FakePlatform.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>

namespace host {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

struct CheckCall {
    std::filesystem::path script;
    bool debug;
    bool skipFix;
    // A copy of g_bServer taken while the check runs; reading the global after Main could not show
    // when it was set.
    bool serverFlagDuringCheck;
};

// The defaults let start-up go through: no other copy runs and the check passes. A test changes
// these members, or queues box answers, before it calls Main.
class TestEnvironment : public ProgramEnvironment {
public:
    explicit TestEnvironment(std::string commandLine)
        : m_commandLine(std::move(commandLine)),
          m_components(
              platform::system::RegistryStore(std::filesystem::path(TEST_BINARY_DIR) / "no-registry.reg"),
              ComponentContext{&ui}) {}

    platform::Platform& Ui() override { return ui; }
    ComponentFactory& Components() override { return m_components; }
    std::string CommandLine() const override { return m_commandLine; }
    std::filesystem::path ProgramFolder() const override { return "/opt/zarvent"; }
    bool ClaimSingleInstance() override { return !anotherCopyRuns; }
    // Only notes its arguments and gives the preset result, so no library is loaded and the script
    // need not exist.
    bool RunSystemCheck(const std::filesystem::path& scriptPath, bool debug, bool skipFix) override {
        checks.push_back({scriptPath, debug, skipFix, g_bServer});
        return checkPasses;
    }

    // Declared before the component factory, which is given its address: members are built in this
    // order and destroyed in reverse, so the factory never outlives it.
    platform::fake::FakePlatform ui;
    bool anotherCopyRuns = false;
    bool checkPasses = true;
    std::vector<CheckCall> checks;

private:
    std::string m_commandLine;
    ComponentFactory m_components;
};

class MainTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStartUpState(); }
    void TearDown() override { ResetStartUpState(); }

    // Run before each test as well as after it, so neither a flag nor a course manager set
    // elsewhere can pass for the work of the Main under test.
    static void ResetStartUpState() {
        g_CourseMgr.reset();
        g_bDebug = g_bServer = g_bLocal = g_bLan = g_bDisableDirectDraw = false;
    }

    static std::vector<std::string> BoxTexts(const platform::fake::FakePlatform& ui) {
        std::vector<std::string> texts;
        for (const auto& box : ui.MessageBoxes())
            texts.push_back(box.Text);
        return texts;
    }
};

struct OptionCase {
    const char* commandLine;
    bool debug, server, local, lan, disableDirectDraw;
};

class MainOptionTest : public MainTest, public ::testing::WithParamInterface<OptionCase> {};

// Options are found as parts of the command line, not as separate words: "-lanx" turns on the LAN
// flag, and "xx-Server-LOCALyy" turns on both server and local without a blank between them.
TEST_P(MainOptionTest, FindsEachOptionAnywhereInAnyCase) {
    const OptionCase& c = GetParam();
    TestEnvironment environment(c.commandLine);
    Main(environment);
    EXPECT_EQ(g_bDebug, c.debug);
    EXPECT_EQ(g_bServer, c.server);
    EXPECT_EQ(g_bLocal, c.local);
    EXPECT_EQ(g_bLan, c.lan);
    EXPECT_EQ(g_bDisableDirectDraw, c.disableDirectDraw);
    // Stops the test here on failure, since the next line would follow a null pointer.
    ASSERT_NE(g_CourseMgr, nullptr);
    EXPECT_EQ(g_CourseMgr->ID(), "2");
}

INSTANTIATE_TEST_SUITE_P(Options, MainOptionTest,
                         ::testing::Values(OptionCase{"", false, false, false, false, false},
                                           OptionCase{"-LAN", false, false, false, true, false},
                                           OptionCase{"-lanx", false, false, false, true, false},
                                           OptionCase{"xx-Server-LOCALyy", false, true, true, false, false},
                                           OptionCase{"-DEBUG -disabledirectdraw", true, false, false, false,
                                                      true},
                                           OptionCase{"-debug -server -local -lan -DisableDirectDraw", true,
                                                      true, true, true, true}));

TEST_F(MainTest, SecondCopyShowsOnlyTheRunningMessageEvenWithVersion) {
    TestEnvironment environment("-version -team -lan");
    environment.anotherCopyRuns = true;
    Main(environment);
    ASSERT_EQ(environment.ui.MessageBoxes().size(), 1u);
    const auto& box = environment.ui.MessageBoxes()[0];
    EXPECT_EQ(box.Caption, "Zarvent");
    EXPECT_EQ(box.Text, "Application is already running");
    EXPECT_EQ(box.Buttons, MessageButtons::OK);
    EXPECT_EQ(box.Icon, MessageIcon::None);
    // The option is on the command line, so a false flag shows that Main left before it got to
    // that option.
    EXPECT_FALSE(g_bLan);
    EXPECT_TRUE(environment.checks.empty());
    EXPECT_EQ(g_CourseMgr, nullptr);
}

// The debug option has to be read before the check, which is given it, while the server flag is
// set only after the check has passed. An option needed by the check must therefore be read early.
TEST_F(MainTest, RunsTheCheckWithTheScriptBesideTheProgramBeforeLaterOptionsAreSet) {
    TestEnvironment environment("-server -debug");
    Main(environment);
    ASSERT_EQ(environment.checks.size(), 1u);
    EXPECT_EQ(environment.checks[0].script, std::filesystem::path("/opt/zarvent") / "ZVsys.chk");
    EXPECT_TRUE(environment.checks[0].debug);
    EXPECT_FALSE(environment.checks[0].skipFix);
    EXPECT_FALSE(environment.checks[0].serverFlagDuringCheck);
    EXPECT_TRUE(g_bServer);
}

TEST_F(MainTest, SkipFixAloneChecksWithoutRepairs) {
    TestEnvironment environment("-SkipFix");
    Main(environment);
    ASSERT_EQ(environment.checks.size(), 1u);
    EXPECT_TRUE(environment.checks[0].skipFix);
}

// Skipping the check wins over skipping repairs, and counts as passing: the course manager is
// still made.
TEST_F(MainTest, SkipCheckRunsNoCheckEvenWithSkipFix) {
    TestEnvironment environment("-skipfix -skipcheck");
    Main(environment);
    EXPECT_TRUE(environment.checks.empty());
    EXPECT_NE(g_CourseMgr, nullptr);
}

TEST_F(MainTest, FailedCheckEndsWithoutFurtherMessage) {
    // The version option would show a box if Main went on, so the absence of boxes proves that it
    // stopped at the check.
    TestEnvironment environment("-version");
    environment.checkPasses = false;
    Main(environment);
    EXPECT_TRUE(environment.ui.MessageBoxes().empty());
    EXPECT_EQ(g_CourseMgr, nullptr);
}

TEST_F(MainTest, VersionBoxComesFirstAndCancelEndsBeforeTheCommentsBox) {
    // The options are given in the opposite order to show that the order of the boxes is fixed in
    // Main and does not follow the command line.
    TestEnvironment environment("-team -version");
    environment.ui.QueueAnswer(MessageAnswer::Cancel);
    Main(environment);
    ASSERT_EQ(environment.ui.MessageBoxes().size(), 1u);
    const auto& box = environment.ui.MessageBoxes()[0];
    EXPECT_EQ(box.Text, VersionBoxText());
    EXPECT_EQ(box.Buttons, MessageButtons::OKCancel);
    EXPECT_EQ(box.Icon, MessageIcon::Information);
    EXPECT_EQ(g_CourseMgr, nullptr);
}

// "--version" holds "-version": the version box, never the help, which only the program's entry answers.
TEST_F(MainTest, TheDoubleDashVersionShowsTheVersionBox) {
    TestEnvironment environment("--VERSION");
    environment.ui.QueueAnswer(MessageAnswer::Cancel);
    Main(environment);
    EXPECT_EQ(BoxTexts(environment.ui), (std::vector<std::string>{VersionBoxText()}));
    EXPECT_EQ(g_CourseMgr, nullptr);
}

TEST_F(MainTest, OkOnBothBoxesStartsTheCourse) {
    TestEnvironment environment("-version -team");
    environment.ui.QueueAnswer(MessageAnswer::OK);
    environment.ui.QueueAnswer(MessageAnswer::OK);
    Main(environment);
    const std::vector<std::string> texts = BoxTexts(environment.ui);
    // The range below takes the first two texts, which would run past the end of a shorter list.
    ASSERT_GE(texts.size(), 2u);
    // What follows is the course manager's own start-up.
    EXPECT_EQ(std::vector(texts.begin(), texts.begin() + 2),
              (std::vector<std::string>{VersionBoxText(), VersionRecord::Comments}));
    EXPECT_NE(g_CourseMgr, nullptr);
}

TEST_F(MainTest, CancelOnTheCommentsBoxEndsTheProgram) {
    TestEnvironment environment("-team");
    environment.ui.QueueAnswer(MessageAnswer::Cancel);
    Main(environment);
    EXPECT_EQ(BoxTexts(environment.ui), (std::vector<std::string>{VersionRecord::Comments}));
    EXPECT_EQ(g_CourseMgr, nullptr);
}

TEST(VersionBoxText, ListsCompanyProductDescriptionAndVersion) {
    const std::string version = std::to_string(VersionRecord::Major) + "." +
                                std::to_string(VersionRecord::Minor) + "." +
                                std::to_string(VersionRecord::Revision);
    EXPECT_EQ(VersionBoxText(), std::string("Company:\t\t") + VersionRecord::CompanyName +
                                    "\r\nProduct:\t\t" + VersionRecord::ProductName + "\r\nDescription:\t" +
                                    VersionRecord::FileDescription + "\r\n\r\n\r\nVersion:\t\t" + version);
}

class GetLineTest : public ::testing::Test {
protected:
    platform::fake::FakePlatform ui;
};

TEST_F(GetLineTest, ReadsCrLfLinesAndALastLineWithoutTerminator) {
    std::istringstream file("abc\r\n\r\nlast");
    EXPECT_EQ(GetLine(ui, file, 1033), "abc");
    // The line end of "abc" has been taken whole, so the next byte is the carriage return of the
    // empty line and not a leftover line feed.
    EXPECT_EQ(file.peek(), '\r');
    EXPECT_EQ(GetLine(ui, file, 1033), "");
    EXPECT_EQ(GetLine(ui, file, 1033), "last");
    EXPECT_EQ(file.peek(), EOF);
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

// A lone line feed ends the line, but the byte after it is dropped as the second half of the line
// end. In "ab\ncd" that byte is the "c", which leaves "d".
TEST_F(GetLineTest, TakesEveryLineEndToBeTwoBytes) {
    std::istringstream file("ab\ncd");
    EXPECT_EQ(GetLine(ui, file, 1033), "ab");
    EXPECT_EQ(GetLine(ui, file, 1033), "d");
}

// The locale picks the code page and the result is UTF-8: 1049 reads the bytes as Windows-1251,
// and 1033 reads byte E9 as "é" in Windows-1252.
TEST_F(GetLineTest, DecodesWithTheCodePageOfTheLocale) {
    std::istringstream cyrillic("\xcf\xf0\xe8\xe2\xe5\xf2\r\n");
    EXPECT_EQ(GetLine(ui, cyrillic, 1049), "Привет");
    std::istringstream western("caf\xe9");
    EXPECT_EQ(GetLine(ui, western, 1033), "café");
}

// A file that fails after its first bytes, as a disc read error does.
class FailingBuffer : public std::streambuf {
protected:
    // The first call hands over both bytes; the next one, made when they are used up, throws. The
    // error therefore arrives in the middle of a line and not at its start.
    int_type underflow() override {
        if (m_served)
            throw std::ios_base::failure("read error");
        m_served = true;
        setg(m_bytes, m_bytes, m_bytes + 2);
        return traits_type::to_int_type(m_bytes[0]);
    }

private:
    char m_bytes[2] = {'o', 'k'};
    bool m_served = false;
};

// The first peek loads "ok", GetLine takes both bytes, meets the error, shows the box and still
// returns what it had. The stream is then no longer good, so peek gives EOF without reading again,
// and the loop ends after one line and one box.
TEST_F(GetLineTest, ReadErrorIsShownOnceAndEndsTheCallersLoop) {
    FailingBuffer buffer;
    std::istream file(&buffer);
    std::vector<std::string> lines;
    while (file.peek() != EOF)
        lines.push_back(GetLine(ui, file, 1033));
    EXPECT_EQ(lines, std::vector<std::string>{"ok"});
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    // Only the beginning is compared, as the rest of the text depends on the error.
    EXPECT_EQ(ui.MessageBoxes()[0].Text.rfind("Error in GetLine:", 0), 0u);
    EXPECT_EQ(ui.MessageBoxes()[0].Buttons, MessageButtons::OK);
}

struct CharsetCase {
    const char* codePage;
    int charset;
    const char* name;
};

class SetFontCharsetTest : public ::testing::TestWithParam<CharsetCase> {
protected:
    // The setting belongs to the whole process, so it would otherwise reach tests that run later.
    void TearDown() override { unsetenv("COURSEHOST_ACP"); }
};

TEST_P(SetFontCharsetTest, FollowsTheSystemCodePage) {
    const CharsetCase& c = GetParam();
    setenv("COURSEHOST_ACP", c.codePage, 1);
    platform::Font font;
    font.Name = "Arial";
    // No case expects 77, so a charset that was left untouched would fail, even for code pages
    // that get the general value 1.
    font.Charset = 77;
    SetFontCharset(font);
    EXPECT_EQ(font.Charset, c.charset);
    EXPECT_EQ(font.Name, c.name);
}

// Code pages 932, 936, 949 and 950 change both charset and font name. 1251 changes the charset to
// 204 but keeps Arial, and the other two get charset 1 and keep the name.
INSTANTIATE_TEST_SUITE_P(CodePages, SetFontCharsetTest,
                         ::testing::Values(CharsetCase{"932", 128, "System"},
                                           CharsetCase{"936", 134, "System"},
                                           CharsetCase{"949", 129, "System"},
                                           CharsetCase{"950", 136, "System"},
                                           CharsetCase{"1251", 204, "Arial"}, CharsetCase{"1252", 1, "Arial"},
                                           CharsetCase{"1250", 1, "Arial"}));

} // namespace
} // namespace host
