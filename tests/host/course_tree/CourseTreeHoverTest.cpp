/*
 * Checks how the tree lights the node under the pointer and gives back its former colours.
 * Hovering saves a node's own colours together with its key, and a later move, a lost focus, the
 * bare surface or the cursor check puts them back. Each tree keeps its own saved node, so the
 * tests look at both. They read the colours from the fake views and the keys from the course tree.
 */
#include "CourseTreeFixture.h"

namespace host::test {
namespace {

// Starts with unit 1.1 clicked, so the lesson tree has nodes to hover, and unit 1.1 wears the
// selected colours and is already the hovered unit.
class CourseTreeHoverTest : public CourseTreeFixture {
protected:
    void SetUp() override {
        Start();
        Units().ClickNode("1.1");
    }
    platform::Colour Fore(platform::fake::FakeTreeView& view, const std::string& key) {
        return view.NodeState(key).ForeColor;
    }
    platform::Colour Back(platform::fake::FakeTreeView& view, const std::string& key) {
        return view.NodeState(key).BackColor;
    }
    // The trees end at 512 across and 433 down, so this point lies beyond both. Moving the pointer
    // this way restores nothing by itself, which leaves the work to the cursor check.
    void PointOutsideTheMenu() { platform.SetCursorPos({900, 700}); }
};

TEST_F(CourseTreeHoverTest, PointingAtAUnitLightsItAndLeavingItRestoresItsColours) {
    const TreeStyle style = TestStyle();
    Units().HoverNode("1.2");
    EXPECT_EQ(tree.HoverUnitKey(), "1.2");
    EXPECT_EQ(Fore(Units(), "1.2"), style.HiLiteForeRGB);
    EXPECT_EQ(Back(Units(), "1.2"), style.HiLiteBackRGB);
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Custom);

    // Going straight to the next unit has to restore the first one in the same step, so that one
    // unit at a time is lit.
    Units().HoverNode("1.3");
    EXPECT_EQ(Fore(Units(), "1.2"), style.UnitForeRGB);
    EXPECT_EQ(Back(Units(), "1.2"), platform::kNoColour);
    EXPECT_EQ(tree.HoverUnitKey(), "1.3");
}

// The unit click saves the selected colours as the hovered node's own, so leaving it shows it selected.
TEST_F(CourseTreeHoverTest, LeavingTheSelectedUnitShowsItSelectedAgain) {
    Units().HoverNode("1.2");
    EXPECT_EQ(Fore(Units(), "1.1"), TestStyle().SelectedForeRGB);
    EXPECT_EQ(Back(Units(), "1.1"), TestStyle().SelectedBackRGB);
}

TEST_F(CourseTreeHoverTest, WithoutAHighlightBackColourTheNodeKeepsNoneAndGetsItsEnteredColourBack) {
    TreeStyle style = TestStyle();
    style.HiLiteBackRGB = platform::kNoColour;
    tree.SetStyle(style);
    Item("1.2").SetEntered(true);
    // The refill gives 1.2 its entered colour before the pointer arrives. That is then the colour
    // the hover saves and later gives back.
    tree.FillUnitTree();
    Units().HoverNode("1.2");
    EXPECT_EQ(Back(Units(), "1.2"), platform::kNoColour);
    Units().HoverNode("1.3");
    EXPECT_EQ(Fore(Units(), "1.2"), style.EnteredForeRGB);
}

TEST_F(CourseTreeHoverTest, InTheLessonTreeToolsAreNeverLitAndPointingAtOneRemovesTheHighlight) {
    const TreeStyle style = TestStyle();
    Lessons().HoverNode("1.1.1.2");
    EXPECT_EQ(tree.HoverLessonKey(), "1.1.1.2");
    EXPECT_EQ(Fore(Lessons(), "1.1.1.2"), style.HiLiteForeRGB);

    // The tool needs an open parent before the pointer can be placed on it.
    Lessons().SetNodeExpanded("1.1.1.1", true);
    Lessons().HoverNode("1.1.1.1.1");
    EXPECT_EQ(Fore(Lessons(), "1.1.1.1.1"), style.ToolForeRGB);
    EXPECT_EQ(Fore(Lessons(), "1.1.1.2"), style.LessonForeRGB);
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
}

// A node already in the highlight colour (lit before its tree was rebuilt) must not have that colour saved as
// its own: the lesson tree keeps the colours it saved before.
TEST_F(CourseTreeHoverTest, AHighlightColourIsNeverSavedAsALessonsOwnColour) {
    Lessons().HoverNode("1.1.1.2");
    // Paints the node by hand to imitate one that is already lit. Hovering it must leave both the
    // saved colours and their key with 1.1.1.2.
    Lessons().SetNodeForeColor("1.1.1.3", TestStyle().HiLiteForeRGB);
    Lessons().HoverNode("1.1.1.3");
    EXPECT_EQ(tree.HoverLessonKey(), "1.1.1.2");
    Lessons().HoverNode("1.1.1.1");
    EXPECT_EQ(tree.HoverLessonKey(), "1.1.1.1");
    EXPECT_EQ(Fore(Lessons(), "1.1.1.2"), TestStyle().LessonForeRGB);
}

TEST_F(CourseTreeHoverTest, MovingIntoTheOtherTreeRestoresThisTreesHighlight) {
    Lessons().HoverNode("1.1.1.2");
    // Entering a tree restores the other one, here from lessons to units and below in the other
    // direction. Otherwise a node could stay lit in each tree.
    Units().HoverNode("1.2");
    EXPECT_EQ(Fore(Lessons(), "1.1.1.2"), TestStyle().LessonForeRGB);
    Lessons().HoverNode("1.1.1.1");
    EXPECT_EQ(Fore(Units(), "1.2"), TestStyle().UnitForeRGB);
}

TEST_F(CourseTreeHoverTest, NothingLightsWhileTheMenuIsDisabled) {
    menu->SetEnabled(false);
    Units().HoverNode("1.2");
    EXPECT_EQ(Fore(Units(), "1.2"), TestStyle().UnitForeRGB);
    EXPECT_EQ(tree.HoverUnitKey(), "1.1"); // from the click before
}

TEST_F(CourseTreeHoverTest, AnEmptyPlaceRemovesTheHighlight) {
    Units().HoverNode("1.2");
    // The point (10, 250) lies inside the unit tree, which is 264 high, but below its three nodes.
    Units().FireMouseMove(0, 0, 10, 250);
    EXPECT_EQ(Fore(Units(), "1.2"), TestStyle().UnitForeRGB);
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
    Units().FireMouseMove(0, 0, 1e9f, 1e9f); // beyond 16 bits: treated like an empty place
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
}

TEST_F(CourseTreeHoverTest, TheBareSurfaceAndTheToolbarRestoreBothTreesButKeepTheKeys) {
    Lessons().HoverNode("1.1.1.2");
    Units().HoverNode("1.2");
    // Entering the unit tree has already restored this lesson. It is painted lit again so that the
    // single call below has work to do in both trees.
    Lessons().SetNodeForeColor("1.1.1.2", TestStyle().HiLiteForeRGB);
    tree.RestoreHoverHighlights();
    EXPECT_EQ(Fore(Lessons(), "1.1.1.2"), TestStyle().LessonForeRGB);
    EXPECT_EQ(Fore(Units(), "1.2"), TestStyle().UnitForeRGB);
    // Just the colours are restored. The key stays, so it tells which unit was hovered last and
    // not whether one is lit now.
    EXPECT_EQ(tree.HoverUnitKey(), "1.2");

    Units().HoverNode("1.3");
    // The point lies right of the lesson tree and above both trees. The surface event reaches the
    // tree through the fixture's OnMouseMove and must have the same effect as the direct call.
    Menu().FireMouseMove(600, 20);
    EXPECT_EQ(Fore(Units(), "1.3"), TestStyle().UnitForeRGB);
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
}

TEST_F(CourseTreeHoverTest, TheCursorCheckRestoresANodeOnceThePointerHasLeftItsTree) {
    Units().HoverNode("1.2");
    // Three checks follow, one per interval: pointer still over the tree, pointer away but menu
    // hidden, pointer away and menu shown. The last alone restores the colours, so both conditions
    // are needed.
    platform.AdvanceTime(800);
    EXPECT_EQ(Fore(Units(), "1.2"), TestStyle().HiLiteForeRGB); // still over the unit tree

    PointOutsideTheMenu();
    menu->Hide();
    platform.AdvanceTime(800);
    EXPECT_EQ(Fore(Units(), "1.2"), TestStyle().HiLiteForeRGB); // a hidden menu checks nothing

    menu->Show();
    platform.AdvanceTime(800);
    EXPECT_EQ(Fore(Units(), "1.2"), TestStyle().UnitForeRGB);
}

TEST_F(CourseTreeHoverTest, FocusLostRestoresThatTreesHighlight) {
    Units().HoverNode("1.2");
    // The pointer has not moved off the unit, so the restored colours come from the lost focus and
    // not from a mouse move.
    Units().FireFocusLost();
    EXPECT_EQ(Fore(Units(), "1.2"), TestStyle().UnitForeRGB);
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
}

} // namespace
} // namespace host::test
