/*
 * Drives the course tree with imitated clicks and key presses and checks what the tree selects,
 * repaints and reports. A unit click fills the lesson tree, and a lesson click on a lesson with
 * tools disables the menu and raises LessonClick, which the fixture records in lessonClicks. Most
 * lesson tests therefore choose a unit first, since the lesson nodes exist only after that.
 * Refused clicks are checked through the platform log as well as the final state, because the menu
 * ends up enabled either way.
 */
#include "CourseTreeFixture.h"
#include "host/course_tree/CToolItem.h"

#include <algorithm>

namespace host::test {
namespace {

class CourseTreeClickTest : public CourseTreeFixture {
protected:
    // The fixture has just emptied its folder, so Start finds no progress file here: each test
    // begins with the units drawn, none selected and no last visit. A test that needs progress
    // writes the file itself and merges or updates afterwards.
    void SetUp() override { Start(); }

    void ChooseUnit(const std::string& key) { Units().ClickNode(key); }
    // Counts the logged Clear calls of the lesson tree, which shows a rebuild even when the new
    // nodes equal the old ones. Filling may already have logged some, so tests compare two counts
    // instead of expecting a fixed number.
    size_t LessonTreeClears() const {
        const std::vector<std::string> lines = LinesOf("SSLessonTree");
        return static_cast<size_t>(std::ranges::count(lines, std::string("SSLessonTree.Clear()")));
    }
};

TEST_F(CourseTreeClickTest, ClickingAUnitSelectsItAndShowsItsLessons) {
    ChooseUnit("1.1");
    EXPECT_EQ(tree.SelUnitNum(), 1);
    EXPECT_EQ(tree.SelUnitKey(), "1.1");
    const auto& node = Units().NodeState("1.1");
    EXPECT_EQ(node.ForeColor, TestStyle().SelectedForeRGB);
    EXPECT_EQ(node.BackColor, TestStyle().SelectedBackRGB);
    // Selection is shown through the node's colours, so the control's own selected state has to be
    // off.
    EXPECT_FALSE(node.Selected);
    EXPECT_TRUE(Lessons().HasNode("1.1.1.1"));
    EXPECT_FALSE(lblMessage->Visible());
    EXPECT_TRUE(lessonTree->Visible());
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
}

TEST_F(CourseTreeClickTest, ChoosingAnotherUnitGivesTheFirstItsOwnColourBack) {
    Item("1.1.1.1").SetEntered(true);
    Item("1.1.1.2").SetEntered(true);
    // The marks were set after Start had drawn the nodes. Without this refill the click would save
    // the plain unit colour as the one to give back.
    tree.FillUnitTree();
    ChooseUnit("1.1");
    ChooseUnit("1.2");
    EXPECT_EQ(Units().NodeState("1.1").ForeColor, TestStyle().EnteredForeRGB);
    EXPECT_EQ(Units().NodeState("1.1").BackColor, platform::kNoColour);
    EXPECT_EQ(tree.SelUnitNum(), 2);
    EXPECT_EQ(Lessons().Nodes().front().Key, "1.2.1.1");
}

TEST_F(CourseTreeClickTest, ClickingTheSelectedUnitAgainDoesNotRebuildButAForcedReselectDoes) {
    ChooseUnit("1.1");
    const size_t clears = LessonTreeClears();
    ChooseUnit("1.1");
    EXPECT_EQ(LessonTreeClears(), clears);

    ProgressWriter().Header(2, {2}).Add({"1.1.1.2.1", ' ', ' ', 1.0, 5.0}).Write(progressFile);
    ASSERT_TRUE(tree.UpdateProgressData(progressFile));
    // Passing true forces the selection to run again for the unit already selected, which a plain
    // second click skips. That is how new progress reaches the lesson tree without a change of
    // unit.
    tree.SimulateUnitClick(true);
    EXPECT_EQ(LessonTreeClears(), clears + 1);
    EXPECT_EQ(Lessons().NodeState("1.1.1.2.1").ForeColor, TestStyle().EnteredForeRGB);
    EXPECT_EQ(tree.SelLessonKey(), "1.1.1.2"); // the last-visited lesson is marked again
}

// Clicks that do not count: arrow keys (no button down) and a press moved off its node.
TEST_F(CourseTreeClickTest, UnitClicksWithoutTheButtonDownOverTheNodeAreIgnored) {
    Units().FireNodeClick("1.2");
    EXPECT_EQ(tree.SelUnitNum(), 0);

    // The press starts on 1.1 and the pointer is then moved to the place of 1.2 with the button
    // still down. The click is reported for 1.1 while another node lies under the pointer, so
    // neither unit may be selected.
    const platform::Point second = Units().NodePoint("1.2");
    Units().HoverNode("1.1");
    Units().FireMouseDown(1, 0, 0, 0);
    Units().FireMouseMove(1, 0, static_cast<float>(second.x), static_cast<float>(second.y));
    Units().FireNodeClick("1.1");
    Units().FireMouseUp(1, 0, 0, 0);
    EXPECT_EQ(tree.SelUnitNum(), 0);
    EXPECT_FALSE(Lessons().HasNode("1.1.1.1"));
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
}

TEST_F(CourseTreeClickTest, ClickingALessonRaisesOneLessonClickAndEndsTheMenusActiveLife) {
    ChooseUnit("1.1");
    Lessons().ClickNode("1.1.1.1");
    ASSERT_EQ(lessonClicks.size(), 1u);
    EXPECT_EQ(lessonClicks[0].lessonId, "1.1.1.1");
    // The two lists run in parallel: position 0 pairs tool 1.1.1.1.1 with Listening, position 1
    // pairs 1.1.1.1.2 with Speaking.
    EXPECT_EQ(lessonClicks[0].toolIds, (std::vector<std::string>{"1.1.1.1.1", "1.1.1.1.2"}));
    EXPECT_EQ(lessonClicks[0].toolClasses, (std::vector<std::string>{"Listening", "Speaking"}));
    // An accepted click turns off its own permission, the cursor check and the menu together. The
    // tree does not turn them on again by itself within this test, so a second lesson cannot start
    // on top of the first.
    EXPECT_FALSE(tree.EnableLessonClick());
    EXPECT_TRUE(tree.LessonStarted());
    EXPECT_FALSE(cursorCheck->Enabled());
    EXPECT_FALSE(menu->Enabled());
    EXPECT_EQ(tree.HoverLessonKey(), "");
    EXPECT_EQ(tree.HoverUnitKey(), "");
    EXPECT_EQ(tree.SelLessonKey(), "1.1.1.1");
    EXPECT_TRUE(Lessons().NodeState("1.1.1.1").Expanded);
    EXPECT_EQ(Lessons().NodeState("1.1.1.1").BackColor, TestStyle().SelectedBackRGB);

    // Enabling the window alone is not enough. EnableLessonClick is still false, so the click on
    // the second lesson adds no record.
    menu->SetEnabled(true);
    Lessons().ClickNode("1.1.1.2");
    EXPECT_EQ(lessonClicks.size(), 1u);
}

TEST_F(CourseTreeClickTest, ANewLessonSelectionGivesThePreviousLessonItsColourBack) {
    ChooseUnit("1.1");
    Lessons().ClickNode("1.1.1.2");
    // The first accepted click switched both of these off. Both must be on again before another
    // lesson click can count.
    tree.SetEnableLessonClick(true);
    menu->SetEnabled(true);
    Lessons().ClickNode("1.1.1.1");
    EXPECT_EQ(lessonClicks.size(), 2u);
    EXPECT_EQ(Lessons().NodeState("1.1.1.2").ForeColor, TestStyle().LessonForeRGB);
    EXPECT_EQ(Lessons().NodeState("1.1.1.2").BackColor, platform::kNoColour);
}

// One lesson tree click that must not start a lesson. The name becomes part of the test name, so
// it has to be unique in the table and hold only letters, digits or underscores. With realClick
// false the node click is reported without a mouse press before it.
struct RefusedLessonClick {
    const char* name;
    std::string key;
    bool realClick;
};

class RefusedLessonClickTest : public CourseTreeClickTest,
                               public testing::WithParamInterface<RefusedLessonClick> {};

// A tool, a lesson without tools and a click without the button down start nothing: the window is usable
// again, the pointer normal, the node not selected, and the cursor check still runs.
TEST_P(RefusedLessonClickTest, GivesTheWindowBackWithoutLessonClick) {
    ChooseUnit("1.1");
    Lessons().SetNodeExpanded("1.1.1.1", true);
    if (GetParam().realClick) {
        Lessons().ClickNode(GetParam().key);
    } else {
        Lessons().FireNodeClick(GetParam().key);
    }
    EXPECT_TRUE(lessonClicks.empty());
    EXPECT_TRUE(menu->Enabled());
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
    EXPECT_FALSE(Lessons().NodeState(GetParam().key).Selected);
    EXPECT_EQ(tree.SelLessonKey(), "");
    EXPECT_TRUE(tree.EnableLessonClick());
    EXPECT_TRUE(cursorCheck->Enabled());
    // The last two lines show that the window was disabled and then given back, which the final
    // Enabled state alone could not tell from an untouched window. The size check must stop the
    // test first, because size() - 2 would wrap round with fewer than two lines.
    const std::vector<std::string> lines = LinesOf("frmMenu");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "frmMenu.SetEnabled(false)");
    EXPECT_EQ(lines.back(), "frmMenu.SetEnabled(true)");
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedLessonClickTest,
                         testing::Values(RefusedLessonClick{"Tool", "1.1.1.1.1", true},
                                         RefusedLessonClick{"LessonWithoutTools", "1.1.1.3", true},
                                         RefusedLessonClick{"NoButtonDown", "1.1.1.1", false}),
                         [](const testing::TestParamInfo<RefusedLessonClick>& info) {
                             return info.param.name;
                         });

TEST_F(CourseTreeClickTest, LessonClicksDoNothingWhileTheMainWindowHoldsTheMenuDisabled) {
    ChooseUnit("1.1");
    tree.SetEnableLessonClick(false);
    // With the log emptied, the lines of frmMenu can come only from the click below. None may
    // appear: this click is dropped before the window is touched, unlike the refused clicks in the
    // table above.
    platform.Log().Clear();
    Lessons().ClickNode("1.1.1.1");
    EXPECT_TRUE(lessonClicks.empty());
    EXPECT_TRUE(LinesOf("frmMenu").empty());
}

TEST_F(CourseTreeClickTest, FocusAndExpandClearTheTreesOwnSelection) {
    ChooseUnit("1.1");
    Lessons().FireNodeClick("1.1.1.1.1"); // the control selects before it reports
    Lessons().SetNodeSelected("1.1.1.2", true);
    Lessons().FireFocusGained();
    EXPECT_FALSE(Lessons().NodeState("1.1.1.2").Selected);
    // The focus event has just cleared the selection of the other node, so a fresh one is set to
    // make the second check depend on the collapse event alone.
    Lessons().SetNodeSelected("1.1.1.1", true);
    Lessons().FireCollapse("1.1.1.1");
    EXPECT_FALSE(Lessons().NodeState("1.1.1.1").Selected);
}

TEST_F(CourseTreeClickTest, OpeningTheLastVisitedUnitSelectsItAndMarksItsLesson) {
    // The last visit is cut out of the tool id: 1.2.1.1.1 gives unit 1.2 and lesson 1.2.1.1. SetUp
    // merged before this file existed, so it has to be merged again.
    ProgressWriter().Header(2).Add({"1.2.1.1.1", ' ', ' ', 1.0, 5.0}).Write(progressFile);
    tree.MergeProgressData(progressFile);
    tree.FillUnitTree();
    tree.OpenLastVisitedUnit();
    EXPECT_TRUE(Units().NodeState("1.2").Expanded);
    EXPECT_EQ(tree.SelUnitNum(), 2);
    EXPECT_EQ(tree.SelLessonKey(), "1.2.1.1");
}

TEST_F(CourseTreeClickTest, ALastVisitedUnitThatNamesNoNodeSelectsNothing) {
    ProgressWriter().Header(2).Add({"1.7.1.1.1", ' ', ' ', 1.0, 5.0}).Write(progressFile);
    tree.MergeProgressData(progressFile);
    // The course ends at unit 1.3, yet the key 1.7 is kept as read. This assertion makes sure the
    // calls below really meet an unknown key and not an empty last visit.
    ASSERT_EQ(tree.LastUnitKey(), "1.7");
    tree.OpenLastVisitedUnit();
    tree.SimulateUnitClick(true);
    EXPECT_EQ(tree.SelUnitNum(), 0);
}

// One key press on the menu. The expected value is the key code after the tree has handled it: 0
// when the key is swallowed, the same code when it passes through.
struct KeyCase {
    std::string focused;
    int keyCode;
    int shift;
    int expected;
};

// Derives from the plain fixture, so no course is built: the key rule depends on the focused
// control and the keys, not on the tree's content.
class KeyRuleTest : public CourseTreeFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRuleTest, CopyPasteAndCutNeverReachATree) {
    Menu().SetFocusedControl(GetParam().focused);
    EXPECT_EQ(Menu().FireKeyDown(GetParam().keyCode, GetParam().shift), GetParam().expected);
}

// Ctrl with C, V or X is swallowed when a tree has the focus. Adding Shift, leaving Ctrl out,
// pressing another letter or focusing another control lets the key through, so the modifiers must
// be Ctrl alone.
INSTANTIATE_TEST_SUITE_P(Table, KeyRuleTest,
                         testing::Values(KeyCase{"SSUnitTree", platform::kKeyC, platform::kCtrl, 0},
                                         KeyCase{"SSLessonTree", platform::kKeyV, platform::kCtrl, 0},
                                         KeyCase{"SSLessonTree", platform::kKeyX, platform::kCtrl, 0},
                                         KeyCase{"SSUnitTree", platform::kKeyC,
                                                 platform::kCtrl | platform::kShift, platform::kKeyC},
                                         KeyCase{"SSUnitTree", platform::kKeyC, 0, platform::kKeyC},
                                         KeyCase{"SSUnitTree", 'A', platform::kCtrl, 'A'},
                                         KeyCase{"roseTabs", platform::kKeyC, platform::kCtrl,
                                                 platform::kKeyC},
                                         KeyCase{"", platform::kKeyC, platform::kCtrl, platform::kKeyC}));

} // namespace
} // namespace host::test
