/*
 * Follows a lesson of two tools from loading to its finished report and checks what the tool
 * manager tells its listener and writes to the progress file. StartLesson attaches the listener,
 * loads both tools and runs the first; Click then presses the lesson's buttons, and the listener
 * keeps a list of the calls it gets. A tool's time is written when the tool is left, by the next
 * tool, by the way back to the menu or by closing, so tests move m_now first and then leave the
 * tool. The file is read back with the host's own reader.
 */
#include "FakeCourseMgrListen.h"
#include "components/toolmgr/CToolMgr.h"
#include "components/toolmgr/frmLesson.h"
#include "core/Error.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/MenuList.h"
#include "host/course_tree/ProgressData.h"
#include "host/course_tree/ProgressFile.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace components::test {
namespace {

using namespace std::chrono_literals;

// The title and the last field differ on purpose: "Listen" is what the lesson shows, "Listening"
// is the class name given to LoadTool.
constexpr const char* kCourseList = "2.1 = Greetings | 65536\n"
                                    "2.1.1.1 = Saying hello | 65537\n"
                                    "2.1.1.1.1.1 = Listen | 65537 | 1 | Listening\n"
                                    "2.1.1.1.2.1 = Speak | 65537 | 2 | Speaking\n";

// A tool manager for one lesson of the test course, with a clock the test moves on.
class ToolMgrTest : public ::testing::Test {
protected:
    ToolMgrTest() {
        m_folder.Write("course/courselist.txt", kCourseList);
        m_frame->Show();
        // As the host does: a tool manager that asks for the menu gets its lesson closed.
        m_listener.OnShowMainMenu = [this](const std::string&) { m_toolMgr->CloseLesson(); };
    }

    // Every manager made here gets the same m_unsaved, so time that one lesson could not write is
    // still there for the next.
    std::unique_ptr<CToolMgr> MakeToolMgr() {
        return std::make_unique<CToolMgr>(
            m_ui, m_folder.Path() / "course", StudentFolders(Students()), [this] { return m_now; },
            m_unsaved);
    }

    // Can be called again in the same test: the new manager replaces the old one, while the
    // student's folder and m_unsaved stay.
    void StartLesson() {
        std::filesystem::create_directories(Students() / "Anna");
        m_toolMgr = MakeToolMgr();
        m_toolMgr->Attach(m_listener, "TOOLMGR");
        m_toolMgr->LoadTool("Listening", "2.1.1.1.1");
        m_toolMgr->LoadTool("Speaking", "2.1.1.1.2");
        m_toolMgr->RunLesson("2.1.1.1.1");
    }

    void Click(const char* button) { m_ui.FindPictureButton("roseLesson").FireClick(button); }
    std::string ShownTool() const { return m_ui.FindLabel("lblTool").Caption(); }

    std::filesystem::path Students() const { return m_folder.Path() / "students"; }
    std::filesystem::path ProgressPath() const { return Students() / "Anna" / "Progress.dat"; }

    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    FakeCourseMgrListen m_listener{m_frame.get()};
    std::chrono::steady_clock::time_point m_now{};
    // Shared by the lessons, as the library shares it.
    std::shared_ptr<UnsavedProgress> m_unsaved = std::make_shared<UnsavedProgress>();
    // Declared last and so destroyed first, while everything the manager refers to still exists.
    std::unique_ptr<CToolMgr> m_toolMgr;
};

TEST_F(ToolMgrTest, CollectsTheToolsInTheOrderLoaded) {
    m_toolMgr = MakeToolMgr();
    // Loaded against the order of their keys, so a manager that sorted its tools would fail.
    // Loading needs no listener yet.
    m_toolMgr->LoadTool("Speaking", "2.1.1.1.2");
    m_toolMgr->LoadTool("Listening", "2.1.1.1.1");

    EXPECT_EQ(m_toolMgr->Tools(),
              (std::vector<CToolMgr::Tool>{{"Speaking", "2.1.1.1.2"}, {"Listening", "2.1.1.1.1"}}));
}

TEST_F(ToolMgrTest, ShowsTheFirstToolAndReportsTheLessonLoaded) {
    StartLesson();

    EXPECT_EQ(m_listener.Calls(), std::vector<std::string>{"ErrorNotify(TOOLMGR, 8, LOADED)"});
    EXPECT_TRUE(m_ui.FindSurface("frmLesson").Visible());
    EXPECT_EQ(m_ui.FindLabel("lblLessonTitle").Caption(), "Saying hello");
    EXPECT_EQ(ShownTool(), "Tool 1 of 2: Listen");
    EXPECT_EQ(m_ui.FindPictureButton("roseLesson").FindButton(frmLesson::kNextTool)->State, 0);
}

// The host shows the hourglass while the lesson starts; a tool puts the default back once it is on show.
TEST_F(ToolMgrTest, TheDefaultPointerIsBackOnceTheLessonIsShown) {
    // Set beforehand, so the default pointer can only be the work of the lesson.
    m_ui.SetPointer(platform::PointerKind::Hourglass);

    StartLesson();

    EXPECT_EQ(m_ui.Pointer(), platform::PointerKind::Default);
}

TEST_F(ToolMgrTest, TheLessonSitsWhereTheMenuSits) {
    // The size has to be in the listener before the lesson starts, as the window's place is worked
    // out from it.
    m_listener.ClientWidthTwips = 15000;
    m_listener.ClientHeightTwips = 9000;

    StartLesson();

    EXPECT_EQ(m_ui.FindSurface("frmLesson").Left(), 2700);
    EXPECT_EQ(m_ui.FindSurface("frmLesson").Top(), 900);
}

// The hint wraps within its width, which other systems' fonts fill differently: only its width keeps it
// clear.
TEST_F(ToolMgrTest, TheKeyHintEndsBeforeTheLessonsButtons) {
    StartLesson();

    const platform::fake::FakeLabel& keys = m_ui.FindLabel("lblKeys");
    EXPECT_LE(keys.Left() + keys.Width(), m_ui.FindPictureButton("roseLesson").Left());
}

TEST_F(ToolMgrTest, NextToolShowsTheNextAndIsOffOnTheLast) {
    StartLesson();

    Click(frmLesson::kNextTool);

    EXPECT_EQ(ShownTool(), "Tool 2 of 2: Speak");
    EXPECT_EQ(m_ui.FindPictureButton("roseLesson").FindButton(frmLesson::kNextTool)->State, 1);
    // CurrentTool counts from 0 while the caption counts from 1, so the second tool is 1 here.
    EXPECT_EQ(*m_toolMgr->CurrentTool(), 1u);
}

TEST_F(ToolMgrTest, BackToMenuAsksForTheMenuAndTheClosedLessonReportsFinished) {
    StartLesson();

    Click(frmLesson::kBackToMenu);

    EXPECT_EQ(m_listener.Calls(), (std::vector<std::string>{"ErrorNotify(TOOLMGR, 8, LOADED)",
                                                            "ShowMainMenu(TOOLMGR)", "Finished(TOOLMGR)"}));
    EXPECT_FALSE(m_ui.FindSurface("frmLesson").Visible());
    // Once the lesson is closed there is no current tool, and the value is empty.
    EXPECT_FALSE(m_toolMgr->CurrentTool());
}

TEST_F(ToolMgrTest, TheToolsTimeIsInTheProgressFileWhenTheMenuComesBack) {
    StartLesson();
    m_now += 42s;
    // No tool can have this time, so the check below also fails if the menu is never asked for.
    double secondsWhenAsked = -1;
    // Takes the place of the fixture's handler, so it has to close the lesson itself.
    m_listener.OnShowMainMenu = [&](const std::string&) {
        // The menu reads the progress file while it comes back, before the lesson is closed.
        const host::ProgressFile file(ProgressPath(), host::ProgressFile::Mode::Read);
        secondsWhenAsked = file.ReadRecord(2).TotalSeconds;
        m_toolMgr->CloseLesson();
    };

    Click(frmLesson::kBackToMenu);

    EXPECT_EQ(secondsWhenAsked, 42);
    const host::ProgressFile file(ProgressPath(), host::ProgressFile::Mode::Read);
    // The count includes the header: one header and one tool make 2.
    EXPECT_EQ(file.RecordCount(), 2) << "closing after Back to menu records nothing more";
}

TEST_F(ToolMgrTest, WritesEachToolsTimeInTheProgressFileLayout) {
    StartLesson();
    // Half a second is included to show that times are not rounded to whole seconds.
    m_now += 12500ms;
    Click(frmLesson::kNextTool);
    m_now += 30s;
    Click(frmLesson::kBackToMenu);

    const host::ProgressFile file(ProgressPath(), host::ProgressFile::Mode::Read);
    // The header takes up one record's length, and the two tools follow it.
    ASSERT_EQ(file.Length(), 3 * host::ProgressRecord::kLength);
    const host::ProgressHeader header = file.ReadHeader();
    // The header names the record written last, and Changed lists the numbers of the records this
    // lesson touched, in order, with 0 after the last.
    EXPECT_EQ(header.LastRecord, 3);
    EXPECT_EQ(header.Changed[0], 2);
    EXPECT_EQ(header.Changed[1], 3);
    EXPECT_EQ(header.Changed[2], 0);
    const host::ProgressRecord listen = file.ReadRecord(2);
    // The stored key is filled up with spaces to a fixed width: 9 characters and 29 spaces make
    // 38. Key gives it without them.
    EXPECT_EQ(listen.StoredKey(), "2.1.1.1.1" + std::string(29, ' '));
    EXPECT_EQ(listen.TotalSeconds, 12.5);
    EXPECT_EQ(listen.HasScores, ' ');
    EXPECT_EQ(listen.ScoresChanged, ' ');
    // The test's clock starts at zero and moves by seconds only, so the date has to come from
    // elsewhere.
    EXPECT_GT(listen.LastDate, 40000.0) << "a date of this century";
    EXPECT_EQ(file.ReadRecord(3).Key(), "2.1.1.1.2");
    EXPECT_EQ(file.ReadRecord(3).TotalSeconds, 30);
}

TEST_F(ToolMgrTest, ALaterLessonAddsToTheRecordsAndListsOnlyItsOwnChanges) {
    StartLesson();
    m_now += 10s;
    Click(frmLesson::kNextTool);
    m_now += 5s;
    Click(frmLesson::kBackToMenu);

    // The old manager goes before the new one is made, so the earlier times can only come from the
    // file.
    m_toolMgr.reset();
    m_toolMgr = MakeToolMgr();
    m_toolMgr->Attach(m_listener, "TOOLMGR");
    m_toolMgr->LoadTool("Listening", "2.1.1.1.1");
    m_toolMgr->LoadTool("Speaking", "2.1.1.1.2");
    m_toolMgr->RunLesson("2.1.1.1.1");
    m_now += 20s;
    Click(frmLesson::kBackToMenu);

    const host::ProgressFile file(ProgressPath(), host::ProgressFile::Mode::Read);
    EXPECT_EQ(file.RecordCount(), 3);
    // The first tool had 10 seconds and gets 20 more. The second is not opened this time and keeps
    // its 5.
    EXPECT_EQ(file.ReadRecord(2).TotalSeconds, 30);
    EXPECT_EQ(file.ReadRecord(3).TotalSeconds, 5);
    const host::ProgressHeader header = file.ReadHeader();
    // The list of changes starts anew with each lesson: after the first it was 2, 3, now it is 2
    // alone.
    EXPECT_EQ(header.LastRecord, 2);
    EXPECT_EQ(header.Changed[0], 2);
    EXPECT_EQ(header.Changed[1], 0);
}

TEST_F(ToolMgrTest, ClosingARunningLessonRecordsTheToolOnShowAndFinishesOnce) {
    StartLesson();
    m_now += 7s;

    m_toolMgr->CloseLesson();
    // Closing twice must be harmless: the second call neither reports nor records anything.
    m_toolMgr->CloseLesson();

    EXPECT_EQ(m_listener.Calls(),
              (std::vector<std::string>{"ErrorNotify(TOOLMGR, 8, LOADED)", "Finished(TOOLMGR)"}));
    const host::ProgressFile file(ProgressPath(), host::ProgressFile::Mode::Read);
    EXPECT_EQ(file.ReadRecord(2).TotalSeconds, 7);
}

TEST_F(ToolMgrTest, AProgressFileThatCannotBeWrittenIsReportedAndTheLessonGoesOn) {
    StartLesson();
    std::filesystem::remove_all(Students() / "Anna");
    // With a file in place of the folder, nothing below that path can be created, so writing the
    // time has to fail.
    m_folder.Write("students/Anna", "a file where the folder was");

    Click(frmLesson::kNextTool);

    // The first call is the loaded lesson, the second the failed write.
    ASSERT_EQ(m_listener.Calls().size(), 2u);
    EXPECT_EQ(m_listener.Calls()[1].rfind("ErrorNotify(TOOLMGR, 75, ", 0), 0u) << m_listener.Calls()[1];
    EXPECT_EQ(ShownTool(), "Tool 2 of 2: Speak");
}

// The share is away for a moment: a tool's time that could not be written is reported and written with the
// next tool, and a lesson's last one with the next lesson.
TEST_F(ToolMgrTest, TimeThatCouldNotBeWrittenIsReportedAndWrittenWithTheNextTool) {
    // Making a subfolder turns the progress file's own path into a folder, which cannot be opened
    // as a file. It works only while no progress file exists, which holds at both calls below, as
    // no write has succeeded by then.
    const auto shareAway = [this] { std::filesystem::create_directories(ProgressPath() / "away"); };
    const auto shareBack = [this] { std::filesystem::remove_all(ProgressPath()); };
    const auto failures = [this] {
        return std::ranges::count_if(m_listener.Calls(), [](const std::string& call) {
            return call.rfind("ErrorNotify(TOOLMGR, 75, ", 0) == 0;
        });
    };
    StartLesson();
    m_now += 10s;
    shareAway();
    Click(frmLesson::kNextTool);
    // The first tool's 10 seconds are now kept in m_unsaved.
    EXPECT_EQ(failures(), 1);
    shareBack();
    m_now += 4s;
    shareAway();
    m_toolMgr->CloseLesson();
    // Two times are waiting by now, but the failed write adds just one report.
    EXPECT_EQ(failures(), 2);
    shareBack();

    // A new manager takes over, and the 10 and 4 seconds reach it through the shared m_unsaved.
    StartLesson();
    m_now += 1s;
    Click(frmLesson::kBackToMenu);

    EXPECT_EQ(failures(), 2);
    const host::ProgressFile file(ProgressPath(), host::ProgressFile::Mode::Read);
    ASSERT_EQ(file.RecordCount(), 3);
    EXPECT_EQ(file.ReadRecord(2).Key(), "2.1.1.1.1");
    // The 10 seconds kept from the first lesson and 1 from this one. The second tool was not
    // opened again, so its 4 are all from before.
    EXPECT_EQ(file.ReadRecord(2).TotalSeconds, 11);
    EXPECT_EQ(file.ReadRecord(3).TotalSeconds, 4);
}

TEST_F(ToolMgrTest, AStudentFolderThatIsALinkGetsNoProgressFile) {
    std::filesystem::create_directories(m_folder.Path() / "elsewhere");
    std::filesystem::create_directories(Students());
    std::filesystem::create_directory_symlink(m_folder.Path() / "elsewhere", Students() / "Anna");
    m_toolMgr = MakeToolMgr();
    m_toolMgr->Attach(m_listener, "TOOLMGR");
    m_toolMgr->LoadTool("Listening", "2.1.1.1.1");

    try {
        m_toolMgr->RunLesson("2.1.1.1.1");
        // ADD_FAILURE lets the test go on, so the check of the linked folder below runs in any
        // case.
        ADD_FAILURE() << "the lesson ran";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
    }
    // Nothing may have been written through the link before the error was thrown.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path() / "elsewhere"));
}

TEST_F(ToolMgrTest, AFirstToolThatWasNotLoadedIsAnError) {
    m_toolMgr = MakeToolMgr();
    m_toolMgr->Attach(m_listener, "TOOLMGR");
    m_toolMgr->LoadTool("Listening", "2.1.1.1.1");

    try {
        m_toolMgr->RunLesson("2.1.1.1.9");
        FAIL();
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 5);
    }
    // The key is checked before the lesson is reported as loaded, so the listener hears nothing.
    EXPECT_TRUE(m_listener.Calls().empty());
}

// The file as the main menu takes it: after both tools of the lesson, tools and lesson read entered.
TEST_F(ToolMgrTest, TheMenuTakesTheToolsAsEnteredAndTheLessonWithThem) {
    StartLesson();
    m_now += 3s;
    Click(frmLesson::kNextTool);
    m_now += 4s;
    Click(frmLesson::kBackToMenu);

    host::MenuList list;
    host::CourseListBuilder builder(list, [](std::string_view) {});
    ASSERT_TRUE(builder.BuildMenuList(
        core::Variant::Array(1, {core::Variant::Text("2.1 = Greetings | 65536"),
                                 core::Variant::Text("2.1.1.1 = Saying hello | 65537"),
                                 core::Variant::Text("2.1.1.1.1.1 = Listen | 65537 | 1 | Listening"),
                                 core::Variant::Text("2.1.1.1.2.1 = Speak | 65537 | 2 | Speaking")})));
    std::vector<std::string> failures;
    host::ProgressData progress([&](const core::Error& error) { failures.push_back(error.Description()); });

    ASSERT_TRUE(progress.UpdateProgressData(ProgressPath().string(), list));

    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(list.Find("2.1.1.1.1")->Entered());
    EXPECT_TRUE(list.Find("2.1.1.1.2")->Entered());
    // The file holds records for the two tools only; the lesson counts as entered because its
    // tools are.
    EXPECT_TRUE(list.Find("2.1.1.1")->Entered());
    // The lesson's key is the key of its last tool, "2.1.1.1.2", without the final part.
    EXPECT_EQ(progress.LastLessonKey(), "2.1.1.1");
    EXPECT_EQ(progress.LastUnitNum(), 1);
}

} // namespace
} // namespace components::test
