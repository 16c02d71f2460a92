/*
 * Drives the course manager through whole runs, from start-up through lessons, resources and a
 * change of student to the shutdown, against a fake user interface and scripted components. A test
 * first arranges the script, queued answers or course folder, then starts the fixture or calls the
 * manager as a component would. It judges the result by the component calls logged, the message
 * boxes shown and the state of the menu, the frame and the busy flag. Fixtures build on each
 * other: the base one leaves start-up to the test, while the lesson and user-change ones start the
 * course in SetUp, so what their tests script affects only later calls.
 */
#include "host/course/CCourseMgr.h"

#include "host/mainwindow/frmMDIMain.h"
#include "host/menu/frmMenu.h"
#include "host/startup/modMain.h"
#include "tests/support/CourseFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace host {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

// Gives each fixture the name of the test that is running. GoogleTest returns a null test info
// outside a running test, so this must not be called from a static initialiser.
std::string TestName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The course is built but not started here, which lets a test change the script, the screen or the
// disc before it calls fixture.Start().
class CourseMgrTest : public ::testing::Test {
protected:
    // Must stay the first member: ui and script below are references into it, and members are
    // initialised in the order of their declaration.
    CourseFixture fixture{TestName()};
    platform::fake::FakePlatform& ui = fixture.ui;
    ComponentScript& script = fixture.script;

    // Looks the manager up on every call, so it follows fixture.mgr. Once a test has reset that
    // pointer, neither this nor MainWindow() may be called.
    CCourseMgr& Mgr() { return *fixture.mgr; }
    frmMDIMain& MainWindow() { return fixture.mgr->MainWindow(); }
    platform::fake::FakeFrameWindow& Frame() { return ui.Frame(); }
};

TEST_F(CourseMgrTest, StartUpTalksToTheComponentsInOrderAndShowsTheMenu) {
    // Has to be set before Start(), because the second expected line already reports the mode to
    // the information component.
    g_bServer = true;
    fixture.Start();
    const std::vector<std::string> lines = fixture.ComponentLines();
    const std::vector<std::string> expected = {
        "CreateObject(\"InfoRequest.CInfoRequestor\")",
        "InfoRequestor.ServerMode(true)",
        "InfoRequestor.LocalMode(false)",
        "InfoRequestor.OpenCourse(\"2\", \"/opt/zarvent\")",
        "CreateObject(\"StudentRec.CStudentRecords\")",
        "StudentRecords.Attach(CCourseMgr, \"STUDENT\")",
        "InfoRequestor.CDRoot() -> \"$DIR/disc/\"",
        "InfoRequestor.GetPath(\"MENU\", \"PCX\") -> \"$DIR/menu/pcx/\"",
        "StudentRecords.SelectStudent(true) -> true",
        "InfoRequestor.MenuConfig() -> " + TestCourse::CourseList().ToString(),
        "InfoRequestor.TutorialConfig() -> Empty",
        "InfoRequestor.GetPath(\"MENU\", \"\") -> \"$DIR/menu/\"",
        "InfoRequestor.GetPath(\"MENU\", \"PCX\") -> \"$DIR/menu/pcx/\"",
        "InfoRequestor.GetPath(\"MENU\", \"RES\") -> \"$DIR/menu/res/\"",
        "CreateObject(\"ResourceMgr.CResourceMgr\")",
        "ResourceMgr.Attach(CCourseMgr, \"RESMGR\")",
        "ResourceMgr.ResourceRequest(\"ProgressBar\", 2, Text(\"Loading Main Menu\"))",
    };
    // An assertion and not an expectation: with fewer lines than expected, the iterator sum in the
    // next statement would run past the end of the vector.
    ASSERT_GE(lines.size(), expected.size());
    // Only the beginning of the log is compared in strict order. What follows the first progress
    // bar request is checked below without regard to order.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
    // IsSupersetOf accepts further lines and any order, so this only demands that each kind of
    // progress value was sent at least once: a total, a step, an empty value and a fraction.
    EXPECT_THAT(lines, IsSupersetOf({"ResourceMgr.ResourceRequest(\"ProgressBar\", 1, Integer32(572603))",
                                     "ResourceMgr.ResourceRequest(\"ProgressBar\", 1, Integer16(50))",
                                     "ResourceMgr.ResourceRequest(\"ProgressBar\", 1, Empty)",
                                     "ResourceMgr.ResourceRequest(\"ProgressBar\", 1, Single(1))"}));
    // The streamed text is evaluated only when the expectation fails, and then at least one box
    // exists, so front() is never called on an empty list.
    EXPECT_TRUE(ui.MessageBoxes().empty()) << fixture.BoxTexts().front();
    EXPECT_TRUE(Frame().Visible());
    EXPECT_TRUE(fixture.MenuVisible());
    EXPECT_FALSE(fixture.Busy());
    EXPECT_EQ(Mgr().ID(), "2");
}

TEST_F(CourseMgrTest, NetworkRecordsWithTheLanSwitch) {
    // The switch changes which component class is created, and the calls are then logged under
    // that component's own name.
    g_bLan = true;
    fixture.Start();
    EXPECT_THAT(fixture.ComponentLines(), Contains("CreateObject(\"StudentRecLan.CStudentRecordsLan\")"));
    EXPECT_THAT(fixture.ComponentLines(), Contains("StudentRecordsLan.SelectStudent(true) -> true"));
}

// One screen width with the frame it should lead to. The height stays at 600 pixels in all cases,
// so the width alone decides.
struct ScreenCase {
    int widthPixels;
    platform::WindowState state;
    bool captionBar;
    bool clientEdge;
};

// Uses WithParamInterface because CourseMgrTest already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class SetupMDIMainTest : public CourseMgrTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SetupMDIMainTest, EightHundredPixelsAndMoreMaximiseWithCaptionNarrowerScreensFillItWithout) {
    const ScreenCase& c = GetParam();
    ui.SetScreenSize(c.widthPixels, 600);
    fixture.Start();
    EXPECT_EQ(Frame().GetWindowState(), c.state);
    EXPECT_FALSE(Frame().SizingBorder());
    EXPECT_EQ(Frame().CaptionBar(), c.captionBar);
    EXPECT_EQ(Frame().ClientEdge(), c.clientEdge);
    // Position and size are checked only for the frame that is not maximised. The frame measures
    // 15 units to the pixel, so a 799 pixel screen gives a width of 799 * 15 = 11985 and a height
    // of 600 * 15 = 9000.
    if (c.state == platform::WindowState::Normal) {
        EXPECT_EQ(Frame().Width(), c.widthPixels * 15.0f);
        EXPECT_EQ(Frame().Height(), 600 * 15.0f);
        EXPECT_EQ(Frame().Left(), 0);
        EXPECT_EQ(Frame().Top(), 0);
    }
}

// 800 and 799 stand on either side of the limit; 1280 and 640 show that the choice holds further
// away from it.
INSTANTIATE_TEST_SUITE_P(Screens, SetupMDIMainTest,
                         ::testing::Values(ScreenCase{800, platform::WindowState::Maximised, true, true},
                                           ScreenCase{1280, platform::WindowState::Maximised, true, true},
                                           ScreenCase{799, platform::WindowState::Normal, false, false},
                                           ScreenCase{640, platform::WindowState::Normal, false, false}));

TEST_F(CourseMgrTest, MissingDiscAsksUntilTheMarkerIsThereAndNamesTheDrive) {
    // Each check of the disc takes the next root. The first two have no marker file and use up one
    // queued OK each; the third is the real disc, so start-up goes on without a third box.
    script.cdRoots = {"X:/nodisc/", "Y:/nodisc/", fixture.course.DiscRoot()};
    ui.QueueAnswer(MessageAnswer::OK);
    ui.QueueAnswer(MessageAnswer::OK);
    fixture.Start();
    const std::string rest =
        ".\r\n\r\nPlease replace CD and click OK to continue. Click CANCEL to exit this program.\r\n\r\n"
        "Looked for: ";
    // The drive named in the text is the first character of the root, X for "X:/nodisc/", while
    // the last line shows the full path that was tried.
    EXPECT_EQ(fixture.BoxTexts(),
              (std::vector<std::string>{
                  "The Zarvent CD was not found in drive X" + rest + "X:/nodisc/ZARVENTLEVELTWO",
                  "The Zarvent CD was not found in drive Y" + rest + "Y:/nodisc/ZARVENTLEVELTWO"}));
    EXPECT_EQ(ui.MessageBoxes()[0].Caption, "Zarvent");
    EXPECT_EQ(ui.MessageBoxes()[0].Buttons, MessageButtons::OKCancel);
    EXPECT_EQ(ui.MessageBoxes()[0].Icon, MessageIcon::Warning);
    EXPECT_TRUE(fixture.MenuVisible());
}

TEST_F(CourseMgrTest, MarkerThatIsAFolderCountsAsMissing) {
    // The file has to go first, since a folder cannot be created under a name that a file still
    // holds.
    std::filesystem::remove(fixture.course.Root() / "disc/ZARVENTLEVELTWO");
    std::filesystem::create_directories(fixture.course.Root() / "disc/ZARVENTLEVELTWO");
    ui.QueueAnswer(MessageAnswer::Cancel);
    fixture.Start();
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
    // FileExist is true for a regular file only: the folder of the right name and the empty path
    // both give false, while the unit marker CD5 gives true.
    EXPECT_FALSE(CCourseMgr::FileExist((fixture.course.Root() / "disc/ZARVENTLEVELTWO").string()));
    EXPECT_FALSE(CCourseMgr::FileExist(""));
    EXPECT_TRUE(CCourseMgr::FileExist((fixture.course.Root() / "disc/CD5").string()));
}

// Every way out of start-up after the main window was loaded closes it through the shutdown.
struct StartFailureCase {
    // Serves as the test's name in GoogleTest, which accepts only letters, digits and underscores
    // and needs each name to be unique. It also becomes part of the fixture's name.
    const char* name;
    // Runs on the finished fixture just before Start(), so it can change the script, the files on
    // the disc and the queued answers.
    std::function<void(CourseFixture&)> arrange;
    // The exact texts in order of appearance. An empty list means that the program has to end
    // without a word, as when no student is chosen.
    std::vector<std::string> boxes;
    // Tells whether the failure comes after the main window was loaded, which decides whether the
    // shutdown with its closing presentation is expected.
    bool windowLoaded;
};

// Does not derive from CourseMgrTest because the test builds its own fixture, named after the
// case.
class StartFailureTest : public ::testing::TestWithParam<StartFailureCase> {};

TEST_P(StartFailureTest, EndsTheProgramWithItsMessage) {
    CourseFixture fixture(std::string("StartFailure_") + GetParam().name);
    GetParam().arrange(fixture);
    fixture.Start();
    // "$DISC" stands for the fixture's disc root, which a disc message names.
    std::vector<std::string> boxes = GetParam().boxes;
    for (std::string& box : boxes) {
        // The table is made before any fixture exists and cannot know the disc's path, so it is
        // filled in here. One replacement per box is enough, as a text holds the placeholder at
        // most once; 5 is the length of "$DISC".
        if (const size_t at = box.find("$DISC"); at != std::string::npos)
            box.replace(at, 5, fixture.course.DiscRoot());
    }
    EXPECT_EQ(fixture.BoxTexts(), boxes);
    const std::vector<std::string> lines = fixture.ComponentLines();
    // Before the window is loaded there is nothing to shut down: the frame never became visible
    // and the records must not be asked to close.
    if (!GetParam().windowLoaded) {
        EXPECT_FALSE(fixture.ui.Frame().Visible());
        EXPECT_THAT(lines, Not(Contains("StudentRecords.CloseRecords()")));
        return;
    }
    // From here on the failure came later, and the exit has to look like an ordinary one: frame
    // closed, window unloaded, busy state cleared and records closed.
    EXPECT_TRUE(fixture.ui.Frame().Closed());
    EXPECT_TRUE(fixture.mgr->MainWindow().g_bUnloaded);
    EXPECT_FALSE(fixture.Busy());
    EXPECT_THAT(lines, Contains("StudentRecords.CloseRecords()"));
    // The closing presentation played.
    EXPECT_THAT(fixture.ui.Log().Lines("ctlVideo"),
                Contains("ctlVideo.OpenMovie(\"$DIR/menu/pcx/closing.mov\", 0)"));
}

// The drive reads "/" because the fixture's disc root is an absolute path and its first character
// is taken as the drive letter.
const std::string kDiscText =
    "The Zarvent CD was not found in drive /.\r\n\r\nPlease replace CD and click OK to "
    "continue. Click CANCEL to exit this program.\r\n\r\nLooked for: $DISCZARVENTLEVELTWO";

// The first three cases fail while the components are being created and expect no shutdown. The
// others fail after the window was loaded, so the test also demands closed records and the closing
// presentation.
INSTANTIATE_TEST_SUITE_P(
    Paths, StartFailureTest,
    ::testing::Values(
        StartFailureCase{"NoStudentRecords",
                         [](CourseFixture& f) { f.script.uncreatable.insert("StudentRec.CStudentRecords"); },
                         {"Student Records component could not be created."},
                         false},
        StartFailureCase{"StudentRecordsCannotAttach",
                         [](CourseFixture& f) {
                             // The component can be created here but fails when attached. The
                             // learner sees the same box as for a component that is missing, and
                             // the error's own text "no" does not appear.
                             f.script.failures.emplace("StudentRecords.Attach", core::Error(5, "no"));
                         },
                         {"Student Records component could not be created."},
                         false},
        StartFailureCase{"NoCourseInformation",
                         [](CourseFixture& f) { f.script.uncreatable.insert("InfoRequest.CInfoRequestor"); },
                         {"Course Information component could not be created."},
                         false},
        StartFailureCase{"DiscCancelled",
                         [](CourseFixture& f) {
                             std::filesystem::remove(f.course.Root() / "disc/ZARVENTLEVELTWO");
                             f.ui.QueueAnswer(MessageAnswer::Cancel);
                         },
                         {kDiscText},
                         true},
        StartFailureCase{
            "VideoEngineNotReady",
            [](CourseFixture& f) {
                // The presentation asks for its folder once its video control exists.
                f.script.afterCall = [&f](const std::string& member) {
                    // The hook runs after every component call, and this one is the moment at
                    // which the presentation's control can be reached.
                    if (member != "InfoRequestor.GetPath")
                        return;
                    // The menu asks for paths as well, so the control may not exist at a given
                    // call. The lookup then throws out_of_range, which is ignored, and a later
                    // call gets its turn.
                    try {
                        f.ui.FindVideoControl("ctlVideo").SetReady(false);
                    } catch (const std::out_of_range&) {
                    }
                };
            },
            {"QuickTime is not installed properly. Please run the QuickTime Install from the Zarvent "
             "menu group."},
            true},
        StartFailureCase{"NoStudentChosen",
                         [](CourseFixture& f) {
                             // False stands for a selection that was given up. Start-up then ends
                             // without a box but still through the shutdown.
                             f.script.studentChoices.push_back({false, std::nullopt});
                         },
                         {},
                         true},
        StartFailureCase{"StudentChoiceFails",
                         [](CourseFixture& f) {
                             f.script.failures.emplace("StudentRecords.SelectStudent",
                                                       core::Error(70, "Permission denied"));
                         },
                         {"The 'Student Information' manager had an error #70 Permission denied"},
                         true},
        StartFailureCase{"MenuCannotBeSetUp",
                         [](CourseFixture& f) {
                             // This error is shown as its bare description, without the manager's
                             // name and number that the neighbouring cases carry.
                             f.script.failures.emplace("StudentRecords.StudentFolder",
                                                       core::Error(76, "Path not found"));
                         },
                         {"Path not found"},
                         true},
        StartFailureCase{"CourseInformationFailsLater",
                         [](CourseFixture& f) {
                             // The menu configuration is first read after the student was
                             // selected, so the window is already loaded when this fails.
                             f.script.failures.emplace("InfoRequestor.MenuConfig",
                                                       core::Error(7, "Out of memory"));
                         },
                         {"The Course Information component had an error #7 Out of memory"},
                         true}),
    [](const ::testing::TestParamInfo<StartFailureCase>& info) { return std::string(info.param.name); });

TEST_F(CourseMgrTest, StartFailureMessagesCarryTheirTitleIconAndButton) {
    script.uncreatable.insert("StudentRec.CStudentRecords");
    fixture.Start();
    // Stops the test if there is no box, since the checks below index the first one.
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].Caption, "System Error");
    EXPECT_EQ(ui.MessageBoxes()[0].Icon, MessageIcon::Critical);
    EXPECT_EQ(ui.MessageBoxes()[0].Buttons, MessageButtons::OK);
}

TEST_F(CourseMgrTest, ClosingWhileTheOpeningPlaysIsRefused) {
    // Starts as true so that the test fails if the request to close is never made.
    bool closed = true;
    bool asked = false;
    ui.SetIdleHandler([&](platform::fake::FakePlatform::IdleSource) {
        // The idle handler is called again and again. It waits until the opening is really
        // playing, and asked keeps it from posting the request a second time.
        if (asked || !ui.FindVideoControl("ctlVideo").Playing())
            return;
        asked = true;
        // The request is posted and not made inside the idle handler. The captured locals stay
        // valid because Start() runs to its end within this test.
        ui.Post([&] {
            closed = Frame().RequestClose();
            ui.FindSurface("frmOpenClose").FireClick();
        });
    });
    fixture.Start();
    EXPECT_FALSE(closed);
    EXPECT_FALSE(MainWindow().g_bUnloaded);
    EXPECT_TRUE(Frame().Visible());
}

TEST_F(CourseMgrTest, ShutdownClosesComponentsPlaysTheClosingAndCleanUpClosesTheCourse) {
    fixture.Start();
    // A lesson brings the tool manager to life, so that the shutdown has every component to close.
    Mgr().NeedLesson("2.5.1.3", core::Variant::Array(1, {core::Variant::Text("2.5.1.3.1")}),
                     core::Variant::Array(1, {core::Variant::Text("Words.CTool")}));
    // Ends the wait for the lesson. While the manager is still busy loading, Unload() would be
    // refused and return false.
    Mgr().ErrorNotify("TOOLMGR", 8, "LOADED");
    const size_t from = fixture.LogSize();
    EXPECT_TRUE(MainWindow().Unload());
    // Destroying the manager is part of what is tested: the exact list below covers both the
    // unloading and the clean-up. Mgr() and MainWindow() must not be used after this.
    fixture.mgr.reset();
    EXPECT_THAT(fixture.ComponentLines(from),
                ElementsAre("StudentRecords.CloseRecords()", "ToolMgr.CloseLesson()",
                            "ResourceMgr.CloseAll()",
                            "InfoRequestor.GetPath(\"MENU\", \"PCX\") -> \"$DIR/menu/pcx/\"",
                            "ToolMgr.Destroy()", "ResourceMgr.Destroy()", "InfoRequestor.CloseCourse(\"2\")",
                            "InfoRequestor.Destroy()", "StudentRecords.Destroy()"));
}

TEST_F(CourseMgrTest, ClosingPresentationThatFailsIsSkipped) {
    fixture.Start();
    // A missing closing film must not hold up the exit: Unload() still succeeds and shows no box,
    // unlike an unready video engine at start-up.
    std::filesystem::remove(fixture.course.Root() / "menu/pcx/closing.mov");
    EXPECT_TRUE(MainWindow().Unload());
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_FALSE(fixture.Busy());
}

struct ErrorNotifyCase {
    const char* ObjID;
    std::int32_t code;
    const char* msg;
    std::vector<std::string> boxes;
    // Compared only when a box is expected; the silent cases leave it empty.
    const char* caption;
};

class ErrorNotifyTest : public CourseMgrTest, public ::testing::WithParamInterface<ErrorNotifyCase> {};

TEST_P(ErrorNotifyTest, ShowsWhatTheTableSays) {
    fixture.Start();
    const ErrorNotifyCase& c = GetParam();
    Mgr().ErrorNotify(c.ObjID, c.code, c.msg);
    EXPECT_EQ(fixture.BoxTexts(), c.boxes);
    // Without a box there is nothing more to compare, and indexing the empty list would be
    // undefined.
    if (c.boxes.empty())
        return;
    EXPECT_EQ(ui.MessageBoxes()[0].Caption, c.caption);
    EXPECT_EQ(ui.MessageBoxes()[0].Buttons, MessageButtons::OK);
    EXPECT_EQ(ui.MessageBoxes()[0].Icon, MessageIcon::None);
}

// Code 8 is a notice and not an error: silent from TOOLMGR with "LOADED" in either case and from
// RESMGR, a plain "Information" box from STUDENT. Other codes give the manager's name, the number
// and the text. The sender's name is compared with case, so "toolmgr" counts as unknown even with
// code 8.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorNotifyTest,
    ::testing::Values(
        ErrorNotifyCase{"TOOLMGR", 8, "LOADED", {}, ""}, ErrorNotifyCase{"TOOLMGR", 8, "loaded", {}, ""},
        ErrorNotifyCase{"RESMGR", 8, "x", {}, ""},
        ErrorNotifyCase{"STUDENT", 8, "Disk full", {"Disk full"}, "Information"},
        ErrorNotifyCase{
            "TOOLMGR", 3, "No sound", {"The 'Teaching Tool' manager had an error #3 No sound"}, "Zarvent"},
        ErrorNotifyCase{"RESMGR", -1, "Gone", {"The 'Resource' manager had an error #-1 Gone"}, "Zarvent"},
        ErrorNotifyCase{
            "STUDENT", 9, "Locked", {"The 'Student Information' manager had an error #9 Locked"}, "Zarvent"},
        ErrorNotifyCase{
            "toolmgr", 8, "LOADED", {"The 'Unknown Type of' manager had an error #8 LOADED"}, "Zarvent"},
        ErrorNotifyCase{"", 0, "", {"The 'Unknown Type of' manager had an error #0 "}, "Zarvent"}));

class LessonTest : public CourseMgrTest {
protected:
    // Builds the one-dimensional array of texts that a lesson click carries, with a lower bound of
    // 1 unless told otherwise. The texts are taken by value so that they can be moved into the
    // array.
    static core::Variant Texts(std::vector<std::string> texts, std::int32_t lowerBound = 1) {
        std::vector<core::Variant> values;
        for (std::string& text : texts)
            values.push_back(core::Variant::Text(std::move(text)));
        return core::Variant::Array(lowerBound, std::move(values));
    }
    // The main menu's lesson click, as the main window passes it on.
    void ClickLesson(const std::string& id, const core::Variant& ids, const core::Variant& classes) {
        // The click leaves the menu disabled before the manager hears of it. Without this step, a
        // test could not tell whether the manager gave the menu back.
        MainWindow().DisableMenu();
        // Marks the end of the log so far, so that ComponentLines(from) returns only what the
        // lesson causes.
        from = fixture.LogSize();
        Mgr().NeedLesson(id, ids, classes);
    }
    void SetUp() override { fixture.Start(); }

    size_t from = 0;
};

TEST_F(LessonTest, StartsTheToolsAndWaitsForLoaded) {
    ClickLesson("2.5.1.3", Texts({"2.5.1.3.1", "2.5.1.3.2"}), Texts({"Words.CTool", "Dialogue.CTool"}));
    // Ids and classes are paired by position, all tools are loaded before the lesson runs, and the
    // lesson is run with the first id.
    EXPECT_THAT(fixture.ComponentLines(from),
                ElementsAre("InfoRequestor.CDRoot() -> \"$DIR/disc/\"",
                            "ResourceMgr.ResourceRequest(\"ProgressBar\", 2, Text(\"Loading Lesson\"))",
                            "ResourceMgr.ResourceRequest(\"ProgressBar\", 1, Integer16(500))",
                            "ResourceMgr.ResourceRequest(\"ProgressBar\", 1, Empty)",
                            "CreateObject(\"ToolMgr.CToolMgr\")", "ToolMgr.Attach(CCourseMgr, \"TOOLMGR\")",
                            "ToolMgr.LoadTool(\"Words.CTool\", \"2.5.1.3.1\")",
                            "ToolMgr.LoadTool(\"Dialogue.CTool\", \"2.5.1.3.2\")",
                            "ToolMgr.RunLesson(\"2.5.1.3.1\")"));
    EXPECT_EQ(Mgr().UnitNum(), "5");
    EXPECT_EQ(Mgr().ChapterNum(), "1");
    EXPECT_EQ(Mgr().LessonNum(), "3");
    EXPECT_TRUE(fixture.Busy());
    // Until the tool manager reports LOADED the window refuses to close.
    EXPECT_FALSE(MainWindow().Unload());

    // Loading is over, so the busy state ends, but the menu stays hidden and disabled because the
    // lesson now has the screen.
    Mgr().ErrorNotify("TOOLMGR", 8, "LOADED");
    EXPECT_FALSE(fixture.Busy());
    EXPECT_FALSE(fixture.MenuVisible());
    EXPECT_FALSE(fixture.MenuEnabled());

    // The way back has two steps: the menu is shown at once, but stays disabled and the program
    // busy until the tool manager reports that it has finished. Only then is the component
    // released.
    Mgr().ShowMainMenu("TOOLMGR");
    EXPECT_TRUE(fixture.MenuVisible());
    EXPECT_FALSE(fixture.MenuEnabled());
    EXPECT_TRUE(fixture.Busy());
    Mgr().Finished("TOOLMGR");
    EXPECT_TRUE(fixture.MenuEnabled());
    EXPECT_FALSE(fixture.Busy());
    EXPECT_EQ(ui.Pointer(), platform::PointerKind::Default);
    EXPECT_THAT(fixture.ComponentLines(from), Contains("ToolMgr.Destroy()"));
}

TEST_F(LessonTest, ToolManagerThatFinishesInsideCloseLessonOutlivesTheCall) {
    // Makes the component call Finished on the manager while its own CloseLesson is still running.
    script.reactions.emplace("ToolMgr.CloseLesson", ComponentCallback{"Finished", "TOOLMGR", 0, ""});
    ClickLesson("2.5.1.3", Texts({"2.5.1.3.1"}), Texts({"Words.CTool"}));
    Mgr().ErrorNotify("TOOLMGR", 8, "LOADED");
    Mgr().ShowMainMenu("TOOLMGR");
    const std::vector<std::string> lines = fixture.ComponentLines(from);
    // The release has to wait until CloseLesson has returned; otherwise the component would be
    // destroyed in the middle of its own method. So Destroy comes last, directly after
    // CloseLesson.
    EXPECT_EQ(lines.back(), "ToolMgr.Destroy()");
    EXPECT_EQ(lines[lines.size() - 2], "ToolMgr.CloseLesson()");
    EXPECT_TRUE(fixture.MenuEnabled());
    EXPECT_FALSE(fixture.Busy());
}

TEST_F(LessonTest, MissingUnitDiscAsksAgainAndCancelGivesTheMenuBack) {
    // The marker of a unit's disc is "CD" followed by the unit number, here CD5 for lesson
    // 2.5.1.3.
    std::filesystem::remove(fixture.course.Root() / "disc/CD5");
    // OK leads to a second look at the disc, which fails again and shows the same box; Cancel then
    // gives up the lesson without creating a tool manager.
    ui.QueueAnswer(MessageAnswer::OK);
    ui.QueueAnswer(MessageAnswer::Cancel);
    ClickLesson("2.5.1.3", Texts({"2.5.1.3.1"}), Texts({"Words.CTool"}));
    const std::string text =
        "Could not find CD for Unit 5.\r\n\r\nPlease put correct CD into player and press "
        "OK\r\n\r\nLooked for: " +
        fixture.course.DiscRoot() + "CD5";
    EXPECT_EQ(fixture.BoxTexts(), (std::vector<std::string>{text, text}));
    EXPECT_EQ(ui.MessageBoxes()[0].Caption, "Error - CD Not Found");
    EXPECT_EQ(ui.MessageBoxes()[0].Icon, MessageIcon::Warning);
    EXPECT_EQ(ui.MessageBoxes()[0].Buttons, MessageButtons::OKCancel);
    EXPECT_TRUE(fixture.MenuEnabled());
    EXPECT_TRUE(MainWindow().Menu().EnableLessonClick());
    EXPECT_FALSE(fixture.Busy());
    EXPECT_THAT(fixture.ComponentLines(from), Not(Contains("CreateObject(\"ToolMgr.CToolMgr\")")));
}

struct BadLessonCase {
    const char* name;
    const char* id;
    core::Variant ids;
    core::Variant classes;
    const char* box;
};

class BadLessonTest : public LessonTest, public ::testing::WithParamInterface<BadLessonCase> {};

TEST_P(BadLessonTest, ShowsWhyAndGivesTheMenuBackUsable) {
    const BadLessonCase& c = GetParam();
    ClickLesson(c.id, c.ids, c.classes);
    EXPECT_EQ(fixture.BoxTexts(), std::vector<std::string>{c.box});
    EXPECT_TRUE(fixture.MenuEnabled());
    EXPECT_TRUE(fixture.MenuVisible());
    EXPECT_FALSE(fixture.Busy());
    EXPECT_THAT(fixture.ComponentLines(from), Not(Contains("CreateObject(\"ToolMgr.CToolMgr\")")));
    // A refused lesson must not leave the manager waiting for a LOADED that will never come, which
    // would keep the window from closing.
    EXPECT_TRUE(MainWindow().Unload());
}

const core::Variant kOneId = core::Variant::Array(1, {core::Variant::Text("2.5.1.3.1")});
const core::Variant kOneClass = core::Variant::Array(1, {core::Variant::Text("Words.CTool")});

// Arrays that are missing or differ in length share one message. Two empty arrays do match, so
// they get their own, as does "2.5.1", whose two dots leave no fourth number for the lesson.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLessonTest,
    ::testing::Values(
        BadLessonCase{"NotArrays", "2.5.1.3", core::Variant::Text("2.5.1.3.1"), kOneClass,
                      "Bad Arrays passed into m_frmMDIMain_Lesson()"},
        BadLessonCase{"ClassesMissing", "2.5.1.3", kOneId, core::Variant::Empty(),
                      "Bad Arrays passed into m_frmMDIMain_Lesson()"},
        BadLessonCase{"FewerClassesThanIds", "2.5.1.3",
                      core::Variant::Array(1, {core::Variant::Text("a"), core::Variant::Text("b")}),
                      kOneClass, "Bad Arrays passed into m_frmMDIMain_Lesson()"},
        BadLessonCase{"NoTools", "2.5.1.3", core::Variant::Array(1, {}), core::Variant::Array(1, {}),
                      "The lesson '2.5.1.3' cannot be started: it has no teaching tools."},
        BadLessonCase{"TooFewDots", "2.5.1", kOneId, kOneClass,
                      "The lesson '2.5.1' cannot be started: its id names no lesson."}),
    [](const ::testing::TestParamInfo<BadLessonCase>& info) { return std::string(info.param.name); });

TEST_F(LessonTest, CourseInformationFailingAtTheUnitDiscTestEndsTheProgramThroughTheShutdown) {
    // Scripted after start-up, so it strikes the disc check of the lesson. Unlike a bad lesson or
    // a missing disc, this failure closes the program and does not return to the menu.
    script.failures.emplace("InfoRequestor.CDRoot", core::Error(5, "Invalid procedure call or argument"));
    ClickLesson("2.5.1.3", kOneId, kOneClass);
    EXPECT_EQ(fixture.BoxTexts(), std::vector<std::string>{"The Course Information component had an error #5 "
                                                           "Invalid procedure call or argument"});
    EXPECT_TRUE(Frame().Closed());
    EXPECT_THAT(fixture.ComponentLines(from), Contains("StudentRecords.CloseRecords()"));
    EXPECT_THAT(fixture.ComponentLines(from), Not(Contains("CreateObject(\"ToolMgr.CToolMgr\")")));
}

TEST_F(LessonTest, ToolManagerThatCannotBeCreatedGivesTheMenuBack) {
    script.uncreatable.insert("ToolMgr.CToolMgr");
    ClickLesson("2.5.1.3", kOneId, kOneClass);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    // Only the beginning is compared, up to the error number 429; the description after it is left
    // open.
    EXPECT_THAT(ui.MessageBoxes()[0].Text,
                ::testing::StartsWith("The 'Teaching Tool' manager had an error #429"));
    EXPECT_TRUE(fixture.MenuEnabled());
    EXPECT_FALSE(fixture.Busy());
}

TEST_F(LessonTest, ResourceManagerAskingForTheMenuWithoutALessonLeavesItUsable) {
    from = fixture.LogSize();
    Mgr().ShowMainMenu("RESMGR");
    EXPECT_THAT(fixture.ComponentLines(from), Contains("ResourceMgr.CloseAll()"));
    EXPECT_TRUE(fixture.MenuVisible());
    EXPECT_TRUE(fixture.MenuEnabled());
    EXPECT_FALSE(fixture.Busy());
    EXPECT_EQ(ui.Pointer(), platform::PointerKind::Default);
}

// A stray request for the menu (the tool manager already gone, or a name the host does not know) must not
// leave the learner with a disabled menu and a window that refuses to close.
TEST_F(LessonTest, AskingForTheMenuWithNoLessonRunningLeavesItUsableWhoeverAsks) {
    // Both names are tried on the same running course, so the second request also shows that the
    // first left nothing behind.
    for (const char* objId : {"TOOLMGR", "SOMEONE"}) {
        Mgr().ShowMainMenu(objId);
        EXPECT_TRUE(fixture.MenuVisible()) << objId;
        EXPECT_TRUE(fixture.MenuEnabled()) << objId;
        EXPECT_FALSE(fixture.Busy()) << objId;
    }
}

TEST_F(LessonTest, ResourceManagerAskingForTheMenuDuringALessonLeavesItToTheLesson) {
    ClickLesson("2.5.1.3", kOneId, kOneClass);
    Mgr().ErrorNotify("TOOLMGR", 8, "LOADED");
    // The resource manager does not own the lesson, so its request must not enable the menu or end
    // the busy state. Only the tool manager's Finished does that.
    Mgr().ShowMainMenu("RESMGR");
    EXPECT_FALSE(fixture.MenuEnabled());
    EXPECT_TRUE(fixture.Busy());
    Mgr().Finished("TOOLMGR");
    EXPECT_TRUE(fixture.MenuEnabled());
    EXPECT_FALSE(fixture.Busy());
}

TEST_F(LessonTest, ResourceManagerIsReleasedOnFinishedAndMadeAgainOnTheNextRequest) {
    Mgr().Finished("RESMGR");
    from = fixture.LogSize();
    Mgr().QueryResource("Dictionary", 2, core::Variant::Missing());
    // Starts one entry before the mark in order to include the Destroy that Finished caused. The
    // next request then creates and attaches a new component before it is passed on.
    EXPECT_THAT(fixture.ComponentLines(from - 1),
                ElementsAre("ResourceMgr.Destroy()", "CreateObject(\"ResourceMgr.CResourceMgr\")",
                            "ResourceMgr.Attach(CCourseMgr, \"RESMGR\")",
                            "ResourceMgr.ResourceRequest(\"Dictionary\", 2, Missing)"));
}

struct ResourceCase {
    const char* alias;
    core::Variant msg;
    std::vector<std::string> requests;
};

class ResourceAliasTest : public LessonTest, public ::testing::WithParamInterface<ResourceCase> {};

TEST_P(ResourceAliasTest, NeedResourceSendsWhatTheAliasCallsFor) {
    // The parameter is constant and shared, so the call gets a copy of its own that it may change.
    core::Variant msg = GetParam().msg;
    from = fixture.LogSize();
    Mgr().NeedResource(GetParam().alias, msg);
    std::vector<std::string> requests;
    // Keeps only the requests and cuts off the member name, leaving the bare argument list that
    // the table spells out.
    for (const std::string& line : fixture.ComponentLines(from))
        if (line.rfind("ResourceMgr.ResourceRequest", 0) == 0)
            requests.push_back(line.substr(std::string("ResourceMgr.ResourceRequest").size()));
    EXPECT_EQ(requests, GetParam().requests);
}

// The main menu sits centred in the client area of the maximised 1024 x 768 screen with its caption:
// (15360 - 2 * 60 - 9600) / 2 and (11520 - 360 - 60 - 7200) / 2.
const std::string kOrigin = "Array(1 to 2: Single(2820), Single(1950))";

// An empty value is sent on as Missing, while an empty text stays a text. Aliases are recognised
// without regard to case but passed on as written, as "nOtEs" shows. The notebook, tutorial and
// progress report get a path or the menu's origin in place of the caller's message, and the report
// needs three requests in a fixed order.
INSTANTIATE_TEST_SUITE_P(
    Aliases, ResourceAliasTest,
    ::testing::Values(
        ResourceCase{"Dictionary", core::Variant::Empty(), {"(\"Dictionary\", 2, Missing)"}},
        ResourceCase{"Dictionary", core::Variant::Missing(), {"(\"Dictionary\", 2, Missing)"}},
        ResourceCase{"Dictionary", core::Variant::Text(""), {"(\"Dictionary\", 2, Text(\"\"))"}},
        ResourceCase{"Help", core::Variant::Text("help.htm"), {"(\"Help\", 2, Text(\"help.htm\"))"}},
        ResourceCase{
            "nOtEs", core::Variant::Missing(), {"(\"nOtEs\", 2, Text(\"$DIR/students/Anna/Notebook\"))"}},
        ResourceCase{"Tutorial", core::Variant::Text(""), {"(\"Tutorial\", 2, " + kOrigin + ")"}},
        ResourceCase{"ProgressReport",
                     core::Variant::Text(""),
                     {"(\"ProgressReport\", 2, Text(\"$DIR/students/Anna/Progress.dat\"))",
                      "(\"ProgressReport\", 1, " + kOrigin + ")",
                      "(\"ProgressReport\", 1, Object(MenuList))"}}));

TEST_F(LessonTest, FailingResourceRequestIsShownAndTheCourseGoesOn) {
    script.failures.emplace("ResourceMgr.ResourceRequest",
                            core::Error(5, "Invalid procedure call or argument"));
    core::Variant msg = core::Variant::Missing();
    Mgr().NeedResource("Dictionary", msg);
    float done = 0.5f;
    // A second failing call: each failure shows its own box, hence the same text twice below, and
    // the menu remains usable.
    Mgr().Progress(done);
    EXPECT_EQ(fixture.BoxTexts(),
              std::vector<std::string>(
                  2, "The 'Resource' manager had an error #5 Invalid procedure call or argument"));
    EXPECT_TRUE(fixture.MenuEnabled());
}

TEST_F(LessonTest, ResourceManagerThatCannotBeCreatedDropsTheRequest) {
    Mgr().Finished("RESMGR");
    script.uncreatable.insert("ResourceMgr.CResourceMgr");
    core::Variant msg = core::Variant::Missing();
    Mgr().NeedResource("Dictionary", msg);
    float done = 0.5f;
    Mgr().Progress(done);
    // Two calls find no resource manager, yet the learner is told only once.
    EXPECT_EQ(fixture.BoxTexts(),
              std::vector<std::string>{"Resource Manager component could not be created."});
}

TEST_F(LessonTest, ProgressEventGoesStraightToTheResourceManager) {
    float done = 0.25f;
    from = fixture.LogSize();
    Mgr().Progress(done);
    EXPECT_THAT(fixture.ComponentLines(from),
                ElementsAre("ResourceMgr.ResourceRequest(\"ProgressBar\", 1, Single(0.25))"));
}

TEST_F(LessonTest, ResizeReachesEveryComponentThatExists) {
    ClickLesson("2.5.1.3", kOneId, kOneClass);
    // Lets the manager take note of the current size before the mark is set, so that only the
    // change below is counted.
    Frame().FireResize();
    from = fixture.LogSize();
    Frame().SetStateByUser(platform::WindowState::Normal);
    // The new client area of 9600 by 7200 is exactly the size of the menu, so the centred origin
    // is (9600 - 9600) / 2 = 0 across and (7200 - 7200) / 2 = 0 down.
    EXPECT_THAT(
        fixture.ComponentLines(from),
        ElementsAre("ToolMgr.ClientResized(9600, 7200)",
                    "ResourceMgr.ResourceRequest(\"ProgressReport\", 1, Array(1 to 2: Single(0), Single(0)))",
                    "ResourceMgr.ResourceRequest(\"Tutorial\", 1, Array(1 to 2: Single(0), Single(0)))",
                    "StudentRecords.ClientResized(9600, 7200)"));
    EXPECT_EQ(Mgr().ClientWidth(), 9600);
    EXPECT_EQ(Mgr().ClientHeight(), 7200);
}

TEST_F(LessonTest, ResourcePlacesGoThroughTheStudentRecordsByReference) {
    script.resourcePlace = {core::Variant::Integer32(1), core::Variant::Integer32(2),
                            core::Variant::Integer32(3), core::Variant::Integer32(4)};
    // These start out empty and are filled by the call, which shows that the values travel back
    // through the manager by reference.
    core::Variant left, top, width, height;
    Mgr().GetLastResPos("Notes", left, top, width, height);
    EXPECT_EQ(std::vector<core::Variant>({left, top, width, height}),
              std::vector<core::Variant>({core::Variant::Integer32(1), core::Variant::Integer32(2),
                                          core::Variant::Integer32(3), core::Variant::Integer32(4)}));
    Mgr().LogLastResPos("Notes", core::Variant::Single(5), core::Variant::Single(6), core::Variant::Single(7),
                        core::Variant::Single(8));
    // The last of the four values has arrived in the fourth place, so the order left, top, width,
    // height is kept on the way in as well.
    EXPECT_EQ(script.resourcePlace[3], core::Variant::Single(8));
}

TEST_F(LessonTest, ReportsTheCourseAndTheMainWindow) {
    EXPECT_EQ(Mgr().StudentName(), "Anna");
    EXPECT_EQ(Mgr().MainWin(), &Frame());
    EXPECT_EQ(static_cast<platform::WindowHandle>(Mgr().MainHwnd()), Frame().Handle());
    for (const std::string& name :
         {Mgr().CourseName(), Mgr().UnitName(), Mgr().ChapterName(), Mgr().LessonName()})
        EXPECT_EQ(name, "");
    // The unit number stays empty until a lesson has been clicked.
    EXPECT_EQ(Mgr().UnitNum(), "");
}

// Uses the base fixture, which has not been started, so there is no records component to ask.
TEST_F(CourseMgrTest, StudentNameIsEmptyBeforeTheStudentRecordsExist) {
    EXPECT_EQ(Mgr().StudentName(), "");
}

class UserChangeTest : public LessonTest {
protected:
    // Queues what the selection will answer, whether a choice was made and the name if there is
    // one, and then asks for the change as the menu does. The mark is set in between so that
    // start-up's own selection is not counted.
    void ChangeUser(StudentChoice choice) {
        script.studentChoices.push_back(std::move(choice));
        from = fixture.LogSize();
        Mgr().UserID();
    }
    // Reduces the log to the calls whose order matters in a change of student; the menu's
    // reloading would otherwise fill the comparison.
    std::vector<std::string> RecordsAndResources() {
        std::vector<std::string> lines;
        for (const std::string& line : fixture.ComponentLines(from))
            if (line.find("SelectStudent") != std::string::npos ||
                line.find("SetCurrentStudent") != std::string::npos ||
                line.find("CloseAll") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
    std::string UserName() { return ui.FindLabel("lblUserName").Caption(); }
};

TEST_F(UserChangeTest, NewStudentClosesTheOldStudentsResourcesFirstAndReloadsTheMenu) {
    ChangeUser({true, "Bob"});
    // By the time the selection returns, Bob is already current. The records are therefore set
    // back to Anna while her resources close, so that these still belong to her, and only then to
    // Bob.
    EXPECT_THAT(RecordsAndResources(),
                ElementsAre("StudentRecords.SelectStudent(false) -> true",
                            "StudentRecords.SetCurrentStudent(\"Anna\")", "ResourceMgr.CloseAll()",
                            "StudentRecords.SetCurrentStudent(\"Bob\")"));
    EXPECT_EQ(script.currentStudent, "Bob");
    EXPECT_EQ(UserName(), "Bob");
    EXPECT_TRUE(fixture.MenuVisible());
    EXPECT_TRUE(fixture.MenuEnabled());
}

TEST_F(UserChangeTest, NameThatDiffersOnlyInCaseIsANewStudent) {
    ChangeUser({true, "anna"});
    EXPECT_THAT(RecordsAndResources(), Contains("ResourceMgr.CloseAll()"));
    EXPECT_EQ(UserName(), "anna");
}

TEST_F(UserChangeTest, SameStudentOrNoChoiceOnlyShowsTheMenuAgain) {
    for (const StudentChoice& choice : {StudentChoice{true, "Anna"}, StudentChoice{false, "Bob"}}) {
        // Resets the student for each round, since an earlier choice may have changed it. The
        // second choice names Bob but says that nothing was chosen, so the name must be ignored.
        script.currentStudent = "Anna";
        ChangeUser(choice);
        // The one line is the selection itself: no resources are closed and no student is set.
        EXPECT_EQ(RecordsAndResources().size(), 1u);
        EXPECT_TRUE(fixture.MenuVisible());
    }
}

TEST_F(UserChangeTest, AChangeThatFailsIsShownAndTheMenuComesBackWithTheLearnerBefore) {
    script.failures.emplace("StudentRecords.SelectStudent",
                            core::Error(75, "Path/File access error: cannot write /lab/Ben/Seat.lock: "
                                            "No space left on device"));
    // Counted beforehand so that exactly one new box can be demanded, whatever start-up has shown.
    const size_t boxes = ui.MessageBoxes().size();

    ChangeUser({true, std::nullopt});

    ASSERT_EQ(ui.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(ui.MessageBoxes().back().Text,
              "The 'Student Information' manager had an error #75 Path/File access error: cannot write "
              "/lab/Ben/Seat.lock: No space left on device");
    EXPECT_TRUE(fixture.MenuVisible()) << "the menu is back";
    EXPECT_TRUE(fixture.MenuEnabled());
    EXPECT_EQ(UserName(), "Anna");
}

} // namespace
} // namespace host
