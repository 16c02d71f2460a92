/*
 * Fills the unit and lesson trees of the course tree on the fake platform and compares the
 * resulting nodes, marks, messages and pointer calls with what the test course should give. Most
 * tests first build the menu list, then set times, scores or entered marks on its items, and fill
 * a tree last, since the expected colours and marks reflect the items as they stand at the fill.
 * Progress tests take a different path: they write a progress file first and let the fixture's
 * start sequence merge it. Nodes are compared in order, so the sequence of a fill is checked along
 * with its content.
 */
#include "CourseTreeFixture.h"
#include "host/course_tree/CToolItem.h"

namespace host::test {
namespace {

using Node = platform::fake::FakeTreeView::Node;

// Holds no background colour, because ExpectNodes requires kNoColour of each node; a marked lesson
// is therefore checked field by field in its own test.
struct NodeExpectation {
    std::string key;
    std::string text;
    std::string parent;
    platform::Colour fore;
    float fontSize;
    bool bold;
};

// Position matters: node i must match expectation i, parents and tools alike. The size check
// returns before the loop could index past the shorter list, but it leaves only this helper, so
// the calling test still runs its remaining checks.
void ExpectNodes(const platform::fake::FakeTreeView& view, const std::vector<NodeExpectation>& expected) {
    ASSERT_EQ(view.Nodes().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Node& node = view.Nodes()[i];
        // Adds the expected key to each failure below, which otherwise would not tell which node
        // differs.
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(node.Key, expected[i].key);
        EXPECT_EQ(node.Text, expected[i].text);
        EXPECT_EQ(node.Parent, expected[i].parent);
        EXPECT_EQ(node.ForeColor, expected[i].fore);
        EXPECT_EQ(node.BackColor, platform::kNoColour);
        EXPECT_EQ(node.FontSize, expected[i].fontSize);
        EXPECT_EQ(node.Bold, expected[i].bold);
    }
}

class CourseTreeFillTest : public CourseTreeFixture {};

TEST_F(CourseTreeFillTest, TheUnitTreeShowsEveryUnitAndColoursTheEnteredOnes) {
    Build();
    // Only the lesson is marked here, yet unit 1.2 must come out in the entered colour.
    Item("1.2.1.1").SetEntered(true);
    // Drops what construction and Build logged, so that the first line read below belongs to the
    // fill.
    platform.Log().Clear();
    tree.FillUnitTree();
    const TreeStyle style = TestStyle();
    ExpectNodes(Units(), {{"1.1", "1\tUnit one", "", style.UnitForeRGB, 12, true},
                          {"1.2", "2\tUnit two", "", style.EnteredForeRGB, 12, true},
                          {"1.3", "3\tUnit three", "", style.UnitForeRGB, 12, true}});
    EXPECT_TRUE(Item("1.2").Entered());  // the mark stays
    EXPECT_FALSE(Item("1.3").Entered()); // no lessons, never entered
    EXPECT_TRUE(Units().Redraw());
    EXPECT_EQ(platform.Pointer(), platform::PointerKind::Default);
    const std::vector<std::string> platformLines = LinesOf("");
    EXPECT_EQ(platformLines.front(), "Pointer(Hourglass)");
    EXPECT_EQ(platformLines.back(), "Pointer(Default)");
}

// A lesson is drawn entered only when it reads entered; its tools each by their own time.
TEST_F(CourseTreeFillTest, TheLessonTreeHangsToolsUnderTheirLessonsWithTheirOwnColours) {
    Build();
    static_cast<CToolItem&>(Item("1.1.1.1.1")).SetTotalSeconds(20);
    static_cast<CToolItem&>(Item("1.1.1.2.1")).SetTotalSeconds(20);
    tree.FillLessonTree(1);
    const TreeStyle style = TestStyle();
    ExpectNodes(Lessons(), {{"1.1.1.1", "1\tGreetings", "", style.LessonForeRGB, 10, false},
                            {"1.1.1.1.1", "Listen", "1.1.1.1", style.EnteredForeRGB, 9, false},
                            {"1.1.1.1.2", "Speak", "1.1.1.1", style.ToolForeRGB, 9, false},
                            {"1.1.1.2", "2\tNumbers", "", style.EnteredForeRGB, 10, false},
                            {"1.1.1.2.1", "Count", "1.1.1.2", style.EnteredForeRGB, 9, false},
                            {"1.1.1.3", "3\tEmpty", "", style.EnteredForeRGB, 10, false}});
    EXPECT_TRUE(Lessons().Redraw());
    EXPECT_EQ(tree.SelLessonKey(), "");
}

// The tool's index key puts it in unit 1 before any lesson: it has no node to hang under and gets none, yet
// it still belongs to its lesson and starts with it.
TEST_F(CourseTreeFillTest, AToolWithNoLessonBeforeItGetsNoNode) {
    std::vector<std::string> course = kTreeCourse;
    // The last part of the entry key is not in the tool's id: 1.1.1.1.9.1 becomes tool 1.1.1.1.9,
    // just as 1.1.1.1.1.1 becomes 1.1.1.1.1.
    course.push_back("1.1.1.1.9.1 = Stray | 65536 | 1 | Straying");
    Build(course);
    tree.FillLessonTree(1);
    EXPECT_FALSE(Lessons().HasNode("1.1.1.1.9"));
    // Three lessons and three tools, the same six nodes as without the added entry.
    EXPECT_EQ(Lessons().Nodes().size(), 6u);
    EXPECT_EQ(tree.GetMenuList()->GetLessonTools("1.1.1.1").ToolIds.back(), "1.1.1.1.9");
}

TEST_F(CourseTreeFillTest, TheLastVisitedLessonIsMarkedInItsOwnUnitOnly) {
    // Has to be written before Start, which merges the file. The record names tool 1.1.1.2.1, and
    // dropping its last part gives lesson 1.1.1.2.
    ProgressWriter().Header(2).Add({"1.1.1.2.1", ' ', ' ', 1.0, 5.0}).Write(progressFile);
    Start();
    ASSERT_EQ(tree.LastLessonKey(), "1.1.1.2");

    // Unit 2 is filled first, while no lesson has been marked yet, to show that a known last
    // lesson in another unit selects nothing.
    tree.FillLessonTree(2);
    EXPECT_EQ(tree.SelLessonKey(), "");

    tree.FillLessonTree(1);
    const Node& marked = Lessons().NodeState("1.1.1.2");
    EXPECT_TRUE(marked.Expanded);
    EXPECT_EQ(marked.ForeColor, TestStyle().SelectedForeRGB);
    EXPECT_EQ(marked.BackColor, TestStyle().SelectedBackRGB);
    EXPECT_EQ(tree.SelLessonKey(), "1.1.1.2");
}

// Taking a lesson's quiz (a tool with scores) practises the lesson, whether or not it reads entered.
TEST_F(CourseTreeFillTest, ALessonWhoseQuizWasTakenIsMarkedPractised) {
    Build();
    static_cast<CToolItem&>(Item("1.1.1.1.1")).SetTotalSeconds(20);
    // The lesson's other tool, Speak, has neither time nor score, so practised cannot come from
    // the whole lesson being done.
    static_cast<CToolItem&>(Item("1.1.1.1.1")).ScoreSet(1, 90, 46388);
    Item("1.1.1.2").SetEntered(true);
    tree.FillLessonTree(1);
    // Masked, because other marks may be set beside practised; the two checks below compare the
    // whole value and so rule out any extra mark.
    EXPECT_EQ(Lessons().NodeMarks("1.1.1.1") & platform::kNodePractised, platform::kNodePractised);
    EXPECT_EQ(Lessons().NodeMarks("1.1.1.1.1"), platform::kNodeEntered) << "a tool is only entered";
    EXPECT_EQ(Lessons().NodeMarks("1.1.1.2"), platform::kNodeEntered);
}

TEST_F(CourseTreeFillTest, ALastVisitedLessonIdThatNamesNoNodeMarksNothing) {
    ProgressWriter()
        .Header(2)
        .Add({"1.1.1.2", ' ', ' ', 1.0, 5.0})
        .Write(progressFile); // three dots: "1.1.1"
    Start();
    tree.FillLessonTree(1);
    EXPECT_EQ(tree.SelLessonKey(), "");
}

TEST_F(CourseTreeFillTest, BuildFailuresShowTwoMessagesWithTheProgramTitle) {
    // Calls BuildMenuList directly, since the fixture's Build asserts success. The word "one"
    // stands where the test course has a number, and the first message pairs it with the entry's
    // key: "1.1 one".
    EXPECT_FALSE(tree.BuildMenuList(core::Variant::Array(1, {core::Variant::Text("1.1 = Unit | one")})));
    // Stops the test unless both messages exist, as the lines below index them.
    ASSERT_EQ(platform.MessageBoxes().size(), 2u);
    EXPECT_EQ(platform.MessageBoxes()[0].Caption, "Zarvent");
    EXPECT_EQ(platform.MessageBoxes()[0].Text, "1.1 one");
    EXPECT_EQ(platform.MessageBoxes()[1].Text, "Type mismatch");
    EXPECT_EQ(platform.MessageBoxes()[1].Buttons, platform::MessageButtons::OK);
}

} // namespace
} // namespace host::test
