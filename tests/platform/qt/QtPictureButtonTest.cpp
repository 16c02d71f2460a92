/*
 * Drives a picture button control with simulated mouse events and checks what it draws, which
 * events it reports and how it reads its definitions. The fixture writes a few plain pictures,
 * shows the control on a surface in a frame and records events as lines of text. Most tests fill
 * the control through AddTabs, send pointer events to its widget, then compare the log or the
 * pixels of a grabbed image. Since the colours are pure and the files are bitmaps, pixels can be
 * compared exactly.
 */
#include "platform/qt/QtPictureButton.h"

#include "QtTestEnvironment.h"
#include "TestPictures.h"
#include "core/Error.h"
#include "platform/qt/QtSurface.h"
#include "tests/support/ErrorNumber.h"

#include <QPainter>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

qt::QtPlatform& Ui() {
    return QtTestEnvironment::Platform();
}

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

// Writes each event as one line, so that order and content can be compared together. Only clicks
// record the second argument, the name of the button's set. The hook runs after the entry is
// written and may drop the control itself.
class RecordingButtonEvents : public PictureButtonEvents {
public:
    void OnButtonClick(const std::string& name, const std::string& second) override {
        log.push_back("click " + name + " " + second);
        if (onClick)
            onClick();
    }
    void OnButtonEnter(const std::string& name, const std::string&) override {
        log.push_back("enter " + name);
    }
    void OnButtonLeave(const std::string& name, const std::string&) override {
        log.push_back("leave " + name);
    }
    std::vector<std::string> log;
    std::function<void()> onClick;
};

class QtPictureButtonTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        TestPictures::WriteSolid("tab_red.bmp", {80, 40}, kRed);
        TestPictures::WriteSolid("tab_green.bmp", {80, 40}, kGreen);
        // The left half is the look at rest, the right half the pressed one.
        QImage twoLooks(80, 40, QImage::Format_RGB32);
        QPainter painter(&twoLooks);
        painter.fillRect(0, 0, 40, 40, kBlue);
        painter.fillRect(40, 0, 40, 40, kYellow);
        // The painter has to let go of the image before it is saved.
        painter.end();
        TestPictures::Write("tab_two.bmp", twoLooks);
        // Each pixel's colour tells its position, so a wallpaper test can see which part of the
        // picture is shown.
        TestPictures::Write("background.bmp", TestPictures::Coordinates({640, 480}));
    }

    void SetUp() override {
        frame = Ui().CreateFrameWindow();
        surface = Ui().CreateSurface(*frame, "frmMenu");
        buttons = Ui().CreatePictureButton(*surface, "roseTabs");
        buttons->SetLeft(424);
        buttons->SetTop(40);
        buttons->SetWidth(89);
        buttons->SetHeight(400);
        buttons->SetListener(&events);
        buttons->SetPictureFolder(TestPictures::Folder().string());
        frame->Show();
        surface->Show();
        // Pointer events and grabs need a window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget().window()));
    }
    // The events object is declared after the control and so destroyed before it; without this the
    // control would keep a pointer to a dead listener. One test drops the control itself, hence
    // the null check.
    void TearDown() override {
        if (buttons)
            buttons->SetListener(nullptr);
    }

    // The cast is to a reference, so a control of another type throws at once instead of giving a
    // null pointer.
    qt::PictureButtonWidget& Widget() const {
        return *dynamic_cast<qt::QtPictureButton&>(*buttons).Buttons();
    }
    QImage Shot() const { return Widget().grab().toImage(); }
    // Two buttons of 80 by 40 pixels, one above the other. The last two numbers of a definition
    // are left and top, so Tutorial covers rows 0 to 39, ProgressReport rows 45 to 84, and rows 40
    // to 44 are a gap. The tests below rely on this: y 10 is the first button, 50 the second, 42
    // neither. Only Tutorial has a tooltip.
    void AddTabs() {
        buttons->BeginButtonSet("Tabs");
        std::string tutorial = "109,tab_red.bmp,0,0";
        std::string progress = "109,tab_green.bmp,0,45";
        std::string tip = "Take the tour";
        buttons->AddButton("Tutorial", tutorial);
        buttons->SetButtonToolTip("Tutorial", tip);
        buttons->AddButton("ProgressReport", progress);
        buttons->ButtonSetDone();
        buttons->EndButtonSet("Tabs");
    }
    void Click(QPoint point) { QTest::mouseClick(&Widget(), Qt::LeftButton, {}, point); }

    // Members are destroyed from the last to the first, so the control goes before its surface and
    // the surface before its frame.
    std::unique_ptr<FrameWindow> frame;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<PictureButton> buttons;
    RecordingButtonEvents events;
};

// ButtonSetDone alone shows nothing; the set appears with EndButtonSet. The definition gives only
// a position, so the button's size is the picture's.
TEST_F(QtPictureButtonTest, SetIsShownOnceItIsClosed) {
    buttons->BeginButtonSet("Tabs");
    std::string definition = "109,tab_red.bmp,0,0";
    buttons->AddButton("Tutorial", definition);
    buttons->ButtonSetDone();
    EXPECT_TRUE(Widget().ShownButtons().empty());
    buttons->EndButtonSet("Tabs");

    ASSERT_EQ(Widget().ShownButtons().size(), 1u);
    EXPECT_EQ(Widget().ShownSet(), "Tabs");
    EXPECT_EQ(Widget().ShownButtons()[0].Rect(), QRect(0, 0, 80, 40));
}

TEST_F(QtPictureButtonTest, ButtonsAreDrawnAtTheirPlaces) {
    AddTabs();

    const QImage shot = Shot();

    EXPECT_EQ(shot.pixelColor(5, 5), kRed);
    // The last pixel of an 80 by 40 picture at 0, 0.
    EXPECT_EQ(shot.pixelColor(79, 39), kRed);
    EXPECT_EQ(shot.pixelColor(5, 50), kGreen);
    EXPECT_NE(shot.pixelColor(5, 42), kRed);
    EXPECT_NE(shot.pixelColor(5, 42), kGreen);
}

TEST_F(QtPictureButtonTest, ClickNamesTheButtonAndItsSet) {
    AddTabs();

    Click({10, 50});

    EXPECT_EQ(events.log.back(), "click ProgressReport Tabs");
}

// Neither a press on one button released on the other nor a whole click in the gap may count. The
// pointer may log enter and leave entries on the way, so only the clicks are counted.
TEST_F(QtPictureButtonTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    AddTabs();

    QTest::mousePress(&Widget(), Qt::LeftButton, {}, {10, 10});
    QTest::mouseRelease(&Widget(), Qt::LeftButton, {}, {10, 50});
    Click({10, 42});

    EXPECT_EQ(std::count_if(events.log.begin(), events.log.end(),
                            [](const std::string& entry) { return entry.starts_with("click"); }),
              0);
}

// State 0 is drawn normally and clicks, state 1 is drawn but does not click, state 3 is neither
// drawn nor clickable.
struct StateCase {
    std::int16_t state;
    bool clicks;
    bool drawn;
};

class ButtonStateTest : public QtPictureButtonTest, public testing::WithParamInterface<StateCase> {};

TEST_P(ButtonStateTest, OffButtonsReportNoClick) {
    AddTabs();
    // The gap between the buttons gives the colour of the empty control, with which a hidden
    // button is compared.
    const QColor bare = Shot().pixelColor(5, 42);

    buttons->SetButtonState("Tutorial", GetParam().state, true);
    Click({10, 10});

    const bool clicked =
        std::find(events.log.begin(), events.log.end(), "click Tutorial Tabs") != events.log.end();
    EXPECT_EQ(clicked, GetParam().clicks);
    const QColor pixel = Shot().pixelColor(5, 5);
    EXPECT_EQ(pixel != bare, GetParam().drawn);
    // Together with the check above this tells three looks apart: red for state 0, neither red nor
    // bare for state 1, and bare for state 3.
    EXPECT_EQ(pixel == kRed, GetParam().state == 0) << "an off button is drawn disabled";
}

INSTANTIATE_TEST_SUITE_P(States, ButtonStateTest,
                         testing::Values(StateCase{0, true, true}, StateCase{1, false, true},
                                         StateCase{3, false, false}));

TEST_F(QtPictureButtonTest, ButtonTurnedOnAgainClicks) {
    AddTabs();
    buttons->SetButtonState("Tutorial", 3, true);
    buttons->SetButtonState("Tutorial", 0, true);

    Click({10, 10});

    EXPECT_EQ(events.log.back(), "click Tutorial Tabs");
}

// The second move stays on the first button and must log nothing. Going from button to button logs
// the leave before the enter, and going into the gap logs a leave only.
TEST_F(QtPictureButtonTest, PointerEntersAndLeavesButtons) {
    AddTabs();

    QTest::mouseMove(&Widget(), {10, 10});
    QTest::mouseMove(&Widget(), {20, 12});
    QTest::mouseMove(&Widget(), {10, 50});
    QTest::mouseMove(&Widget(), {10, 42});

    EXPECT_EQ(events.log, (std::vector<std::string>{"enter Tutorial", "leave Tutorial",
                                                    "enter ProgressReport", "leave ProgressReport"}));
}

TEST_F(QtPictureButtonTest, LeavingTheControlLeavesTheButton) {
    AddTabs();
    QTest::mouseMove(&Widget(), {10, 10});

    // This point of the surface lies outside the control, which starts at 424, 40, so the control
    // sees no further move of its own.
    QTest::mouseMove(dynamic_cast<qt::QtSurface&>(*surface).Widget(), {10, 10});

    EXPECT_EQ(events.log, (std::vector<std::string>{"enter Tutorial", "leave Tutorial"}));
}

// Either the change of state or the next move may report the leave, as the log is read after both.
// The move must not enter the button again, since it is off.
TEST_F(QtPictureButtonTest, ButtonTurnedOffUnderThePointerIsLeft) {
    AddTabs();
    QTest::mouseMove(&Widget(), {10, 10});

    buttons->SetButtonState("Tutorial", 1, true);
    QTest::mouseMove(&Widget(), {12, 10});

    EXPECT_EQ(events.log, (std::vector<std::string>{"enter Tutorial", "leave Tutorial"}));
}

TEST_F(QtPictureButtonTest, UnknownButtonNamesPassOver) {
    AddTabs();
    std::string tip = "Previous page";

    EXPECT_NO_THROW(buttons->SetButtonState("PrevButton", 3, true));
    EXPECT_NO_THROW(buttons->SetButtonToolTip("PrevButton", tip));
}

// The control shows the part of the picture at its own position: its pixel 0, 0 is picture pixel
// 100, 50 and its pixel 59, 39 is 159, 89. Moving the control must move that part along with it.
TEST_F(QtPictureButtonTest, WallpaperShowsThePartUnderTheControl) {
    const PicturePtr background = Ui().LoadPicture(TestPictures::Folder() / "background.bmp");
    buttons->SetLeft(100);
    buttons->SetTop(50);
    buttons->SetWidth(60);
    buttons->SetHeight(40);
    std::int16_t width = 60;
    std::int16_t height = 40;

    buttons->SetWallpaper(background, 640, 480, width, height, 1);

    EXPECT_EQ(Shot().pixelColor(0, 0), QColor(100, 50, 0));
    EXPECT_EQ(Shot().pixelColor(59, 39), QColor(159, 89, 0));
    EXPECT_EQ(width, 60);
    EXPECT_EQ(height, 40);
    buttons->SetLeft(300);
    // A colour channel ends at 255, so x 300 is written as red 44 with the carry in blue, here 16.
    EXPECT_EQ(Shot().pixelColor(0, 0), QColor(300 % 256, 50, 16)) << "the part follows the control";
}

// A width and height of 0 stand for the control's own 89 by 400. With a last argument of 1 the
// part starts at the control's position, with 0 at the picture's corner.
TEST_F(QtPictureButtonTest, WallpaperPartDefaultsToTheControlsSize) {
    const PicturePtr background = Ui().LoadPicture(TestPictures::Folder() / "background.bmp");
    std::int16_t width = 0;
    std::int16_t height = 0;
    buttons->SetWallpaper(background, 640, 480, width, height, 1);

    EXPECT_EQ(Widget().WallpaperSource(), QRect(424, 40, 89, 400));
    buttons->SetWallpaper(background, 640, 480, width, height, 0);
    EXPECT_EQ(Widget().WallpaperSource(), QRect(0, 0, 89, 400));
}

TEST_F(QtPictureButtonTest, BackgroundPictureComesFromThePictureFolder) {
    buttons->SetBackgroundPicture("tab_green.bmp");

    EXPECT_EQ(Shot().pixelColor(70, 30), kGreen);
    EXPECT_EQ(ErrorNumberOf([&] { buttons->SetBackgroundPicture("missing.bmp"); }), 53);
}

// A line holds name, picture, left, top and then, if wanted, a tooltip and a kind. The second line
// leaves the tooltip empty and names kind 110, whose picture holds two looks side by side, so the
// 80 pixel wide file makes a button 40 wide. The line end after it adds no third button.
TEST_F(QtPictureButtonTest, DescriptionBuildsTheToolbar) {
    std::string description = "Help|tab_red.bmp|0|0|Open the help\r\nNotes|tab_two.bmp|0|45||110\r\n";

    buttons->LoadDescription(description);

    const auto& shown = Widget().ShownButtons();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Widget().ShownSet(), qt::QtPictureButton::kDescriptionSet);
    EXPECT_EQ(shown[0].toolTip, "Open the help");
    EXPECT_EQ(shown[1].Rect(), QRect(0, 45, 40, 40));
    Click({10, 50});
    EXPECT_EQ(events.log.back(), "click Notes Description");
}

// The first text has a field too few and is error 5. The second fails only at its second line,
// after a good first one, so the description has to be read completely before the shown set is
// replaced.
TEST_F(QtPictureButtonTest, FaultyDescriptionLeavesTheButtonsAsTheyWere) {
    AddTabs();
    std::string malformed = "Help|tab_red.bmp|0";
    std::string missingPicture = "Help|tab_red.bmp|0|0\nNotes|missing.bmp|0|45";

    EXPECT_EQ(ErrorNumberOf([&] { buttons->LoadDescription(malformed); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { buttons->LoadDescription(missingPicture); }), 53);

    EXPECT_EQ(Widget().ShownSet(), "Tabs");
    EXPECT_EQ(Widget().ShownButtons().size(), 2u);
}

TEST_F(QtPictureButtonTest, EmptyDescriptionHasNoButtons) {
    std::string description;
    buttons->LoadDescription(description);

    EXPECT_TRUE(Widget().ShownButtons().empty());
}

TEST_F(QtPictureButtonTest, TwoLookPictureShowsItsPressedHalfWhilePressed) {
    buttons->BeginButtonSet("Exit");
    std::string definition = "110,tab_two.bmp,0,0";
    buttons->AddButton("ExitMenu", definition);
    buttons->ButtonSetDone();
    buttons->EndButtonSet("Exit");
    QTest::mouseMove(&Widget(), {10, 10});

    EXPECT_EQ(Shot().pixelColor(10, 10), kBlue);
    QTest::mousePress(&Widget(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(Shot().pixelColor(10, 10), kYellow);
    QTest::mouseRelease(&Widget(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(Shot().pixelColor(10, 10), kBlue);
    // This pixel lies right of the 40 pixel wide button; yellow here would mean that the whole
    // picture is drawn.
    EXPECT_NE(Shot().pixelColor(45, 10), kYellow) << "each look is half the picture";
}

// A picture with one look moves by one pixel to the right and down. Pixel 0, 0 is then uncovered,
// and red reaches 80, 40, one past its last pixel at rest.
TEST_F(QtPictureButtonTest, OneLookPictureMovesWhilePressed) {
    AddTabs();
    const QColor bare = Shot().pixelColor(0, 42);
    QTest::mouseMove(&Widget(), {10, 10});

    QTest::mousePress(&Widget(), Qt::LeftButton, {}, {10, 10});
    const QImage pressed = Shot();

    EXPECT_EQ(pressed.pixelColor(0, 0), bare);
    EXPECT_EQ(pressed.pixelColor(80, 40), kRed);
}

TEST_F(QtPictureButtonTest, ToolTipAppearsAfterItsDelay) {
    AddTabs();
    buttons->SetToolTipTime("40");
    buttons->SetToolTipBackColor(RGB(255, 255, 225));
    buttons->SetToolTipSecondColor(buttons->ToolTipBackColor());
    qt::ButtonToolTip& tip = Widget().ToolTip();

    QTest::mouseMove(&Widget(), {10, 10});
    // Entering the button only starts the delay, so nothing may show yet.
    EXPECT_FALSE(tip.Shown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip.Shown(); }, 1000));
    EXPECT_EQ(tip.Text(), "Take the tour");
    QTest::mouseMove(&Widget(), {10, 50});
    EXPECT_FALSE(tip.Shown()) << "the second button has no tooltip";
}

// A time that is not a number is passed over and the last good one stays, here 750.
TEST_F(QtPictureButtonTest, ToolTipSettingsAreKept) {
    buttons->SetToolTipBackColor(RGB(1, 2, 3));
    buttons->SetToolTipTime("750");
    const Colour original = buttons->ToolTipBackColor();
    buttons->SetToolTipTime("soon");

    EXPECT_EQ(original, RGB(1, 2, 3));
    EXPECT_EQ(Widget().ToolTip().DelayMilliseconds(), 750);
}

// The handler destroys the control and its surface while the widget is still delivering the mouse
// release. The way back out of the handler must not touch what is gone, and the short wait lets
// deletions put off to the event loop run too. The null pointer at the end shows that the handler
// ran.
TEST_F(QtPictureButtonTest, MayBeDroppedFromItsOwnClick) {
    AddTabs();
    events.onClick = [&] {
        buttons.reset();
        surface.reset();
    };

    Click({10, 10});
    QTest::qWait(10);

    EXPECT_EQ(buttons, nullptr);
}

} // namespace
