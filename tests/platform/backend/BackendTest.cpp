// The behaviour both desktop backends share, run against each of them: the same table, two test programs.

#include "BackendUnderTest.h"
#include "PictureFiles.h"
#include "core/Error.h"
#include "tests/platform/common/PcxWriter.h"
#include "tests/support/ErrorNumber.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using backend_test::Ui;

namespace {

// The folder is shared by the tests of a program, so each file written through here needs a name
// of its own.
std::filesystem::path File(const std::string& name) {
    return backend_test::Folder() / name;
}

// --- pictures ---------------------------------------------------------------------------------------------

struct PictureCase {
    const char* what;
    // A function and not a path, because the cases are built when the tests are registered; the
    // file is written only when its test runs.
    std::function<std::filesystem::path()> write;
    int width;
    int height;
};

class BackendPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(BackendPictureTest, ReadsTheFileWithItsSize) {
    const std::filesystem::path file = GetParam().write();

    const PicturePtr picture = Ui().LoadPicture(file);

    EXPECT_EQ(picture->Width(), GetParam().width);
    EXPECT_EQ(picture->Height(), GetParam().height);
    EXPECT_EQ(picture->Source(), file);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, BackendPictureTest,
    testing::Values(
        PictureCase{"bitmap",
                    [] { return PictureFiles::Bmp(File("screen.bmp"), 640, 480, RGB(12, 200, 40)); }, 640,
                    480},
        PictureCase{"odd bitmap", [] { return PictureFiles::Bmp(File("odd.bmp"), 31, 7, RGB(1, 2, 3)); }, 31,
                    7},
        PictureCase{"pcx",
                    [] {
                        // Two pixels in one row with three bytes each make the six bytes of data.
                        return PictureFiles::Bytes(File("direct.pcx"),
                                                   PcxWriter::Write({2, 1, 8, 3, 2}, {1, 2, 3, 4, 5, 6}));
                    },
                    2, 1},
        PictureCase{"cursor",
                    [] {
                        // The pair is the hot spot, not the size: the cursor is still 32 by 32.
                        return PictureFiles::Cursor(File("hand.cur"), {5, 3});
                    },
                    32, 32}),
    [](const testing::TestParamInfo<PictureCase>& info) {
        // A test name may not hold spaces, so "odd bitmap" becomes "oddbitmap".
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST(BackendPictureErrorTest, MissingAndUnreadableFilesAreTheirErrors) {
    EXPECT_EQ(ErrorNumberOf([] { Ui().LoadPicture(File("missing.bmp")); }), 53);
    // A folder counts as a missing file, 53, and not as an unreadable picture, 481.
    EXPECT_EQ(ErrorNumberOf([] { Ui().LoadPicture(backend_test::Folder()); }), 53);
    // The file exists, but 300 equal bytes are no picture despite the extension.
    const auto garbage = PictureFiles::Bytes(File("garbage.bmp"), std::vector<std::uint8_t>(300, 0x5A));
    EXPECT_EQ(ErrorNumberOf([&] { Ui().LoadPicture(garbage); }), 481);
    auto truncated = PcxWriter::Write({4, 4, 8, 1, 4}, std::vector<std::uint8_t>(16, 1));
    // A PCX header takes 128 bytes, so the cut leaves it whole with two bytes after it: the header
    // can be read, but the 4 by 4 pixels are incomplete.
    truncated.resize(130);
    const auto truncatedPcx = PictureFiles::Bytes(File("truncated.pcx"), truncated);
    EXPECT_EQ(ErrorNumberOf([&] { Ui().LoadPicture(truncatedPcx); }), 481);
}

TEST(BackendPictureErrorTest, CursorKeepsItsHotSpotAndOtherPicturesPointAtTheirCentre) {
    const PicturePtr cursor = Ui().LoadPicture(PictureFiles::Cursor(File("arrow.cur"), {5, 3}));
    const PicturePtr plain = Ui().LoadPicture(PictureFiles::Bmp(File("plain.bmp"), 20, 10, RGB(0, 0, 255)));

    // The cursor's own point is far from its centre at 16, 16, so a backend that ignored the
    // file's hot spot would fail here. The 20 by 10 bitmap has none and gets half its size, 10, 5.
    EXPECT_EQ(backend_test::HotSpot(*cursor), (Point{5, 3}));
    EXPECT_EQ(backend_test::HotSpot(*plain), (Point{10, 5}));
}

// --- a frame with one surface -----------------------------------------------------------------------------

class FrameEvents : public FrameWindowEvents {
public:
    void OnResize() override { ++resizes; }
    bool OnCloseRequest() override {
        ++closeRequests;
        return allowClose;
    }
    int resizes = 0;
    int closeRequests = 0;
    // Closing is refused unless a test allows it.
    bool allowClose = false;
};

// Gives each test a visible frame with one surface on a real desktop backend. Requests to the
// window system may take effect only later, so the tests run events for a while between an action
// and its check.
class BackendWindowTest : public testing::Test {
protected:
    void SetUp() override {
        frame = Ui().CreateFrameWindow();
        frame->SetListener(&frameEvents);
        frame->SetCaption("Zarvent");
        surface = Ui().CreateSurface(*frame, "frmMenu");
        frame->Show();
        surface->Show();
        backend_test::RunEventsFor(50);
    }
    void TearDown() override {
        // Allowed first, so that a close request during the teardown is not refused. The surface
        // then goes before the frame it was created on, and the last events run with both gone.
        frameEvents.allowClose = true;
        surface.reset();
        frame.reset();
        backend_test::RunEventsFor(20);
    }

    // Declared before the frame, and so destroyed after it, because the frame holds a pointer to
    // it as its listener.
    FrameEvents frameEvents;
    std::unique_ptr<FrameWindow> frame;
    std::unique_ptr<Surface> surface;
};

class TypingEvents : public SurfaceEvents {
public:
    void OnClick() override {}
    void OnMouseMove(int, int, float, float) override {}
    void OnKeyDown(int&, int) override {}
    // The text comes by reference and may arrive in several pieces, so it is appended. Clearing it
    // leaves the backend nothing more to do with the key.
    void OnKeyPress(std::string& text) override {
        typed += text;
        if (swallow)
            text.clear();
    }
    std::string typed;
    bool swallow = false;
};

TEST_F(BackendWindowTest, TypedTextReachesTheSurfaceAccentsAndSignsIncluded) {
    TypingEvents typing;
    surface->SetListener(&typing);
    typing.swallow = true;

    // Both escapes stand for characters outside ASCII, an accented letter and an opening question
    // mark, with a space in between that must not get lost.
    backend_test::TypeText(surface->Handle(), "a\u00F1 \u00BF?");

    EXPECT_EQ(typing.typed, "a\u00F1 \u00BF?");
    // The listener is a local and is gone before TearDown runs, while the surface lives on;
    // without this the surface would keep a dangling pointer.
    surface->SetListener(nullptr);
}

// The menu sets the default pointer on every move over its bare surface.
class PointerResettingEvents : public SurfaceEvents {
public:
    void OnClick() override {}
    // If setting the pointer produced another move, this handler would keep itself going through
    // the event queue.
    void OnMouseMove(int, int, float, float) override {
        ++moves;
        Ui().SetPointer(PointerKind::Default);
    }
    void OnKeyDown(int&, int) override {}
    void OnKeyPress(std::string&) override {}
    int moves = 0;
};

TEST_F(BackendWindowTest, SettingThePointerOnAMoveBringsNoFurtherMoves) {
    PointerResettingEvents events;
    surface->SetListener(&events);

    backend_test::MovePointer(surface->Handle(), {200, 150});
    backend_test::RunEventsFor(300);

    // At least one move proves that the pointer arrived. The upper bound leaves room for a window
    // system that reports one movement more than once, while a loop would bring far more in this
    // time.
    EXPECT_GE(events.moves, 1);
    EXPECT_LE(events.moves, 3);
    surface->SetListener(nullptr);
}

TEST_F(BackendWindowTest, CloseIsRefusedWhileTheHostSaysSo) {
    // A refused close asks the listener exactly once, returns false and leaves the frame visible.
    EXPECT_FALSE(frame->Close());
    EXPECT_TRUE(frame->Visible());
    EXPECT_EQ(frameEvents.closeRequests, 1);

    frameEvents.allowClose = true;
    EXPECT_TRUE(frame->Close());
    EXPECT_FALSE(frame->Visible());
}

TEST_F(BackendWindowTest, MaximisingIsNotifiedAndReadBack) {
    // Showing the frame in SetUp may already have brought resizes, so only the increase counts.
    const int before = frameEvents.resizes;

    frame->SetWindowState(WindowState::Maximised);
    backend_test::RunEventsFor(100);

    EXPECT_EQ(frame->GetWindowState(), WindowState::Maximised);
    EXPECT_GT(frameEvents.resizes, before);
    // The inner width is in twips, so the 640 pixels are converted: at 15 twips to a pixel the
    // frame must be wider than 9600.
    EXPECT_GT(frame->InnerWidth(), 640 * Ui().TwipsPerPixelX());
}

TEST_F(BackendWindowTest, SurfaceIsPlacedInTwipsAndSizedInPixels) {
    // At 15 twips to a pixel these are 100 and 20 pixels, whole numbers that come back unrounded.
    surface->SetLeft(1500);
    surface->SetTop(300);

    EXPECT_FLOAT_EQ(surface->Left(), 1500);
    EXPECT_FLOAT_EQ(surface->Top(), 300);
    // The size was never set here: a surface starts at 640 by 480 pixels and reports that in
    // twips.
    EXPECT_FLOAT_EQ(surface->Width(), 640 * Ui().TwipsPerPixelX());
    EXPECT_FLOAT_EQ(surface->Height(), 480 * Ui().TwipsPerPixelY());
    surface->SetEnabled(false);
    EXPECT_FALSE(surface->Enabled());
}

TEST_F(BackendWindowTest, ChildWindowFromPointFindsTheControlOrTheSurface) {
    auto label = Ui().CreateLabel(*surface, "lblTitle");
    label->SetLeft(100);
    label->SetTop(50);
    label->SetWidth(80);
    label->SetHeight(20);
    auto hidden = Ui().CreateLabel(*surface, "lblHidden");
    hidden->SetLeft(300);
    hidden->SetTop(300);
    hidden->SetVisible(false);
    backend_test::RunEventsFor(20);

    // Points and label positions are in pixels of the surface. The label covers 100 to 180 across
    // and 50 to 70 down, so 110, 60 hits it. The hidden label is passed over in favour of the
    // surface, and 700 lies beyond the 640 pixels of width, which gives the zero handle.
    EXPECT_EQ(Ui().ChildWindowFromPoint(surface->Handle(), {110, 60}), label->Handle());
    EXPECT_EQ(Ui().ChildWindowFromPoint(surface->Handle(), {310, 310}), surface->Handle());
    EXPECT_EQ(Ui().ChildWindowFromPoint(surface->Handle(), {700, 10}), WindowHandle{0});
}

TEST_F(BackendWindowTest, AutoSizedLabelFollowsItsCaption) {
    auto label = Ui().CreateLabel(*surface, "lblName");
    label->SetAutoSize(true);
    label->SetCaption("Anna");
    // Fonts differ between machines, so the widths are compared with each other and not with fixed
    // numbers.
    const int shortWidth = label->Width();

    label->SetCaption("Anna, the learner with a long name");

    EXPECT_GT(label->Width(), shortWidth);
    EXPECT_GT(label->Height(), 0);
    EXPECT_EQ(label->Caption(), "Anna, the learner with a long name");
}

// --- trees ------------------------------------------------------------------------------------------------

class RecordingTreeEvents : public TreeViewEvents {
public:
    void OnFocusGained() override {}
    void OnFocusLost() override {}
    void OnMouseDown(int button, int, float, float) override {
        log.push_back("down " + std::to_string(button));
    }
    void OnMouseMove(int, int, float, float) override {}
    void OnMouseUp(int button, int, float, float) override { log.push_back("up " + std::to_string(button)); }
    void OnNodeClick(const std::string& key) override { log.push_back("click " + key); }
    void OnExpand(const std::string& key) override { log.push_back("expand " + key); }
    void OnCollapse(const std::string& key) override { log.push_back("collapse " + key); }
    // One list for all kinds of event keeps their order to each other. Focus changes and mouse
    // moves are not recorded, so they cannot upset the exact comparisons.
    std::vector<std::string> log;
};

class BackendTreeTest : public BackendWindowTest {
protected:
    void SetUp() override {
        BackendWindowTest::SetUp();
        tree = Ui().CreateTreeView(*surface, "SSUnitTree");
        tree->SetLeft(20);
        tree->SetTop(20);
        tree->SetWidth(250);
        tree->SetHeight(300);
        tree->SetListener(&events);
        // An empty relative adds at the top level. Child puts the node below the relative, Last
        // puts it at the end of the relative's own level: U1L2 lands beside U1L1 under U1, and U2
        // beside U1.
        tree->AddNode("", NodeRelationship::Last, "U1", "Unit 1");
        tree->AddNode("U1", NodeRelationship::Child, "U1L1", "Lesson 1");
        tree->AddNode("U1L1", NodeRelationship::Last, "U1L2", "Lesson 2");
        tree->AddNode("U1", NodeRelationship::Last, "U2", "Unit 2");
        backend_test::RunEventsFor(30);
    }
    void TearDown() override {
        // The tree was created on the surface, so it is released before the base class releases
        // that.
        tree.reset();
        BackendWindowTest::TearDown();
    }

    // A point on the node's row, found through the tree's own hit test.
    std::optional<Point> PointOn(const std::string& key) const {
        // Goes down the tree in steps of two pixels, fine enough not to jump over a row of text. A
        // node inside a collapsed parent has no row, so the search runs out and returns nothing.
        for (int y = 1; y < tree->Height(); y += 2) {
            if (tree->HitTest(40, y) == key)
                return Point{40, y};
        }
        return std::nullopt;
    }

    RecordingTreeEvents events;
    std::unique_ptr<TreeView> tree;
};

TEST_F(BackendTreeTest, KeysAreUniqueAndUnknownKeysAreErrors) {
    EXPECT_EQ(tree->NodeText("U1L2"), "Lesson 2");
    // 35602 is the error for a key already in use, 35601 the one for a key that is not there,
    // whether it names the relative or the node itself.
    EXPECT_EQ(ErrorNumberOf([&] { tree->AddNode("", NodeRelationship::Last, "U1", "Again"); }), 35602);
    EXPECT_EQ(ErrorNumberOf([&] { tree->AddNode("U9", NodeRelationship::Child, "U9L1", "Lost"); }), 35601);
    EXPECT_EQ(ErrorNumberOf([&] { tree->SetNodeBold("U9", true); }), 35601);
    // The failed add must not leave a node behind.
    EXPECT_FALSE(tree->HasNode("U9L1"));

    tree->Clear();

    EXPECT_FALSE(tree->HasNode("U1"));
    EXPECT_EQ(ErrorNumberOf([&] { tree->NodeText("U1"); }), 35601);
}

TEST_F(BackendTreeTest, NodeColoursReadBackAsSet) {
    EXPECT_EQ(tree->NodeBackColor("U1"), kNoColour);

    tree->SetNodeForeColor("U1", RGB(200, 0, 0));
    tree->SetNodeBackColor("U1", RGB(0, 0, 128));
    // A colour is set and then taken back, to show that kNoColour clears it and is not stored as a
    // colour of its own.
    tree->SetNodeBackColor("U2", RGB(1, 2, 3));
    tree->SetNodeBackColor("U2", kNoColour);

    EXPECT_EQ(tree->NodeForeColor("U1"), RGB(200, 0, 0));
    EXPECT_EQ(tree->NodeBackColor("U1"), RGB(0, 0, 128));
    EXPECT_EQ(tree->NodeBackColor("U2"), kNoColour);
}

TEST_F(BackendTreeTest, ExpandingShowsTheChildrenAndIsNotified) {
    // Nodes start collapsed, so the lesson has no row yet; otherwise finding it later would prove
    // nothing.
    ASSERT_FALSE(PointOn("U1L1"));

    tree->SetNodeExpanded("U1", true);
    backend_test::RunEventsFor(30);

    EXPECT_TRUE(PointOn("U1L1"));
    EXPECT_TRUE(PointOn("U1L2"));
    // Expanding from code is notified just like expanding by hand, and only once.
    EXPECT_EQ(events.log, std::vector<std::string>{"expand U1"});
}

TEST_F(BackendTreeTest, RealClickOnANodeGivesDownClickUp) {
    const std::optional<Point> point = PointOn("U2");
    ASSERT_TRUE(point);

    backend_test::Click(tree->Handle(), *point);
    backend_test::RunEventsFor(50);

    // The node click is reported between press and release, not after the release.
    EXPECT_EQ(events.log, (std::vector<std::string>{"down 1", "click U2", "up 1"}));
    EXPECT_EQ(tree->SelectedNode(), "U2");
}

TEST_F(BackendTreeTest, KeysMoveTheSelectionWithoutAClick) {
    const std::optional<Point> point = PointOn("U1");
    ASSERT_TRUE(point);
    // The click selects U1 and gives the tree the keyboard; what it logged is then cleared, so
    // that only the key's effects remain.
    backend_test::Click(tree->Handle(), *point);
    backend_test::RunEventsFor(30);
    events.log.clear();

    // 0x28 is the virtual key code of the down arrow. U1 is collapsed, so the next row is U2 and
    // not the first lesson.
    backend_test::PressKey(tree->Handle(), 0x28);
    backend_test::RunEventsFor(30);

    EXPECT_EQ(tree->SelectedNode(), "U2");
    EXPECT_EQ(events.log, std::vector<std::string>{});
}

// --- picture buttons --------------------------------------------------------------------------------------

class RecordingButtonEvents : public PictureButtonEvents {
public:
    // The set is recorded too: buttons loaded from a description report the set name
    // "Description".
    void OnButtonClick(const std::string& name, const std::string& set) override {
        log.push_back("click " + name + " " + set);
    }
    void OnButtonEnter(const std::string&, const std::string&) override {}
    void OnButtonLeave(const std::string&, const std::string&) override {}
    std::vector<std::string> log;
};

TEST_F(BackendWindowTest, ButtonReportsItsClickUntilItIsTurnedOff) {
    PictureFiles::Bmp(File("tb_help.bmp"), 30, 20, RGB(200, 30, 30));
    auto buttons = Ui().CreatePictureButton(*surface, "ctlToolbar");
    buttons->SetLeft(10);
    buttons->SetTop(10);
    buttons->SetWidth(200);
    buttons->SetHeight(60);
    RecordingButtonEvents events;
    buttons->SetListener(&events);
    buttons->SetPictureFolder(backend_test::Folder().string());
    // The fields are the button's name, picture, left, top and text. The 30 by 20 picture at 5, 5
    // covers 5 to 35 across and 5 to 25 down.
    std::string description = "Help|tb_help.bmp|5|5|Open the help";
    buttons->LoadDescription(description);
    backend_test::RunEventsFor(30);

    backend_test::Click(buttons->Handle(), {15, 15});
    // Inside the control but beside the button, so it must report nothing.
    backend_test::Click(buttons->Handle(), {100, 40});
    // After this the same click at 15, 15 is silent, which leaves one entry in the log for three
    // clicks.
    buttons->SetButtonState("Help", 1, true);
    backend_test::Click(buttons->Handle(), {15, 15});
    backend_test::RunEventsFor(30);

    EXPECT_EQ(events.log, std::vector<std::string>{"click Help Description"});
    buttons->SetListener(nullptr);
}

// --- controls over one another ---------------------------------------------------------------------------

// A control on the surface, from the bottom up: a see-through label without text, or a picture button of
// one button in that colour at a place of its own area; the rest of the button's area is bare.
struct Layer {
    enum class Kind { Label, Button } kind;
    int left, top, width, height;
    // The colour and the button's place are used for buttons only; labels keep the defaults.
    Colour colour = kNoColour;
    Point button{};
};

struct LayersCase {
    const char* what;
    // In order of creation: the first lies at the bottom and each later one above it.
    std::vector<Layer> layers;
    Point point;
    Colour shown;
};

// Googletest finds this by the type of its argument and prints the case's name in place of its raw
// bytes.
void PrintTo(const LayersCase& layers, std::ostream* out) {
    *out << layers.what;
}

// Three clearly different colours, so the one pixel that is read tells which layer it came from.
constexpr Colour kSurfaceColour = RGB(16, 28, 66);
constexpr Colour kRed = RGB(200, 30, 30);
constexpr Colour kGreen = RGB(30, 160, 60);

class BackendLayersTest : public BackendWindowTest, public testing::WithParamInterface<LayersCase> {
protected:
    // The Qt cases run as programs of their own at the same time: each writes its pictures in its own folder.
    static std::filesystem::path CaseFile(const std::string& name) {
        // The slash in a parameterised test's name would make a nested folder, so it is replaced
        // to get one flat folder for each case.
        std::string folder = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(folder, '/', '-');
        const std::filesystem::path path = backend_test::Folder() / folder;
        std::filesystem::create_directories(path);
        return path / name;
    }

    // The index keeps the names of controls and pictures apart when a case has two layers of the
    // same kind.
    std::unique_ptr<Control> Make(const Layer& layer, size_t index) {
        if (layer.kind == Layer::Kind::Label) {
            auto label = Ui().CreateLabel(*surface, "lblLayer" + std::to_string(index));
            label->SetTransparent(true);
            // The label has no text, so sizing itself to its caption would lose the area the case
            // asks for.
            label->SetAutoSize(false);
            Place(*label, layer);
            return label;
        }
        const std::string picture = "layer" + std::to_string(index) + ".bmp";
        const std::filesystem::path file = PictureFiles::Bmp(CaseFile(picture), 40, 30, layer.colour);
        auto buttons = Ui().CreatePictureButton(*surface, "roseLayer" + std::to_string(index));
        Place(*buttons, layer);
        // The definition names the picture without a path, so the folder is set before the button
        // is added.
        buttons->SetPictureFolder(file.parent_path().string());
        buttons->BeginButtonSet("Buttons");
        // For the upper button of the last case this gives "109,layer1.bmp,100,50": picture file,
        // then left and top within the control.
        std::string definition =
            "109," + picture + "," + std::to_string(layer.button.x) + "," + std::to_string(layer.button.y);
        buttons->AddButton("Button", definition);
        buttons->ButtonSetDone();
        buttons->EndButtonSet("Buttons");
        return buttons;
    }

    static void Place(Control& control, const Layer& layer) {
        control.SetLeft(layer.left);
        control.SetTop(layer.top);
        control.SetWidth(layer.width);
        control.SetHeight(layer.height);
    }
};

TEST_P(BackendLayersTest, WhatLiesUnderSeeThroughPartsShows) {
    surface->SetPicture(
        Ui().LoadPicture(PictureFiles::Bmp(CaseFile("surface.bmp"), 640, 480, kSurfaceColour)));
    std::vector<std::unique_ptr<Control>> controls;
    // The size is read before the new control is added, so the indexes run 0, 1 and so on. The
    // list keeps the controls alive until the colour has been read, and releases them before
    // TearDown releases the surface.
    for (const Layer& layer : GetParam().layers)
        controls.push_back(Make(layer, controls.size()));
    backend_test::RunEventsFor(50);

    EXPECT_EQ(backend_test::ShownColour(surface->Handle(), GetParam().point), GetParam().shown);
}

// A button's picture is 40 by 30 and its place counts from its control. In the fourth case the red
// one starts at 20 + 100, 20 + 50, that is 120, 70, so 25, 25 falls on the bare part and the green
// one below shows. In the last case both start at 120, 70 and the point 125, 75 lies on both, so
// the upper, red one shows.
INSTANTIATE_TEST_SUITE_P(
    Order, BackendLayersTest,
    testing::Values(LayersCase{"the surface through a label",
                               {{Layer::Kind::Label, 10, 10, 300, 200}},
                               {50, 50},
                               kSurfaceColour},
                    LayersCase{"a button over a label",
                               {{Layer::Kind::Label, 10, 10, 300, 200},
                                {Layer::Kind::Button, 20, 20, 200, 100, kRed, {5, 5}}},
                               {30, 30},
                               kRed},
                    LayersCase{"a button under a label",
                               {{Layer::Kind::Button, 20, 20, 200, 100, kRed, {5, 5}},
                                {Layer::Kind::Label, 10, 10, 300, 200}},
                               {30, 30},
                               kRed},
                    LayersCase{"a button under the bare part of another",
                               {{Layer::Kind::Button, 20, 20, 200, 100, kGreen, {0, 0}},
                                {Layer::Kind::Button, 20, 20, 200, 100, kRed, {100, 50}}},
                               {25, 25},
                               kGreen},
                    LayersCase{"a button over the bare part of another",
                               {{Layer::Kind::Button, 20, 20, 200, 100, kGreen, {100, 50}},
                                {Layer::Kind::Button, 20, 20, 200, 100, kRed, {100, 50}}},
                               {125, 75},
                               kRed}),
    [](const testing::TestParamInfo<LayersCase>& info) {
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

// --- timers -----------------------------------------------------------------------------------------------

class CountingTimerEvents : public TimerEvents {
public:
    void OnTimer() override { ++ticks; }
    int ticks = 0;
};

struct TimerCase {
    int interval;
    bool enabled;
    // Whether at least one tick is expected during the run.
    bool ticks;
};

class BackendTimerTest : public testing::TestWithParam<TimerCase> {};

TEST_P(BackendTimerTest, TicksOnlyWhileEnabledWithAnInterval) {
    CountingTimerEvents events;
    // Declared after the events it reports to, so the timer is destroyed first.
    auto timer = Ui().CreateTimer("tmrWait", events);
    timer->SetInterval(GetParam().interval);
    timer->SetEnabled(GetParam().enabled);

    backend_test::RunEventsFor(300);

    // Only whether it ticked is compared, since the number of ticks depends on how busy the
    // machine is. An interval of 0 keeps even an enabled timer still.
    EXPECT_EQ(events.ticks > 0, GetParam().ticks);
    EXPECT_EQ(timer->Interval(), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(States, BackendTimerTest,
                         testing::Values(TimerCase{20, true, true}, TimerCase{0, true, false},
                                         TimerCase{20, false, false}));

// A wait that polls asks its condition again every millisecond or so, about 200 times before this tick; one
// that sleeps asks it once per batch of events, of which a lone tick brings one or two.
TEST(BackendWaitTest, WaitingSleepsUntilTheEventThatEndsIt) {
    CountingTimerEvents events;
    auto timer = Ui().CreateTimer("tmrWait", events);
    timer->SetInterval(200);
    timer->SetEnabled(true);
    // Counts how often the wait checks its condition, which is what tells sleeping from polling.
    int asked = 0;

    Ui().WaitUntil([&] {
        ++asked;
        return events.ticks > 0;
    });
    // The timer repeats, so it is turned off before the count is checked. Exactly one tick means
    // that the wait returned at the first one.
    timer->SetEnabled(false);

    EXPECT_EQ(events.ticks, 1);
    EXPECT_LT(asked, 10);
}

// --- movies -----------------------------------------------------------------------------------------------

TEST_F(BackendWindowTest, MissingMovieIsFileNotFound) {
    auto video = Ui().CreateVideoControl(*surface, "ctlVideo");
    std::string missing = File("missing.avi").string();

    // A missing movie gives the same number as a missing picture.
    EXPECT_EQ(ErrorNumberOf([&] { video->OpenMovie(missing, 0); }), 53);
}

} // namespace
