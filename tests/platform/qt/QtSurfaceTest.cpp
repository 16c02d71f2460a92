/*
 * Checks a surface, which is a child widget inside a frame window, and the labels on it, by
 * driving real Qt widgets and comparing them with what the platform interface and the recorded
 * events report. The fixture shows a frame with one surface on it and listens through a recorder.
 * Tests then add controls, send synthetic input with QTest, and read the recorder, the widget
 * state or a grabbed image. The label tests extend the same fixture with one label on that
 * surface.
 */
#include "platform/qt/QtSurface.h"

#include "QtTestEnvironment.h"
#include "TestPictures.h"
#include "platform/qt/QtLabel.h"
#include "platform/qt/QtTreeView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

qt::QtPlatform& Ui() {
    return QtTestEnvironment::Platform();
}

// Keeps what the surface reports so that a test can compare it after the input. With swallow set
// it also answers back: it sets the key code to 0 or empties the text, which marks the key as used
// up.
class RecordingSurfaceEvents : public SurfaceEvents {
public:
    struct Move {
        int button;
        float x;
        float y;
    };
    void OnClick() override {
        ++clicks;
        // Only one test sets this hook, and calling an empty std::function throws.
        if (onClick)
            onClick();
    }
    void OnMouseMove(int button, int, float x, float y) override { moves.push_back({button, x, y}); }
    void OnKeyDown(int& keyCode, int shift) override {
        // Logged before the code is cleared below, so a swallowed key still shows up with its real
        // code.
        keys.emplace_back(keyCode, shift);
        if (swallow)
            keyCode = 0;
    }
    void OnKeyPress(std::string& text) override {
        typed += text;
        if (swallow)
            text.clear();
    }
    int clicks = 0;
    std::string typed;
    std::vector<Move> moves;
    std::vector<std::pair<int, int>> keys;
    bool swallow = false;
    std::function<void()> onClick;
};

class CountingTreeEvents : public TreeViewEvents {
public:
    void OnFocusGained() override {}
    void OnFocusLost() override {}
    void OnMouseDown(int, int, float, float) override { ++downs; }
    void OnMouseMove(int, int, float, float) override {}
    void OnMouseUp(int, int, float, float) override {}
    void OnNodeClick(const std::string&) override { ++clicks; }
    void OnExpand(const std::string&) override {}
    void OnCollapse(const std::string&) override {}
    int downs = 0;
    int clicks = 0;
};

class QtSurfaceTest : public testing::Test {
protected:
    void SetUp() override {
        frame = Ui().CreateFrameWindow();
        // Switched before any size is read, so that the border measured below belongs to the final
        // edge style.
        frame->SetClientEdge(false);
        // SetWidth takes the outer width, but the tests need a known inner one. Outer minus inner
        // gives the border, to which 800 pixels in twips are added: at 15 twips a pixel, the
        // border plus 12000. The height works the same way.
        frame->SetWidth(frame->Width() - frame->InnerWidth() + 800 * Ui().TwipsPerPixelX());
        frame->SetHeight(frame->Height() - frame->InnerHeight() + 600 * Ui().TwipsPerPixelY());
        surface = Ui().CreateSurface(*frame, "frmMenu");
        surface->SetListener(&events);
        frame->Show();
        surface->Show();
        // A timeout is a fatal failure here, so gtest skips the test body instead of sending input
        // to a window that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget()->window()));
    }
    // The surface must still exist when this is called. The cast is to a reference, so a surface
    // of another type throws std::bad_cast rather than giving a null pointer.
    qt::SurfaceWidget* Widget() const { return dynamic_cast<qt::QtSurface&>(*surface).Widget(); }
    // Gives a tree with two top-level nodes, 1.1 above 1.2, so that one Down key moves the
    // selection by a visible step. The caller owns the tree; held in a local variable, it is
    // destroyed before the fixture's surface.
    std::unique_ptr<TreeView> FilledTree() {
        auto tree = Ui().CreateTreeView(*surface, "SSUnitTree");
        tree->SetLeft(46);
        tree->SetTop(169);
        tree->SetWidth(159);
        tree->SetHeight(264);
        tree->AddNode("", NodeRelationship::Last, "1.1", "1\tOne");
        tree->AddNode("", NodeRelationship::Last, "1.2", "2\tTwo");
        return tree;
    }
    // Activates the window first, because a widget gets the keyboard focus only once its window is
    // active. A failed assert returns from this helper alone, and the calling test runs on with
    // the failure recorded.
    void Focus(QWidget* widget) {
        QApplication::setActiveWindow(widget->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
        widget->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    // Declared before the surface so that it is destroyed after it: members go in reverse order,
    // and the surface sits inside this window.
    std::unique_ptr<FrameWindow> frame;
    std::unique_ptr<Surface> surface;
    RecordingSurfaceEvents events;
};

// Twips go in and pixels must come out: a left edge of 80 pixels' worth of twips puts the widget
// at x = 80. The size of 640 by 480 is not set anywhere here, so it is the one a new surface
// starts with.
TEST_F(QtSurfaceTest, IsA640By480ChildPlacedInTwips) {
    surface->SetLeft(80 * Ui().TwipsPerPixelX());
    surface->SetTop(60 * Ui().TwipsPerPixelY());

    EXPECT_EQ(Widget()->geometry(), QRect(80, 60, 640, 480));
    EXPECT_FLOAT_EQ(surface->Left(), 80 * Ui().TwipsPerPixelX());
    EXPECT_FLOAT_EQ(surface->Width(), 640 * Ui().TwipsPerPixelX());
    EXPECT_FLOAT_EQ(surface->Height(), 480 * Ui().TwipsPerPixelY());
    EXPECT_FALSE(Widget()->isWindow());
    // Takes pixels directly, unlike the setters above, so no conversion is applied.
    surface->SetPixelSize(700, 500);
    EXPECT_EQ(Widget()->size(), QSize(700, 500));
}

// childAt skips hidden widgets and returns the topmost child at a point. Both surfaces cover (10,
// 10), so the answer tells which one lies in front, and hiding the second must uncover the first.
TEST_F(QtSurfaceTest, StaysHiddenUntilShownAndComesToTheFront) {
    auto second = Ui().CreateSurface(*frame, "frmProducts");
    EXPECT_FALSE(second->Visible());

    second->Show();
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(Widget()->parentWidget()->childAt(10, 10), dynamic_cast<qt::QtSurface&>(*second).Widget());

    second->Hide();
    EXPECT_FALSE(second->Visible());
    EXPECT_EQ(Widget()->parentWidget()->childAt(10, 10), Widget());
}

// Each expected colour encodes its own position, so a shifted or scaled picture would not match.
// At (639, 479) red is 639 % 256 = 127 and green is 479 % 256 = 223. Blue holds the whole
// multiples of 256, 2 for x and 1 for y, giving 2 * 16 + 1 = 33.
TEST_F(QtSurfaceTest, ShowsItsPictureAtItsCorner) {
    const auto path = TestPictures::Write("menu-background.png", TestPictures::Coordinates({640, 480}));
    surface->SetPicture(Ui().LoadPicture(path));

    const QImage shot = Widget()->grab().toImage();

    EXPECT_EQ(shot.pixelColor(100, 50), QColor(100, 50, 0));
    EXPECT_EQ(shot.pixelColor(639, 479), QColor(639 % 256, 479 % 256, 2 * 16 + 1));
}

TEST_F(QtSurfaceTest, WithoutPictureShowsTheWindowColour) {
    const QImage shot = Widget()->grab().toImage();

    EXPECT_EQ(shot.pixelColor(320, 240), Widget()->palette().color(QPalette::Window));
}

// The label covers 32 to 131 across and 32 to 51 down. So (300, 20) is bare surface and must be
// reported, while (40, 40) is over the label and must not be, although both are aimed at the
// surface widget.
TEST_F(QtSurfaceTest, ReportsClicksAndMovesOnItsBareAreaOnly) {
    auto label = Ui().CreateLabel(*surface, "lblMainMenu");
    label->SetLeft(32);
    label->SetTop(32);
    label->SetWidth(100);
    label->SetHeight(20);

    QTest::mouseMove(Widget(), QPoint(300, 20));
    QTest::mouseMove(Widget(), QPoint(40, 40));
    QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(40, 40));

    ASSERT_EQ(events.moves.size(), 1u);
    EXPECT_FLOAT_EQ(events.moves[0].x, 300);
    EXPECT_FLOAT_EQ(events.moves[0].y, 20);
    EXPECT_EQ(events.clicks, 1);
}

TEST_F(QtSurfaceTest, DisabledSurfaceTakesNoInput) {
    auto tree = FilledTree();
    CountingTreeEvents treeEvents;
    tree->SetListener(&treeEvents);
    // In a Qt scroll area the viewport receives the mouse events, not the tree widget around it.
    QWidget* treeWidget = dynamic_cast<qt::QtTreeView&>(*tree).Tree()->viewport();

    // The tree's viewport must stay enabled in Qt's terms, so this cannot simply disable the
    // surface widget: Qt passes that state down to the children and draws them grey.
    surface->SetEnabled(false);
    QTest::mouseClick(treeWidget, Qt::LeftButton, {}, QPoint(30, 8));
    QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(300, 20));
    QTest::mouseMove(Widget(), QPoint(310, 20));

    EXPECT_FALSE(surface->Enabled());
    EXPECT_EQ(treeEvents.downs, 0);
    EXPECT_EQ(events.clicks, 0);
    EXPECT_TRUE(events.moves.empty());
    EXPECT_TRUE(treeWidget->isEnabled()) << "a disabled surface does not grey its controls";

    // Repeating the same click with the surface enabled shows that (30, 8) does hit a node, so the
    // zero counts above come from the disabled surface and not from a miss.
    surface->SetEnabled(true);
    QTest::mouseClick(treeWidget, Qt::LeftButton, {}, QPoint(30, 8));
    EXPECT_EQ(treeEvents.downs, 1);
    EXPECT_EQ(treeEvents.clicks, 1);
}

// The surface hears a key before the focused tree does. While the recorder zeroes the code, Down
// leaves the selection on 1.1; once it stops doing so, the same key moves it to 1.2.
TEST_F(QtSurfaceTest, SeesKeysBeforeTheFocusedControlAndMaySwallowThem) {
    auto tree = FilledTree();
    qt::TreeWidget* treeWidget = dynamic_cast<qt::QtTreeView&>(*tree).Tree();
    tree->SetNodeSelected("1.1", true);
    Focus(treeWidget);

    events.swallow = true;
    QTest::keyClick(treeWidget, Qt::Key_Down);
    // Adds two entries to the log, because QTest presses Ctrl as a key of its own before the
    // letter.
    QTest::keyClick(treeWidget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(tree->SelectedNode(), "1.1");

    events.swallow = false;
    QTest::keyClick(treeWidget, Qt::Key_Down);
    EXPECT_EQ(tree->SelectedNode(), "1.2");

    // The Ctrl key reports itself first, as it does on Windows.
    EXPECT_EQ(events.keys,
              (std::vector<std::pair<int, int>>{{0x28, 0}, {0x11, kCtrl}, {kKeyC, kCtrl}, {0x28, 0}}));
}

// A window shown over the menu, such as the student choice, which has no control that takes the keyboard:
// the learner's keys reach it, not the menu's tree below, and reach the menu again once it is gone.
TEST_F(QtSurfaceTest, ASurfaceShownOnTopTakesTheKeyboard) {
    auto tree = FilledTree();
    tree->SetNodeSelected("1.1", true);
    // The tree must really hold the focus first, otherwise its missing keys below would prove
    // nothing.
    Focus(dynamic_cast<qt::QtTreeView&>(*tree).Tree());
    auto chooser = Ui().CreateSurface(*frame, "frmChooseStudent");
    RecordingSurfaceEvents chooserEvents;
    chooserEvents.swallow = true;
    chooser->SetListener(&chooserEvents);
    // Keys sent to the window handle are passed on by Qt to whichever widget has the focus.
    // Sending them to a widget directly would skip the very choice this test checks.
    QWindow* keyboard = Widget()->window()->windowHandle();

    chooser->Show();
    QTest::keyClick(keyboard, Qt::Key_Tab);
    QTest::keyClick(keyboard, Qt::Key_Down);
    QTest::keyClick(keyboard, Qt::Key_Escape);

    EXPECT_EQ(chooserEvents.keys, (std::vector<std::pair<int, int>>{{0x09, 0}, {0x28, 0}, {0x1B, 0}}));
    EXPECT_TRUE(events.keys.empty());
    EXPECT_EQ(tree->SelectedNode(), "1.1") << "the tree below got no key";

    chooser->Hide();
    surface->Show();
    QTest::keyClick(keyboard, Qt::Key_Down);
    EXPECT_EQ(events.keys, (std::vector<std::pair<int, int>>{{0x28, 0}}));
}

// A window that takes typing hears the text of each key, accented letters and signs included, after its
// key code; keys that type nothing (the arrows, Enter) give no text.
TEST_F(QtSurfaceTest, HearsTheTextEachKeyTypes) {
    auto notes = Ui().CreateSurface(*frame, "frmNotes");
    RecordingSurfaceEvents notesEvents;
    notes->SetListener(&notesEvents);
    QWindow* keyboard = Widget()->window()->windowHandle();
    notes->Show();

    // The loop below sends its events to the focus widget, so there must be one, even though this
    // surface holds no controls.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Each event carries its own text, so the accented letter and the signs do not depend on the
    // keyboard layout of the machine.
    const std::pair<int, const char*> typed[] = {{Qt::Key_Ntilde, "\u00F1"},
                                                 {Qt::Key_O, "o"},
                                                 {Qt::Key_Space, " "},
                                                 {Qt::Key_questiondown, "\u00BF"},
                                                 {Qt::Key_Question, "?"}};
    for (const auto& [key, text] : typed) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QTest::keyClick(keyboard, Qt::Key_Down);
    QTest::keyClick(keyboard, Qt::Key_Return);

    EXPECT_EQ(notesEvents.typed, "\u00F1o \u00BF?");
    // Of the five typed keys only O and the space leave a code, and the letter is logged as the
    // capital although its text is a small one. Down and Return leave a code but no text.
    EXPECT_EQ(notesEvents.keys, (std::vector<std::pair<int, int>>{{'O', 0}, {0x20, 0}, {0x28, 0}, {0x0D, 0}}))
        << "keys with a code come to OnKeyDown first";
}

TEST_F(QtSurfaceTest, NamesTheControlWithTheFocus) {
    auto tree = FilledTree();
    EXPECT_EQ(surface->FocusedControlName(), "");

    Focus(dynamic_cast<qt::QtTreeView&>(*tree).Tree());

    EXPECT_EQ(surface->FocusedControlName(), "SSUnitTree");
}

// The handler destroys the surface while its mouse event is still being delivered, so the widget
// has to survive until that call returns. The short wait runs the event loop, so that a deletion
// put off until then happens before the checks.
TEST_F(QtSurfaceTest, MayBeDroppedFromItsOwnClick) {
    events.onClick = [&] { surface.reset(); };

    QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(300, 20));
    QTest::qWait(10);

    EXPECT_EQ(surface, nullptr);
    EXPECT_TRUE(frame->Surfaces().empty());
}

// --- labels -----------------------------------------------------------------------------------------------

class QtLabelTest : public QtSurfaceTest {
protected:
    // The base comes first because the label is created on its surface.
    void SetUp() override {
        QtSurfaceTest::SetUp();
        label = Ui().CreateLabel(*surface, "lblMessage");
    }
    // Finds the label by its Qt object name, which must therefore equal the name given to
    // CreateLabel; findChild returns null when nothing matches.
    QLabel* Find() const { return QtSurfaceTest::Widget()->findChild<QLabel*>("lblMessage"); }

    // Belongs to the derived fixture and so is destroyed before the surface it sits on.
    std::unique_ptr<Label> label;
};

TEST_F(QtLabelTest, KeepsEveryPropertyItIsGiven) {
    const Font font{"Times New Roman", 14.25f, true, 204};
    label->SetCaption("Units are numbered\r\nfor the series.");
    label->SetFont(font);
    label->SetForeColor(RGB(130, 44, 5));

    EXPECT_EQ(label->Caption(), "Units are numbered\r\nfor the series.");
    EXPECT_EQ(label->GetFont(), font);
    EXPECT_EQ(label->ForeColor(), RGB(130, 44, 5));
    // Qt gets a plain line feed for each CR LF pair, while Caption must still return the text
    // exactly as it was set.
    EXPECT_EQ(Find()->text(), "Units are numbered\nfor the series.");
    EXPECT_EQ(Find()->font().family(), "Times New Roman");
    EXPECT_DOUBLE_EQ(Find()->font().pointSizeF(), 14.25);
    EXPECT_TRUE(Find()->font().bold());
    EXPECT_EQ(Find()->palette().color(QPalette::WindowText), QColor(130, 44, 5));
}

// Each width is read before the next change, so caption and font are shown to resize the label
// separately. The last check ties the result to Qt's own size hint.
TEST_F(QtLabelTest, AutoSizeFollowsCaptionAndFont) {
    label->SetAutoSize(true);
    label->SetCaption("Main Menu");
    const int shortWidth = label->Width();
    label->SetCaption("Main Menu of the whole course");
    const int longWidth = label->Width();
    label->SetFont({"Arial", 20, true, 1});

    EXPECT_GT(longWidth, shortWidth);
    EXPECT_GT(label->Width(), longWidth);
    EXPECT_EQ(label->Width(), Find()->sizeHint().width());
}

// Auto size is left unset, so even a caption of three 40-letter words must not alter the box.
TEST_F(QtLabelTest, WrappingLabelKeepsItsWidth) {
    label->SetWidth(212);
    label->SetHeight(236);
    label->SetWordWrap(true);
    label->SetCaption(std::string(40, 'w') + " " + std::string(40, 'w') + " " + std::string(40, 'w'));

    EXPECT_EQ(label->Width(), 212);
    EXPECT_EQ(label->Height(), 236);
    EXPECT_TRUE(Find()->wordWrap());
}

// The pixel (55, 25) lies inside the label's box, which spans 10 to 59 and 10 to 29, and no
// caption is set that could cover it. The opaque check comes first to show that the label really
// paints there; without it, a misplaced label would pass as transparent.
TEST_F(QtLabelTest, TransparentLabelLetsTheSurfaceShowThrough) {
    const auto path = TestPictures::WriteSolid("label-background.png", {640, 480}, QColor(0, 128, 0));
    surface->SetPicture(Ui().LoadPicture(path));
    label->SetLeft(10);
    label->SetTop(10);
    label->SetWidth(50);
    label->SetHeight(20);

    label->SetTransparent(false);
    EXPECT_NE(QtSurfaceTest::Widget()->grab().toImage().pixelColor(55, 25), QColor(0, 128, 0));
    label->SetTransparent(true);
    EXPECT_EQ(QtSurfaceTest::Widget()->grab().toImage().pixelColor(55, 25), QColor(0, 128, 0));
}

} // namespace
