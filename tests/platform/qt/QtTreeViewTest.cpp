/*
 * Checks the tree view from two sides: the platform interface, which names nodes by string keys,
 * and the Qt items found behind those keys. The fixture shows a tree on a surface with a recorder
 * as its listener. Tests fill it with lessons, call the interface or send mouse and key input, and
 * then compare the item state, the order of the logged events or the painted pixels. Focus entries
 * depend on window activation, so tests that compare the order of other events filter them out.
 */
#include "platform/qt/QtTreeView.h"

#include "QtTestEnvironment.h"
#include "TestPictures.h"
#include "core/Error.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/QtSurface.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

qt::QtPlatform& Ui() {
    return QtTestEnvironment::Platform();
}

// Writes the different events into one log, so that their order can be compared as well as their
// number. Mouse moves are only counted, and the last position comes from a press or a move, not
// from a release.
class RecordingTreeEvents : public TreeViewEvents {
public:
    void OnFocusGained() override { log.push_back("focus gained"); }
    void OnFocusLost() override { log.push_back("focus lost"); }
    void OnMouseDown(int button, int shift, float x, float y) override {
        log.push_back("down " + std::to_string(button) + " " + std::to_string(shift));
        last = {x, y};
    }
    void OnMouseMove(int, int, float x, float y) override {
        ++moves;
        last = {x, y};
    }
    void OnMouseUp(int button, int, float, float) override { log.push_back("up " + std::to_string(button)); }
    void OnNodeClick(const std::string& key) override { log.push_back("click " + key); }
    void OnExpand(const std::string& key) override { log.push_back("expand " + key); }
    void OnCollapse(const std::string& key) override { log.push_back("collapse " + key); }

    // The log without focus changes, which come whenever the window is activated.
    std::vector<std::string> WithoutFocus() const {
        std::vector<std::string> entries = log;
        std::erase_if(entries, [](const std::string& entry) { return entry.starts_with("focus"); });
        return entries;
    }

    std::vector<std::string> log;
    int moves = 0;
    QPointF last;
};

class QtTreeViewTest : public testing::Test {
protected:
    void SetUp() override {
        frame = Ui().CreateFrameWindow();
        surface = Ui().CreateSurface(*frame, "frmMenu");
        tree = Ui().CreateTreeView(*surface, "SSLessonTree");
        tree->SetLeft(256);
        tree->SetTop(169);
        tree->SetWidth(256);
        tree->SetHeight(264);
        tree->SetListener(&events);
        frame->Show();
        surface->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Tree().window()));
    }
    // The recorder is declared after the tree and so destroyed before it. Detaching it here keeps
    // the tree from reporting to a dead object while it is being torn down, for example when it
    // loses the focus.
    void TearDown() override { tree->SetListener(nullptr); }

    qt::TreeWidget& Tree() const { return *dynamic_cast<qt::QtTreeView&>(*tree).Tree(); }
    // The key must exist, since the result of Find is dereferenced at once.
    QTreeWidgetItem& Item(const std::string& key) const { return *Tree().Find(key); }
    // Gives viewport coordinates, the ones HitTest and the mouse events use. A node under a
    // collapsed parent has no rectangle, so expand the parent first.
    QPoint Centre(const std::string& key) const { return Tree().visualItemRect(&Item(key)).center(); }
    // Leaves two top-level lessons, the first with two children and still collapsed. The tab in a
    // lesson's text separates its number from its title.
    void FillLessons() {
        tree->AddNode("", NodeRelationship::Last, "1.2.1.1", "1\tGreetings");
        tree->AddNode("1.2.1.1", NodeRelationship::Child, "1.2.1.1.1", "Listen");
        tree->AddNode("1.2.1.1", NodeRelationship::Child, "1.2.1.1.2", "Speak");
        tree->AddNode("", NodeRelationship::Last, "1.2.1.2", "2\tNumbers");
    }
    void Focus() {
        QApplication::setActiveWindow(Tree().window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Tree().window()));
        Tree().setFocus();
    }

    std::unique_ptr<FrameWindow> frame;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<TreeView> tree;
    RecordingTreeEvents events;
};

TEST_F(QtTreeViewTest, NodesHangWhereTheirRelationshipSays) {
    FillLessons();
    tree->AddNode("1.2.1.1.1", NodeRelationship::Last, "1.2.1.1.3", "Write");
    tree->AddNode("1.2.1.2", NodeRelationship::Last, "1.2.1.3", "3\tColours");

    ASSERT_EQ(Tree().topLevelItemCount(), 3);
    EXPECT_EQ(qt::TreeWidget::KeyOf(*Tree().topLevelItem(2)), "1.2.1.3");
    QTreeWidgetItem& lesson = Item("1.2.1.1");
    ASSERT_EQ(lesson.childCount(), 3);
    EXPECT_EQ(qt::TreeWidget::KeyOf(*lesson.child(0)), "1.2.1.1.1");
    EXPECT_EQ(qt::TreeWidget::KeyOf(*lesson.child(2)), "1.2.1.1.3");
    EXPECT_EQ(tree->NodeText("1.2.1.1"), "1\tGreetings");
    EXPECT_TRUE(tree->HasNode("1.2.1.1.2"));
    EXPECT_FALSE(tree->HasNode("1.2.1.9"));
}

TEST_F(QtTreeViewTest, ClearRemovesEveryNodeAndItsKey) {
    FillLessons();
    tree->Clear();

    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_FALSE(tree->HasNode("1.2.1.1"));
    // Adding the same key again would fail as a duplicate if Clear had removed the item but kept
    // its key.
    tree->AddNode("", NodeRelationship::Last, "1.2.1.1", "1\tAgain");
    EXPECT_EQ(tree->NodeText("1.2.1.1"), "1\tAgain");
}

// One step that must fail, with the error number it must give. The description appears only in the
// failure message; the test itself is named by index, because gtest names may not contain spaces.
struct ErrorCase {
    const char* what;
    std::function<void(TreeView&)> step;
    int number;
};

class TreeErrorTest : public QtTreeViewTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(TreeErrorTest, FailsWithTheCollectionsError) {
    FillLessons();
    // Stays 0 when the step throws nothing, so a missing error fails the comparison just as a
    // wrong number does.
    int number = 0;
    try {
        GetParam().step(*tree);
    } catch (const core::Error& error) {
        number = error.Number();
    }
    EXPECT_EQ(number, GetParam().number) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TreeErrorTest,
    testing::Values(
        ErrorCase{"duplicate top-level key",
                  [](TreeView& t) { t.AddNode("", NodeRelationship::Last, "1.2.1.1", "again"); }, 35602},
        ErrorCase{"duplicate child key",
                  [](TreeView& t) { t.AddNode("1.2.1.2", NodeRelationship::Child, "1.2.1.1.1", "again"); },
                  35602},
        ErrorCase{"unknown relative",
                  [](TreeView& t) { t.AddNode("9.9", NodeRelationship::Child, "9.9.1", "orphan"); }, 35601},
        ErrorCase{"text of unknown key", [](TreeView& t) { t.NodeText("9.9"); }, 35601},
        ErrorCase{"colour of unknown key", [](TreeView& t) { t.SetNodeForeColor("9.9", 0); }, 35601},
        ErrorCase{"back colour of unknown key", [](TreeView& t) { t.NodeBackColor("9.9"); }, 35601},
        ErrorCase{"expanding unknown key", [](TreeView& t) { t.SetNodeExpanded("9.9", true); }, 35601},
        ErrorCase{"selecting the empty key", [](TreeView& t) { t.SetNodeSelected("", true); }, 35601}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(QtTreeViewTest, ColoursReadBackAsSet) {
    FillLessons();
    // A node whose colours were never set reports no back colour, but a real text colour, the one
    // from the tree's palette.
    EXPECT_EQ(tree->NodeBackColor("1.2.1.1"), kNoColour);
    EXPECT_EQ(tree->NodeForeColor("1.2.1.1"),
              qt::QtColour::FromQColor(Tree().palette().color(QPalette::Text)));

    // The cases run on the same node one after another, so the second also checks that kNoColour
    // takes away the back colour set by the first.
    const struct {
        Colour fore;
        Colour back;
    } cases[] = {{RGB(0, 0, 128), RGB(255, 255, 0)}, {RGB(130, 44, 5), kNoColour}, {8388608, RGB(1, 2, 3)}};
    for (const auto& test : cases) {
        tree->SetNodeForeColor("1.2.1.2", test.fore);
        tree->SetNodeBackColor("1.2.1.2", test.back);
        EXPECT_EQ(tree->NodeForeColor("1.2.1.2"), test.fore);
        EXPECT_EQ(tree->NodeBackColor("1.2.1.2"), test.back);
    }
}

TEST_F(QtTreeViewTest, BackColourIsPaintedBehindTheText) {
    FillLessons();
    tree->SetNodeBackColor("1.2.1.2", RGB(255, 0, 0));
    const QRect row = Tree().visualItemRect(&Item("1.2.1.2"));

    const QImage shot = Tree().viewport()->grab().toImage();

    // Three samples bound the painted area: the corner of the node's own row must be red, while
    // the far right of the same row and the row of the other node must not be.
    EXPECT_EQ(shot.pixelColor(row.left() + 1, row.top() + 1), QColor(255, 0, 0));
    EXPECT_NE(shot.pixelColor(Tree().viewport()->width() - 2, row.top() + 1), QColor(255, 0, 0));
    const QRect other = Tree().visualItemRect(&Item("1.2.1.1"));
    EXPECT_NE(shot.pixelColor(other.left() + 1, other.top() + 1), QColor(255, 0, 0));
}

// Two nodes get different fonts to show that neither setting leaks to the other, and that the row
// height follows the font of its node.
TEST_F(QtTreeViewTest, FontSizeAndBoldArePerNode) {
    FillLessons();
    tree->SetNodeFontSize("1.2.1.1", 12);
    tree->SetNodeBold("1.2.1.1", true);
    tree->SetNodeFontSize("1.2.1.2", 9);
    tree->SetNodeBold("1.2.1.2", false);

    EXPECT_DOUBLE_EQ(Item("1.2.1.1").font(0).pointSizeF(), 12);
    EXPECT_TRUE(Item("1.2.1.1").font(0).bold());
    EXPECT_DOUBLE_EQ(Item("1.2.1.2").font(0).pointSizeF(), 9);
    EXPECT_FALSE(Item("1.2.1.2").font(0).bold());
    EXPECT_GT(Tree().visualItemRect(&Item("1.2.1.1")).height(),
              Tree().visualItemRect(&Item("1.2.1.2")).height());
}

// Expanding and collapsing from code notify the listener once each, unlike selecting from code,
// which raises no click.
TEST_F(QtTreeViewTest, ExpandingAndCollapsingAreNotified) {
    FillLessons();
    tree->SetNodeExpanded("1.2.1.1", true);
    EXPECT_TRUE(Item("1.2.1.1").isExpanded());
    tree->SetNodeExpanded("1.2.1.1", false);

    EXPECT_FALSE(Item("1.2.1.1").isExpanded());
    EXPECT_EQ(events.WithoutFocus(), (std::vector<std::string>{"expand 1.2.1.1", "collapse 1.2.1.1"}));
}

TEST_F(QtTreeViewTest, SelectingANodeRaisesNoClick) {
    FillLessons();
    EXPECT_EQ(tree->SelectedNode(), std::nullopt);

    tree->SetNodeSelected("1.2.1.2", true);
    EXPECT_EQ(tree->SelectedNode(), "1.2.1.2");
    tree->SetNodeSelected("1.2.1.2", false);

    EXPECT_EQ(tree->SelectedNode(), std::nullopt);
    EXPECT_TRUE(events.WithoutFocus().empty());
}

TEST_F(QtTreeViewTest, HitTestFindsTheNodeUnderAPoint) {
    FillLessons();
    // Without this the child row would not be laid out, and its centre would mean nothing.
    tree->SetNodeExpanded("1.2.1.1", true);
    const QPoint tool = Centre("1.2.1.1.2");

    EXPECT_EQ(tree->HitTest(Centre("1.2.1.1").x(), Centre("1.2.1.1").y()), "1.2.1.1");
    EXPECT_EQ(tree->HitTest(tool.x(), tool.y()), "1.2.1.1.2");
    EXPECT_EQ(tree->HitTest(10, Tree().viewport()->height() - 3), std::nullopt);
    // This point and the next share the child's height but lie left and right of the viewport, so
    // a test on the height alone would wrongly find the node.
    EXPECT_EQ(tree->HitTest(-5, tool.y()), std::nullopt);
    EXPECT_EQ(tree->HitTest(Tree().viewport()->width() + 5, tool.y()), std::nullopt);
}

TEST_F(QtTreeViewTest, MouseClickOnANodeGivesDownClickUp) {
    FillLessons();
    const QPoint centre = Centre("1.2.1.2");

    QTest::mouseMove(Tree().viewport(), centre);
    // Only a lower bound, since the exact number of move events is of no interest here.
    EXPECT_GT(events.moves, 0);
    EXPECT_EQ(events.last, QPointF(centre));
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, Qt::ShiftModifier, centre);

    // The click is logged between down and up, so a click handler runs before the listener hears
    // of the release. The second number after down is the shift state, 1 here because Shift was
    // held.
    EXPECT_EQ(events.WithoutFocus(), (std::vector<std::string>{"down 1 1", "click 1.2.1.2", "up 1"}));
    EXPECT_EQ(events.last, QPointF(centre));
}

TEST_F(QtTreeViewTest, ClickBesideTheNodesGivesNoNodeClick) {
    FillLessons();

    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, QPoint(20, Tree().viewport()->height() - 3));

    EXPECT_EQ(events.WithoutFocus(), (std::vector<std::string>{"down 1 0", "up 1"}));
}

TEST_F(QtTreeViewTest, ClickOnTheExpanderExpandsWithoutNodeClick) {
    FillLessons();
    const QRect row = Tree().visualItemRect(&Item("1.2.1.1"));

    // The expander lies in the indentation to the left of the item's rectangle. With an
    // indentation of 20, the click lands 10 pixels left of the row's edge, halfway down the row.
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {},
                      QPoint(row.left() - Tree().indentation() / 2, row.center().y()));

    EXPECT_TRUE(Item("1.2.1.1").isExpanded());
    EXPECT_EQ(std::count(events.log.begin(), events.log.end(), "expand 1.2.1.1"), 1);
    EXPECT_EQ(std::count_if(events.log.begin(), events.log.end(),
                            [](const std::string& entry) { return entry.starts_with("click"); }),
              0);
}

// The first lesson is collapsed, so Down passes over its hidden children and lands on 1.2.1.2. The
// selection changes without a click being reported.
TEST_F(QtTreeViewTest, ArrowKeysMoveTheSelectionWithoutClicks) {
    FillLessons();
    tree->SetNodeSelected("1.2.1.1", true);
    Focus();

    QTest::keyClick(&Tree(), Qt::Key_Down);

    EXPECT_EQ(tree->SelectedNode(), "1.2.1.2");
    EXPECT_TRUE(events.WithoutFocus().empty());
}

TEST_F(QtTreeViewTest, FocusGainedAndLost) {
    auto other = Ui().CreateTreeView(*surface, "SSUnitTree");
    Focus();
    // Activating and focusing the window has already logged entries of its own, which would spoil
    // the exact comparison below.
    events.log.clear();
    dynamic_cast<qt::QtTreeView&>(*other).Tree()->setFocus();
    Tree().setFocus();

    EXPECT_EQ(events.log, (std::vector<std::string>{"focus lost", "focus gained"}));
}

TEST_F(QtTreeViewTest, RedrawSwitchSuspendsPainting) {
    tree->SetRedraw(false);
    EXPECT_FALSE(Tree().updatesEnabled());
    tree->SetRedraw(true);
    EXPECT_TRUE(Tree().updatesEnabled());
}

TEST_F(QtTreeViewTest, BackgroundPictureShowsBehindTheNodes) {
    FillLessons();
    tree->SetPicture(
        Ui().LoadPicture(TestPictures::WriteSolid("tree-back.bmp", {64, 64}, QColor(10, 90, 200))));
    // This corner is clear of the nodes and well outside the first 64 by 64 pixels, so a picture
    // drawn just once at the top left would not reach it. A null picture must bring the base
    // colour back.
    const QPoint empty(Tree().viewport()->width() - 3, Tree().viewport()->height() - 3);

    EXPECT_EQ(Tree().viewport()->grab().toImage().pixelColor(empty), QColor(10, 90, 200));
    tree->SetPicture(nullptr);
    EXPECT_EQ(Tree().viewport()->grab().toImage().pixelColor(empty), Tree().palette().color(QPalette::Base));
}

// --- tab stops --------------------------------------------------------------------------------------------

TEST_F(QtTreeViewTest, TitlesStartOnTheTabStop) {
    const QFontMetrics metrics(Tree().font());
    const common::TabStops stops = common::TabStops::Parse("25");
    // The number is narrower than 25 pixels, so the title starts on the first stop.
    EXPECT_EQ(qt::TabStopDelegate::PieceOffsets({"1", "Greetings"}, metrics, stops),
              (std::vector<int>{0, 25}));
    // A piece that runs past a stop pushes the next one to the following stop. A width of 60 gives
    // 60 / 25 = 2, plus 1 is 3, so the next piece starts at 75; a width of exactly 50 also leads
    // to 75.
    EXPECT_EQ(qt::TabStopDelegate::PieceOffsets({"WWWWWWWW", "x"}, metrics, stops)[1],
              (metrics.horizontalAdvance("WWWWWWWW") / 25 + 1) * 25);

    // Drawn: the first ink of a title after an empty number sits on the stop.
    tree->SetTabStops("40");
    tree->AddNode("", NodeRelationship::Last, "1.1", "\tI");
    // Black text makes the ink easy to tell from a light background by the lightness test below.
    tree->SetNodeForeColor("1.1", RGB(0, 0, 0));
    const QRect row = Tree().visualItemRect(&Item("1.1"));
    const QImage shot = Tree().viewport()->grab().toImage();
    // Scans column by column from the left, so the first dark pixel found has the smallest x. The
    // break leaves only the inner loop; the outer one ends because firstInk is no longer negative.
    // If no ink is found it stays -1 and the lower bound fails.
    int firstInk = -1;
    for (int x = row.left(); x < row.right() && firstInk < 0; ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (shot.pixelColor(x, y).lightness() < 128) {
                firstInk = x;
                break;
            }
        }
    }
    // The text begins 2 pixels inside the row, and the stop is counted from there. With the row
    // starting at 20 the stop is at 62, and ink from 61 to 65 is accepted, since a glyph need not
    // begin exactly at its origin.
    const int stop = row.left() + 2 + 40;
    EXPECT_GE(firstInk, stop - 1);
    EXPECT_LE(firstInk, stop + 3);
}

} // namespace
