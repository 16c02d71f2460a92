/*
 * Checks how learner progress moves through the course tree: merged from a file at the start,
 * updated after a lesson, and cleared when another learner takes over. ResetForNewUser asks the
 * fixture for the file name, clears the items, merges the new file and opens that learner's last
 * unit, or shows the start message when there is none. The tests write the file before the call
 * that reads it, then check both the items and the nodes drawn from them.
 */
#include "CourseTreeFixture.h"
#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CUnitItem.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host::test {
namespace {

class CourseTreeProgressTest : public CourseTreeFixture {
protected:
    // The cast is unchecked, so the key must name a tool, such as 1.1.1.1.1, and not a lesson or a
    // unit.
    CToolItem& Tool(const std::string& key) { return static_cast<CToolItem&>(Item(key)); }
};

TEST_F(CourseTreeProgressTest, ResettingForANewLearnerClearsProgressAndOpensTheirLastUnit) {
    Start();
    // This reference and the lesson below are used again after the reset, which relies on the
    // items being cleared in place and not replaced.
    auto& unit = static_cast<CUnitItem&>(Item("1.1"));
    unit.SetCompleted(true);
    unit.SetNumLessons(3);
    Tool("1.1.1.1.1").SetTotalSeconds(50);
    Tool("1.1.1.1.1").ScoreSet(1, 10, 1.0);
    Tool("1.1.1.1.1").SetLastDate(9.0);
    auto& lesson = static_cast<CLessonItem&>(Item("1.1.1.2"));
    lesson.SetEntered(true);
    Tool("1.1.1.2.1").SetTotalSeconds(5);
    // With 5 seconds on its tool the lesson counts as completed against 0. After the reset the
    // tool holds 0 seconds, which does not reach the 0.5 asked for then.
    ASSERT_TRUE(lesson.Completed(0));
    Units().ClickNode("1.1");

    // Replaces what the reset will read: the new learner has 7 seconds in unit 2 and nothing in
    // unit 1, so old and new progress cannot be mixed up.
    ProgressWriter().Header(2).Add({"1.2.1.1.1", ' ', ' ', 2.0, 7.0}).Write(progressFile);
    tree.ResetForNewUser();

    EXPECT_TRUE(tree.NewUser());
    // Start used the path directly, so the one request counted comes from the reset.
    EXPECT_EQ(progressRequests, 1);
    EXPECT_EQ(tree.ProgressFile(), progressFile);
    EXPECT_FALSE(unit.Completed());
    EXPECT_EQ(unit.NumLessons(), 0);
    EXPECT_EQ(Tool("1.1.1.1.1").TotalSeconds(), 0.0);
    EXPECT_EQ(Tool("1.1.1.1.1").LastDate(), 0.0);
    EXPECT_EQ(Tool("1.1.1.1.1").NumScores(), 0);
    EXPECT_FALSE(lesson.Entered());
    EXPECT_FALSE(lesson.Completed(0.5)); // its tool holds no time now
    EXPECT_EQ(Tool("1.2.1.1.1").TotalSeconds(), 7.0);
    EXPECT_EQ(Units().NodeState("1.2").ForeColor, TestStyle().SelectedForeRGB);
    EXPECT_TRUE(Units().NodeState("1.2").Expanded);
    // Unit 1.1 was selected by the learner before. It has to lose those colours as well as its
    // progress.
    EXPECT_EQ(Units().NodeState("1.1").ForeColor, TestStyle().UnitForeRGB);
    EXPECT_EQ(tree.SelUnitNum(), 2);
    EXPECT_TRUE(lessonTree->Visible());
    EXPECT_TRUE(Lessons().HasNode("1.2.1.1"));
}

TEST_F(CourseTreeProgressTest, ANewLearnerWithoutALastUnitSeesTheMessage) {
    Start();
    Units().ClickNode("1.1");
    // No file was written, so there is no last unit to open. The message takes the place of the
    // lesson tree, although a unit was open a moment ago.
    tree.ResetForNewUser();
    EXPECT_EQ(tree.SelUnitNum(), 0);
    EXPECT_TRUE(lblMessage->Visible());
    EXPECT_FALSE(lessonTree->Visible());
}

// The new learner's last-visited tool; none: the learner has no progress file.
class NewLearnerWithoutUnitTest : public CourseTreeProgressTest,
                                  public ::testing::WithParamInterface<std::optional<std::string>> {};

// The learner before had a unit open, a lesson selected and the pointer over it: the next learner, who has no
// last unit the course knows, sees none of it, but the start message, as when no unit is chosen.
TEST_P(NewLearnerWithoutUnitTest, SeesNothingOfTheLearnerBefore) {
    ProgressWriter().Header(2).Add({"1.2.1.1.1", ' ', ' ', 2.0, 7.0}).Write(progressFile);
    Start();
    tree.OpenLastVisitedUnit();
    Lessons().ClickNode("1.2.1.1");
    // The accepted lesson click switched this off. It is set back, as it would be once a lesson
    // has ended, so that the reset starts from a usable menu.
    tree.SetEnableLessonClick(true);
    Lessons().HoverNode("1.2.1.1.1");
    ASSERT_TRUE(lessonTree->Visible());
    // The file of the learner before must go, or the reset would read it again and open unit 1.2.
    std::filesystem::remove(progressFile);
    if (GetParam())
        ProgressWriter().Header(2).Add({*GetParam(), ' ', ' ', 2.0, 7.0}).Write(progressFile);

    tree.ResetForNewUser();

    EXPECT_TRUE(Lessons().Nodes().empty());
    EXPECT_FALSE(lessonTree->Visible());
    EXPECT_TRUE(lblMessage->Visible());
    EXPECT_EQ(tree.SelUnitNum(), 0);
    // Looks at every unit, not just 1.2, so a selected back colour left on any of them is found,
    // and the key in the message says where.
    for (const auto& node : Units().Nodes())
        EXPECT_NE(node.BackColor, TestStyle().SelectedBackRGB) << node.Key;
}

// Both rows must end alike: without a file there is no last unit, and 1.9.1.1.1 gives unit 1.9,
// which the course does not have.
INSTANTIATE_TEST_SUITE_P(Table, NewLearnerWithoutUnitTest,
                         ::testing::Values(std::nullopt, std::optional<std::string>("1.9.1.1.1")),
                         [](const auto& info) {
                             return info.param ? "LastUnitNotInTheCourse" : "NoProgress";
                         });

TEST_F(CourseTreeProgressTest, ResetSelectionStateForgetsSelectionHoverAndLastVisit) {
    ProgressWriter().Header(2).Add({"1.2.1.1.1", ' ', ' ', 2.0, 7.0}).Write(progressFile);
    Start();
    tree.OpenLastVisitedUnit();
    // Hover, lesson selection and last visit are all filled in before the reset, so the empty
    // values below are its doing. The assertion confirms that the lesson click was accepted.
    Units().HoverNode("1.1");
    Lessons().ClickNode("1.2.1.1");
    ASSERT_FALSE(tree.EnableLessonClick());

    tree.ResetSelectionState();
    EXPECT_EQ(tree.SelUnitNum(), 0);
    EXPECT_EQ(tree.SelUnitKey(), "");
    EXPECT_EQ(tree.SelLessonKey(), "");
    EXPECT_EQ(tree.HoverUnitKey(), "");
    EXPECT_EQ(tree.HoverLessonKey(), "");
    EXPECT_EQ(tree.LastUnitKey(), "");
    EXPECT_EQ(tree.LastLessonKey(), "");
    EXPECT_EQ(tree.LastUnitNum(), 0);
    EXPECT_FALSE(tree.UnitTreeStale());
    EXPECT_TRUE(tree.EnableLessonClick());
}

// The unit's last lesson became entered during the lesson: the update marks the unit and the refilled unit
// tree draws it entered.
TEST_F(CourseTreeProgressTest, AfterALessonTheUnitThatBecameEnteredIsRedrawnEntered) {
    Start();
    Units().ClickNode("1.2");
    Lessons().ClickNode("1.2.1.1");
    // Unit 1.2 has one lesson with one tool, so 7 seconds on that tool are enough to make both the
    // lesson and the unit entered.
    ProgressWriter().Header(2, {2}).Add({"1.2.1.1.1", ' ', ' ', 2.0, 7.0}).Write(progressFile);

    EXPECT_TRUE(tree.UpdateProgressData(progressFile));
    // The update changes the items but leaves the unit nodes as drawn, and this flag reports that
    // they are out of date. The refill then paints 1.2 from its item, so the entered colour
    // replaces the selected one from the click.
    EXPECT_TRUE(tree.UnitTreeStale());
    tree.FillUnitTree();
    EXPECT_EQ(Units().NodeState("1.2").ForeColor, TestStyle().EnteredForeRGB);
}

TEST_F(CourseTreeProgressTest, UpdateFailuresShowTheirDescriptionWithTheProgramTitle) {
    Start();
    ProgressWriter().Header(2, {2}).Add({"not an item", ' ', ' ', 2.0, 7.0}).Write(progressFile);
    // The update returns true even though an entry could not be read, so the message box is the
    // sign of the failure. One box appears here, while a failed build shows two.
    EXPECT_TRUE(tree.UpdateProgressData(progressFile));
    ASSERT_EQ(platform.MessageBoxes().size(), 1u);
    EXPECT_EQ(platform.MessageBoxes()[0].Caption, "Zarvent");
    EXPECT_EQ(platform.MessageBoxes()[0].Text, "Invalid procedure call or argument");
    EXPECT_EQ(platform.MessageBoxes()[0].Buttons, platform::MessageButtons::OK);
}

} // namespace
} // namespace host::test
