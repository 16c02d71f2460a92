/*
 * Drives the main window on a fake platform and checks its placing, its closing, and how it passes
 * on what happens in the menu and the catalogue. The fixtures load and show the window; the tests
 * then act on the fake frame or press fake controls, and read the result from the surfaces, the
 * platform's log and the recorded events. RecordingListener turns each event into one line of
 * text, so both content and order can be compared. The order of steps matters in the resize tests,
 * because the window treats its first resize differently from later ones.
 */
#include "host/mainwindow/frmMDIMain.h"

#include "host/menu/frmMenu.h"
#include "host/products/frmProducts.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/TestCourse.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace host {
namespace {

using platform::WindowState;
using ::testing::ElementsAre;

// Records the main window's events; GetMenuPaths and NeedStudentName answer from the test course.
class RecordingListener : public frmMDIMainEvents {
public:
    void Shutdown() override { events.push_back("Shutdown"); }
    void GetProgressFileName(std::string& filename) override {
        // The event is recorded before the answer is given. The answer stays empty unless a test
        // has set progressFile.
        events.push_back("GetProgressFileName");
        filename = progressFile;
    }
    void NeedStudentName(std::string& newname) override {
        events.push_back("NeedStudentName");
        newname = "Anna";
    }
    void NeedLesson(const std::string& LessonID, const core::Variant& ToolId,
                    const core::Variant& ToolClass) override {
        events.push_back("NeedLesson " + LessonID + " " + ToolId.ToString() + " " + ToolClass.ToString());
    }
    void Resize(float& Width, float& Height) override {
        // Fractions are cut off, so the expected lines hold whole twips.
        events.push_back("Resize " + std::to_string(static_cast<int>(Width)) + " " +
                         std::to_string(static_cast<int>(Height)));
    }
    void GetMenuPaths(std::string& MenuPath, std::string& MenuPCX, std::string& MenuRES) override {
        events.push_back("GetMenuPaths");
        MenuPath = menuPath;
        MenuPCX = menuPCX;
        MenuRES = menuRES;
    }
    void NeedResource(const std::string& resalias, core::Variant& msg) override {
        events.push_back("NeedResource " + resalias + " " + msg.ToString());
    }
    void QueryResource(const std::string& resalias, std::int32_t action, core::Variant& msg) override {
        // ToString writes the type along with the value, so an expected line tells Integer16(50)
        // from Integer32(50), and Empty from Missing.
        events.push_back("QueryResource " + resalias + " " + std::to_string(action) + " " + msg.ToString());
    }
    void Progress(float& PercentDone) override {
        // std::to_string writes six decimals, hence "Progress 0.200000" in the expected lists.
        events.push_back("Progress " + std::to_string(PercentDone));
    }
    void UserID() override { events.push_back("UserID"); }

    std::vector<std::string> events;
    std::string menuPath, menuPCX, menuRES, progressFile;
};

// Gives each test a window that is loaded and shown. Neither step uses up the first resize, which
// the resize tests depend on.
class frmMDIMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.Load();
        window.Show();
    }

    // Hands out the events recorded so far and leaves the list empty, so the next call returns
    // only newer ones. Tests call it as a bare statement to drop the events of their preparation.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        std::swap(events, listener.events);
        return events;
    }
    platform::fake::FakeFrameWindow& Frame() { return ui.Frame(); }
    platform::Surface& MenuWindow() { return window.Menu().Window(); }
    // An extra child window, as a tool's window is.
    platform::Surface& ToolWindow() { return *toolWindow; }

    // The order of these members matters: window is built from ui and listener, and toolWindow is
    // created on ui's frame, so ui has to come first and is destroyed last.
    platform::fake::FakePlatform ui;
    RecordingListener listener;
    frmMDIMain window{ui, listener};
    std::unique_ptr<platform::Surface> toolWindow = ui.CreateSurface(ui.Frame(), "frmTool");
};

TEST_F(frmMDIMainTest, LoadGivesTheCaptionAndThePlaceBeforeSizing) {
    EXPECT_EQ(Frame().Caption(), "Zarvent");
    EXPECT_EQ(Frame().Left(), 60);
    EXPECT_EQ(Frame().Top(), 360);
    EXPECT_EQ(Frame().Width(), 8505);
    EXPECT_EQ(Frame().Height(), 6060);
}

TEST_F(frmMDIMainTest, FirstMaximisedResizeOnlyComputesTheChildPlace) {
    // A place that differs from the computed one, so that an unwanted move would show. This first
    // resize works out ChildLeft and ChildTop but leaves the children where they are and raises no
    // event.
    ToolWindow().SetLeft(15);
    Frame().SetStateByUser(WindowState::Maximised);
    // 1024 x 768 screen: client 15240 x 11100 twips less the 9600 x 7200 menu.
    EXPECT_EQ(window.ChildLeft(), 2820);
    EXPECT_EQ(window.ChildTop(), 1950);
    EXPECT_EQ(ToolWindow().Left(), 15);
    EXPECT_TRUE(Events().empty());
}

TEST_F(frmMDIMainTest, LaterMaximisingMovesEveryChildToTheMenuPlaceAndReportsTheSize) {
    // Uses up the first resize, so the maximising that follows moves the children and is reported.
    // The place is half the spare room: (15240 - 9600) / 2 = 2820 and (11100 - 7200) / 2 = 1950.
    Frame().FireResize();
    Frame().SetStateByUser(WindowState::Maximised);
    for (platform::Surface* child : {&MenuWindow(), &ToolWindow()}) {
        EXPECT_EQ(child->Left(), 2820) << child->Name();
        EXPECT_EQ(child->Top(), 1950) << child->Name();
    }
    EXPECT_THAT(Events(), ElementsAre("Resize 15240 11100"));
}

TEST_F(frmMDIMainTest, RestoringGivesANineThousandSixHundredBySevenThousandTwoHundredClientCentred) {
    // This is the first resize and raises nothing, which is why the list at the end holds only the
    // restored size.
    Frame().SetStateByUser(WindowState::Maximised);
    ToolWindow().SetLeft(300);
    Frame().SetStateByUser(WindowState::Normal);
    EXPECT_EQ(Frame().InnerWidth(), 9600);
    EXPECT_EQ(Frame().InnerHeight(), 7200);
    // The whole frame is centred on the 15360 x 11520 screen. Its outer size is used here, not the
    // 9600 x 7200 client size checked above.
    EXPECT_EQ(Frame().Left(), (15360 - Frame().Width()) / 2);
    EXPECT_EQ(Frame().Top(), (11520 - Frame().Height()) / 2);
    EXPECT_EQ(window.ChildLeft(), 0);
    EXPECT_EQ(window.ChildTop(), 0);
    for (platform::Surface* child : {&MenuWindow(), &ToolWindow()}) {
        EXPECT_EQ(child->Left(), 0) << child->Name();
        EXPECT_EQ(child->Top(), 0) << child->Name();
    }
    EXPECT_THAT(Events(), ElementsAre("Resize 9600 7200"));
}

TEST_F(frmMDIMainTest, FirstNormalResizeSizesButDoesNotReport) {
    // Even the first resize sets the client size when the window is in its normal state; only the
    // report is left out.
    Frame().FireResize();
    EXPECT_EQ(Frame().InnerWidth(), 9600);
    EXPECT_TRUE(Events().empty());
}

TEST_F(frmMDIMainTest, MinimisingDoesNothingButCountsAsTheFirstResize) {
    // Minimising leaves the child place at 0 and raises nothing, yet the maximising below already
    // behaves as a later resize: it moves the tool window and reports the size.
    Frame().SetStateByUser(WindowState::Minimised);
    EXPECT_EQ(window.ChildLeft(), 0);
    EXPECT_TRUE(Events().empty());
    Frame().SetStateByUser(WindowState::Maximised);
    EXPECT_EQ(ToolWindow().Left(), 2820);
    EXPECT_THAT(Events(), ElementsAre("Resize 15240 11100"));
}

TEST_F(frmMDIMainTest, CloseIsRefusedWhileBusy) {
    // With this flag set, both ways of closing are refused, the frame's own request and a direct
    // Unload, and neither leaves a trace in g_bUnloaded or the events.
    window.g_bOpeningIsPlaying = true;
    EXPECT_FALSE(Frame().RequestClose());
    EXPECT_FALSE(window.Unload());
    EXPECT_FALSE(window.g_bUnloaded);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Frame().Visible());
}

TEST_F(frmMDIMainTest, FirstAcceptedCloseHidesTheMenuAndRaisesShutdownOnce) {
    MenuWindow().Show();
    EXPECT_TRUE(window.Unload());
    EXPECT_TRUE(window.g_bUnloaded);
    EXPECT_FALSE(MenuWindow().Visible());
    EXPECT_THAT(Events(), ElementsAre("Shutdown"));
    // The frame is shown again so that a second close can be asked for. It is accepted as well,
    // but Shutdown is not raised again.
    Frame().Show();
    EXPECT_TRUE(Frame().RequestClose());
    EXPECT_TRUE(Events().empty());
}

TEST_F(frmMDIMainTest, EnableAndDisableChangeNothingWhenTheMenuIsAlreadySo) {
    // The menu starts enabled, so EnableMenu must not add a single line to the platform's log.
    const size_t before = ui.Log().Lines().size();
    window.EnableMenu();
    EXPECT_EQ(ui.Log().Lines().size(), before);
    window.DisableMenu();
    window.DisableMenu();
    EXPECT_FALSE(MenuWindow().Enabled());
    EXPECT_FALSE(window.Menu().EnableLessonClick());
    EXPECT_EQ(ui.Pointer(), platform::PointerKind::Hourglass);
    // The custom pointer serves as a marker: if DisableMenu did its work again on a disabled menu,
    // the hourglass would come back.
    ui.SetPointer(platform::PointerKind::Custom);
    window.DisableMenu();
    EXPECT_EQ(ui.Pointer(), platform::PointerKind::Custom);
    window.EnableMenu();
    EXPECT_TRUE(MenuWindow().Enabled());
    EXPECT_TRUE(window.Menu().EnableLessonClick());
    EXPECT_EQ(ui.Pointer(), platform::PointerKind::Default);
    const std::vector<std::string> menuLines = ui.Log().Lines("frmMenu");
    // DisableMenu was called three times above, but only the first call reached the menu's window.
    EXPECT_EQ(std::count(menuLines.begin(), menuLines.end(), "frmMenu.SetEnabled(false)"), 1);
}

// Adds a course on disk to the loaded window and lets the listener answer with its paths. Nothing
// is set up in the menu until a test calls SetUpMenu, so a test can change the files or the
// answers before that.
class MenuSetUpTest : public frmMDIMainTest {
protected:
    void SetUp() override {
        // The base version has to be called here, since this override replaces it and the window
        // would otherwise be neither loaded nor shown.
        frmMDIMainTest::SetUp();
        listener.menuPath = course.MenuPath();
        listener.menuPCX = course.PicturePath();
        listener.menuRES = course.ResourcePath();
        listener.progressFile = course.StudentsFolder() + "Anna/Progress.dat";
    }
    bool SetUpMenu() { return window.SetUpMenu(TestCourse::CourseList(), core::Variant::Empty()); }

    // The folder is named after the running test, so tests do not share course files.
    TestCourse course{std::filesystem::path(TEST_BINARY_DIR) / "frmMDIMainTest" /
                      ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(MenuSetUpTest, OpensTheProgressBarInitialisesCentresAndShowsTheMenu) {
    // As the first resize this raises no event, so the list below starts with the menu's own
    // set-up.
    Frame().SetStateByUser(WindowState::Maximised);
    EXPECT_TRUE(SetUpMenu());
    // The whole order is fixed: the paths are asked for first, the progress bar is prepared
    // through four QueryResource calls, progress then runs from 0.2 to 1, and the student's name
    // is asked for last.
    EXPECT_THAT(Events(),
                ElementsAre("GetMenuPaths", "QueryResource ProgressBar 2 Text(\"Loading Main Menu\")",
                            "QueryResource ProgressBar 1 Integer32(572603)",
                            "QueryResource ProgressBar 1 Integer16(50)", "QueryResource ProgressBar 1 Empty",
                            "Progress 0.200000", "GetProgressFileName", "Progress 0.500000",
                            "Progress 1.000000", "NeedStudentName"));
    EXPECT_TRUE(MenuWindow().Visible());
    EXPECT_EQ(MenuWindow().Left(), 2820);
    EXPECT_EQ(MenuWindow().Top(), 1950);
    EXPECT_EQ(window.ChildLeft(), 2820);
    EXPECT_EQ(window.ChildTop(), 1950);
    EXPECT_EQ(ui.FindLabel("lblUserName").Caption(), "Anna");
    EXPECT_EQ(window.GetMenuList()->Count(), TestCourse::CourseEntries().size());
}

TEST_F(MenuSetUpTest, NarrowWindowKeepsTheMenuAtTheOrigin) {
    // The frame is now narrower than the 9600 twips of the menu, so half the difference would be
    // negative. The menu is expected at 0, not off to the left.
    Frame().SetWidth(700);
    EXPECT_TRUE(SetUpMenu());
    EXPECT_EQ(MenuWindow().Left(), 0);
    EXPECT_EQ(MenuWindow().Top(), 0);
}

TEST_F(MenuSetUpTest, FailingMenuInitReturnsFalseAndShowsNoMenu) {
    TestCourse::WriteFile(course.Root() / "menu/res/menu.cfg", "[CONFIG]\r\n");
    listener.progressFile = "";
    // A tool entry whose lesson is a unit fails the final stage of the menu's set-up.
    const core::Variant broken = core::Variant::Array(
        1, {core::Variant::Text("2.1 = Unit | 65536"), core::Variant::Text("2.1.1.1 = Unit too | 65536"),
            core::Variant::Text("2.1.1.1.1.1 = Tool | 65537 | 1 | A")});
    // Only a rise in the number of message boxes is checked, not how many there are or what they
    // say.
    const auto boxes = [&] { return ui.MessageBoxes().size(); };
    const size_t before = boxes();
    EXPECT_FALSE(window.SetUpMenu(broken, core::Variant::Empty()));
    EXPECT_GT(boxes(), before);
    EXPECT_FALSE(MenuWindow().Visible());
}

TEST_F(MenuSetUpTest, MenuEventsBecomeTheMainWindowsEvents) {
    ASSERT_TRUE(SetUpMenu());
    // Drops the events of the set-up, so that only the three clicks are compared.
    Events();
    ui.FindPictureButton("roseTabs").FireClick("Tutorial");
    ui.FindPictureButton("roseResourceTB").FireClick("Dictionary");
    ui.FindPictureButton("roseTabs").FireClick("UserID");
    // A tab passes an empty text as its message while a resource button passes Missing. The UserID
    // tab has an event of its own and raises no NeedResource.
    EXPECT_THAT(Events(),
                ElementsAre("NeedResource Tutorial Text(\"\")", "NeedResource Dictionary Missing", "UserID"));
}

TEST_F(MenuSetUpTest, LessonClickDisablesTheMenuBeforeAskingForTheLesson) {
    ASSERT_TRUE(SetUpMenu());
    ui.FindTreeView("SSUnitTree").ClickNode("2.5");
    // Clicking the unit is only preparation; its events are dropped before the lesson is clicked.
    Events();
    ui.FindTreeView("SSLessonTree").ClickNode("2.5.1.3");
    // The lesson's tools arrive as two arrays that run side by side from 1: tool 2.5.1.3.1 belongs
    // to Words.CTool, 2.5.1.3.2 to Dialogue.CTool and 2.5.1.3.3 to Quiz.CTool.
    EXPECT_THAT(Events(),
                ElementsAre("NeedLesson 2.5.1.3 Array(1 to 3: Text(\"2.5.1.3.1\"), Text(\"2.5.1.3.2\"), "
                            "Text(\"2.5.1.3.3\")) Array(1 to 3: Text(\"Words.CTool\"), "
                            "Text(\"Dialogue.CTool\"), Text(\"Quiz.CTool\"))"));
    EXPECT_FALSE(MenuWindow().Enabled());
    EXPECT_EQ(ui.Pointer(), platform::PointerKind::Hourglass);
}

TEST_F(MenuSetUpTest, ShowAndHideMainMenu) {
    ASSERT_TRUE(SetUpMenu());
    // The menu is both disabled and hidden, and the single call to ShowMainMenu has to undo both.
    // It also asks for the student's name, as its first event.
    window.DisableMenu();
    window.HideMainMenu();
    EXPECT_FALSE(MenuWindow().Visible());
    Events();
    window.ShowMainMenu();
    EXPECT_TRUE(MenuWindow().Visible());
    EXPECT_TRUE(MenuWindow().Enabled());
    EXPECT_EQ(Events().front(), "NeedStudentName");
}

TEST_F(MenuSetUpTest, CatalogueReplacesTheMenuAtTheChildPlaceUntilReturn) {
    Frame().SetStateByUser(WindowState::Maximised);
    ASSERT_TRUE(SetUpMenu());
    ui.FindPictureButton("roseTabs").FireClick("OVSProds");
    ASSERT_NE(window.Catalogue(), nullptr);
    platform::Surface& catalogue = window.Catalogue()->Window();
    EXPECT_TRUE(catalogue.Visible());
    // The same place as the menu's in a maximised window, taken from ChildLeft and ChildTop.
    EXPECT_EQ(catalogue.Left(), 2820);
    EXPECT_EQ(catalogue.Top(), 1950);
    EXPECT_FALSE(MenuWindow().Visible());
    EXPECT_EQ(window.Catalogue()->PageCount(), 2);

    // Going to the second page first shows that the return button works there too.
    ui.FindPictureButton("rosBackground").FireClick("NextButton");
    ui.FindPictureButton("rosBackground").FireClick("ReturnButton");
    EXPECT_EQ(window.Catalogue(), nullptr);
    EXPECT_TRUE(MenuWindow().Visible());
    const std::vector<std::string> lines = ui.Log().Lines("frmProducts");
    // The log ends with Hide and not with Destroy: Catalogue() already gives null, but the window
    // itself has only been hidden.
    EXPECT_EQ(lines.back(), "frmProducts.Hide()");
}

// One picture file to withhold, and whether the catalogue still opens without it.
struct MissingCataloguePicture {
    const char* picture;
    bool catalogueShown;
};

// GoogleTest finds this by name and prints the picture in its messages instead of the bytes of the
// struct.
void PrintTo(const MissingCataloguePicture& c, std::ostream* out) {
    *out << c.picture;
}

class CataloguePictureTest : public MenuSetUpTest,
                             public ::testing::WithParamInterface<MissingCataloguePicture> {};

// Whatever picture of the catalogue cannot be loaded, the learner ends up in a catalogue that can be left or
// back in the menu, after a message naming the picture.
TEST_P(CataloguePictureTest, APictureThatCannotBeLoadedNeverStrandsTheLearner) {
    ASSERT_TRUE(SetUpMenu());
    // Set after the menu is ready, so the one message box counted below comes from opening the
    // catalogue.
    ui.SetButtonPictureMissing(GetParam().picture);

    ui.FindPictureButton("roseTabs").FireClick("OVSProds");

    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_THAT(ui.MessageBoxes().back().Text, ::testing::HasSubstr(GetParam().picture));
    // Without the previous or next picture the catalogue still opens and is left through its
    // return button. Without the return or product picture it is not kept open, and the menu must
    // be back at once. Both ways end in the same two checks.
    if (GetParam().catalogueShown) {
        ASSERT_NE(window.Catalogue(), nullptr);
        EXPECT_TRUE(window.Catalogue()->Window().Visible());
        EXPECT_FALSE(MenuWindow().Visible());
        EXPECT_TRUE(ui.FindPictureButton("rosBackground").FireClick("ReturnButton"))
            << "the way back is on from the first page";
    }
    EXPECT_EQ(window.Catalogue(), nullptr);
    EXPECT_TRUE(MenuWindow().Visible());
}

// The first four letters name each case: prev, next, retu and prod. The full file name would not
// do, since a test name may not contain a dot; a new row needs four letters that are not taken
// yet.
INSTANTIATE_TEST_SUITE_P(Table, CataloguePictureTest,
                         ::testing::Values(MissingCataloguePicture{"prev.bmp", true},
                                           MissingCataloguePicture{"next.bmp", true},
                                           MissingCataloguePicture{"return.bmp", false},
                                           MissingCataloguePicture{"prod.1.bmp", false}),
                         [](const auto& info) { return std::string(info.param.picture).substr(0, 4); });

TEST_F(MenuSetUpTest, CatalogueWithNothingToShowGivesTheMenuStraightBack) {
    // A section header with no entries leaves the catalogue without any product.
    TestCourse::WriteFile(course.Root() / "menu/Product.cfg", "[CONFIG]\r\n");
    ASSERT_TRUE(SetUpMenu());
    ui.FindPictureButton("roseTabs").FireClick("OVSProds");
    EXPECT_EQ(window.Catalogue(), nullptr);
    EXPECT_TRUE(MenuWindow().Visible());
    // Opening it again drops the first one.
    ui.FindPictureButton("roseTabs").FireClick("OVSProds");
    EXPECT_EQ(ui.Log().Lines("frmProducts").back(), "frmProducts.Hide()");
    // Two openings but one Destroy: the second opening removes the first window, while its own is
    // hidden and still exists.
    EXPECT_EQ(std::count(ui.Log().Lines().begin(), ui.Log().Lines().end(), "frmProducts.Destroy()"), 1);
}

} // namespace
} // namespace host
