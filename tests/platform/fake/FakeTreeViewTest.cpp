/*
 * Exercises the fake tree view that stands in for a real one on a fake platform. The fixture
 * builds a two-level lesson tree beside an empty unit tree on one surface, and the tests read it
 * back through both the general tree interface and the fake's own helpers. Row positions follow
 * from which nodes are expanded, so hit tests, node points and simulated clicks all depend on that
 * state. TreeRecorder turns listener calls into short strings, which lets a test compare a whole
 * event sequence, order included.
 */
#include "core/Error.h"
#include "platform/fake/FakePlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace platform::fake {
namespace {

using ::testing::ElementsAre;

// Records what the tree reports, with the tree's selection at the moment of the node click.
class TreeRecorder : public TreeViewEvents {
public:
    explicit TreeRecorder(const FakeTreeView& tree) : m_tree(tree) {}
    std::vector<std::string> events;

    void OnFocusGained() override { events.push_back("FocusGained"); }
    void OnFocusLost() override { events.push_back("FocusLost"); }
    void OnMouseDown(int button, int, float, float) override {
        events.push_back("Down" + std::to_string(button));
    }
    void OnMouseMove(int, int, float x, float y) override {
        events.push_back("Move" + std::to_string(static_cast<int>(x)) + "," +
                         std::to_string(static_cast<int>(y)));
    }
    void OnMouseUp(int button, int, float, float) override {
        events.push_back("Up" + std::to_string(button));
    }
    void OnNodeClick(const std::string& key) override {
        // The selection is read inside the callback, so the text shows whether the tree had
        // already selected the node when it reported the click; "none" stands for no selection.
        events.push_back("Click " + key + " selected " + m_tree.SelectedNode().value_or("none"));
    }
    void OnExpand(const std::string& key) override { events.push_back("Expand " + key); }
    void OnCollapse(const std::string& key) override { events.push_back("Collapse " + key); }

private:
    const FakeTreeView& m_tree;
};

class FakeTreeViewTest : public ::testing::Test {
protected:
    // The body runs after the default member initialisers below, so the tree already exists here.
    // Expected rows follow from this size and these nodes: 80 pixels of height hold five rows of
    // 16.
    FakeTreeViewTest() {
        tree->SetWidth(200);
        tree->SetHeight(80);
        // Children added after a later top-level node still belong under their parent.
        tree->AddNode("", NodeRelationship::Last, "1", "Lesson one");
        // An empty first argument adds at the top level. Last puts the node after the siblings of
        // the named one, so "1.b" lands under "1" and "3" at the top level, while Child puts it
        // under the named node.
        tree->AddNode("", NodeRelationship::Last, "2", "Lesson two");
        tree->AddNode("1", NodeRelationship::Child, "1.a", "Tool a");
        tree->AddNode("1.a", NodeRelationship::Last, "1.b", "Tool b");
        tree->AddNode("2", NodeRelationship::Child, "2.a", "Tool c");
        tree->AddNode("1", NodeRelationship::Last, "3", "Lesson three");
    }

    FakeTreeView& Fake() { return ui.FindTreeView("SSLessonTree"); }

    // Declaration order matters: each object is made from those above it, and destruction runs in
    // reverse, so the trees go before their surface, the surface before its frame and the platform
    // last.
    FakePlatform ui;
    std::unique_ptr<FrameWindow> frame = ui.CreateFrameWindow();
    std::unique_ptr<Surface> surface = ui.CreateSurface(*frame, "frmMenu");
    std::unique_ptr<TreeView> other = ui.CreateTreeView(*surface, "SSUnitTree");
    std::unique_ptr<TreeView> tree = ui.CreateTreeView(*surface, "SSLessonTree");
};

TEST_F(FakeTreeViewTest, NodesKeepDisplayOrderWithParents) {
    std::vector<std::string> order;
    for (const FakeTreeView::Node& node : Fake().Nodes())
        order.push_back(node.Key + "<" + node.Parent);
    EXPECT_THAT(order, ElementsAre("1<", "1.a<1", "1.b<1", "2<", "2.a<2", "3<"));
}

TEST_F(FakeTreeViewTest, HitTestFollowsExpandedRows) {
    struct Case {
        std::vector<std::string> expanded;
        int y;
        std::optional<std::string> hit;
    };
    // Each row is 16 pixels high: y 15 is still row 0 and y 16 is row 1. With "1" expanded the
    // rows are 1, 1.a, 1.b, 2, 3, so y 40 falls in row 2, "1.b". With both expanded, y 80 would be
    // row 5, "3", but it lies below the 80-pixel control and hits nothing.
    const std::vector<Case> cases = {
        {{}, 0, "1"},           {{}, 15, "1"},      {{}, 16, "2"},           {{}, 40, "3"},
        {{}, 48, std::nullopt}, {{"1"}, 16, "1.a"}, {{"1"}, 40, "1.b"},      {{"1"}, 48, "2"},
        {{"1"}, 64, "3"},       {{"2"}, 40, "2.a"}, {{"1", "2"}, 79, "2.a"}, {{"1", "2"}, 80, std::nullopt},
    };
    for (const Case& c : cases) {
        // The cases share one tree, so the expansion left by the previous case has to be undone
        // first.
        for (const FakeTreeView::Node& node : Fake().Nodes())
            tree->SetNodeExpanded(node.Key, false);
        for (const std::string& key : c.expanded)
            tree->SetNodeExpanded(key, true);
        EXPECT_EQ(tree->HitTest(100, c.y), c.hit) << "y " << c.y << ", expanded " << c.expanded.size();
    }
    // Valid x values run from 0 to 199; the width itself is already outside.
    EXPECT_EQ(tree->HitTest(200, 0), std::nullopt);
    EXPECT_EQ(tree->HitTest(-1, 0), std::nullopt);
}

TEST_F(FakeTreeViewTest, NodePointHitsItsNodeAndRefusesHiddenRows) {
    tree->SetNodeExpanded("2", true);
    const Point point = Fake().NodePoint("2.a");
    EXPECT_EQ(tree->HitTest(point.x, point.y), "2.a");
    // "1" is still collapsed, so "1.b" has no row and therefore no point to return.
    EXPECT_THROW(Fake().NodePoint("1.b"), std::invalid_argument);
}

TEST_F(FakeTreeViewTest, ClickNodeMovesFocusAndSelectsBeforeTheClick) {
    TreeRecorder lessons(Fake());
    TreeRecorder units(ui.FindTreeView("SSUnitTree"));
    tree->SetListener(&lessons);
    other->SetListener(&units);
    // The unit tree needs the focus first, or it would have none to lose. Its expected list holds
    // just FocusLost, so giving focus this way reports no FocusGained.
    ui.FindSurface("frmMenu").SetFocusedControl("SSUnitTree");

    Fake().ClickNode("2");

    EXPECT_THAT(units.events, ElementsAre("FocusLost"));
    // Node "2" is row 1, so its middle is x 200 / 2 = 100 and y 16 + 8 = 24. The focus moves
    // before the button goes down, and the click is reported between down and up.
    EXPECT_THAT(lessons.events,
                ElementsAre("Move100,24", "FocusGained", "Down1", "Click 2 selected 2", "Up1"));
    EXPECT_EQ(surface->FocusedControlName(), "SSLessonTree");
    const Point origin = Fake().ScreenOrigin();
    EXPECT_EQ(ui.CursorPos(), (Point{origin.x + 100, origin.y + 24}));
}

TEST_F(FakeTreeViewTest, HostErrorsAreCoreErrors) {
    // Three ways to fail: a key already in the tree, a relative that does not exist, and a change
    // to an unknown node.
    EXPECT_THROW(tree->AddNode("", NodeRelationship::Last, "2", "again"), core::Error);
    EXPECT_THROW(tree->AddNode("9", NodeRelationship::Child, "9.1", "orphan"), core::Error);
    EXPECT_THROW(tree->SetNodeBold("9", true), core::Error);
}

} // namespace
} // namespace platform::fake
