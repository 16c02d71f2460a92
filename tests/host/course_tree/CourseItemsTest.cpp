/*
 * Pins down how lesson, tool and unit items answer about time, completion and scores, first
 * through direct calls and then by member name. A lesson derives its answers from the tools added
 * to it, but remembers a positive answer to Entered or Completed, so the order of calls matters in
 * these tests. A tool answers Entered from its own time and stores the outcome of its last
 * Completed call, which the tests read to see whether a lesson asked it. Access by name goes
 * through variants and must give the same values as the direct methods.
 */
#include "core/Error.h"
#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CUnitItem.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace host {
namespace {

std::shared_ptr<CToolItem> ToolWith(double seconds) {
    auto tool = std::make_shared<CToolItem>();
    tool->SetTotalSeconds(seconds);
    return tool;
}

// Counts how often a lesson asks it, to show where the lesson stops asking.
class CountingTool : public CToolItem {
public:
    bool Entered() const override {
        ++asked;
        return CToolItem::Entered();
    }
    // Mutable because Entered is const and still has to count.
    mutable int asked = 0;
};

// Runs the call and gives the number of the core::Error it throws, or 0 if it returns normally, so
// a missing error shows up as a mismatch. Exceptions of other types pass through and fail the
// test.
int32_t ErrorNumberOf(const auto& call) {
    try {
        call();
    } catch (const core::Error& error) {
        return error.Number();
    }
    return 0;
}

// With no tool to say no, both questions are answered true, however large the minimum.
TEST(CLessonItemTest, WithoutToolsIsEnteredAndCompletedWithNoTime) {
    CLessonItem lesson;
    EXPECT_TRUE(lesson.Entered());
    EXPECT_TRUE(lesson.Completed(1e9));
    EXPECT_EQ(lesson.TotalSeconds(), 0.0);
    EXPECT_EQ(lesson.TotalMinutes(), 0.0);
}

// The first tool has no time, which settles the answer, so the second must not be asked even
// though it has 10 seconds.
TEST(CLessonItemTest, EnteredStopsAtTheFirstToolWithoutTime) {
    CLessonItem lesson;
    auto first = std::make_shared<CountingTool>();
    auto second = std::make_shared<CountingTool>();
    second->SetTotalSeconds(10);
    lesson.AddTool(first);
    lesson.AddTool(second);

    EXPECT_FALSE(lesson.Entered());
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(second->asked, 0);

    // The written flag wins over the tools: the first one still has no time.
    lesson.SetEntered(true);
    EXPECT_TRUE(lesson.Entered());
}

// The first true answer is stored in the lesson, so taking the tool's time away afterwards does
// not change it.
TEST(CLessonItemTest, TimeInEveryToolMarksTheLessonEnteredForGood) {
    CLessonItem lesson;
    auto tool = ToolWith(5);
    lesson.AddTool(tool);
    EXPECT_TRUE(lesson.Entered());
    tool->SetTotalSeconds(0);
    EXPECT_TRUE(lesson.Entered());
}

TEST(CLessonItemTest, CompletedStaysUntilResetAndAsksNoToolMeanwhile) {
    CLessonItem lesson;
    auto first = ToolWith(400);
    auto second = ToolWith(500);
    lesson.AddTool(first);
    lesson.AddTool(second);

    // 400 and 500 seconds both exceed 300, so the lesson stores true. The next call returns that
    // stored answer without comparing anything with 100000.
    EXPECT_TRUE(lesson.Completed(300));
    EXPECT_TRUE(lesson.Completed(100000));
    EXPECT_TRUE(first->LastCompleted()); // a call with 100000 would have stored false
    EXPECT_TRUE(second->LastCompleted());

    // After the reset the tools are asked again: 400 is not more than 100000, so the first stores
    // false and the lesson stops there. The second keeps the true it stored in the call with 300.
    lesson.ResetCompleted();
    EXPECT_FALSE(lesson.Completed(100000));
    EXPECT_FALSE(first->LastCompleted());
    EXPECT_TRUE(second->LastCompleted()); // not asked after the first false
}

// Positions run from 1 to numtools; 0 and the position after the last give a null pointer, not an
// error.
TEST(CLessonItemTest, GetToolOutsideThePositionsGivesNoObject) {
    CLessonItem lesson;
    auto first = ToolWith(1);
    auto second = ToolWith(2);
    lesson.AddTool(first);
    lesson.AddTool(second);
    EXPECT_EQ(lesson.numtools(), 2);
    EXPECT_EQ(lesson.GetTool(0), nullptr);
    EXPECT_EQ(lesson.GetTool(1), first);
    EXPECT_EQ(lesson.GetTool(2), second);
    EXPECT_EQ(lesson.GetTool(3), nullptr);
}

class LessonToolCountTest : public testing::TestWithParam<int16_t> {};

// The first tools are held in the lesson itself and the rest beside them elsewhere: across that boundary
// every tool keeps its position and is found and counted.
TEST_P(LessonToolCountTest, ToolsKeepTheirPositionsWhateverTheirNumber) {
    CLessonItem lesson;
    // Keeps the pointers beside the lesson so that positions are checked by identity, not by equal
    // contents.
    std::vector<std::shared_ptr<CToolItem>> tools;
    for (int16_t i = 1; i <= GetParam(); ++i) {
        tools.push_back(ToolWith(i));
        lesson.AddTool(tools.back());
    }
    ASSERT_EQ(lesson.numtools(), GetParam());
    for (int16_t i = 1; i <= GetParam(); ++i) {
        EXPECT_EQ(lesson.GetTool(i), tools[static_cast<size_t>(i - 1)]) << "position " << i;
        EXPECT_TRUE(lesson.HoldsTool(*tools[static_cast<size_t>(i - 1)])) << "position " << i;
    }
    EXPECT_EQ(lesson.GetTool(static_cast<int16_t>(GetParam() + 1)), nullptr);
    // A new tool with the same time as the first is not held: HoldsTool looks for the object
    // itself.
    EXPECT_FALSE(lesson.HoldsTool(*ToolWith(1)));
    // The tools carry 1, 2, 3 and so on up to n seconds, so the sum is n * (n + 1) / 2, for
    // instance 45 for nine tools. A tool lost or counted twice would change it.
    EXPECT_EQ(lesson.TotalSeconds(), GetParam() * (GetParam() + 1) / 2);
}

INSTANTIATE_TEST_SUITE_P(Table, LessonToolCountTest, testing::Values(1, 4, 5, 9));

struct MinutesCase {
    std::vector<double> seconds;
    double totalSeconds;
    double totalMinutes;
};

class TotalMinutesTest : public testing::TestWithParam<MinutesCase> {};

TEST_P(TotalMinutesTest, CountsWholeMinutesPerTool) {
    CLessonItem lesson;
    for (const double seconds : GetParam().seconds) {
        lesson.AddTool(ToolWith(seconds));
    }
    EXPECT_EQ(lesson.TotalSeconds(), GetParam().totalSeconds);
    EXPECT_EQ(lesson.TotalMinutes(), GetParam().totalMinutes);
}

// Each tool's seconds are rounded to a whole number, halves to the even one, and divided by 60
// without remainder before the minutes are added. Two tools of 59.4 seconds therefore give 0
// minutes, although their 118.8 seconds together hold a full one. The last row reaches 32767, the
// largest total that a signed 16 bit number can take.
INSTANTIATE_TEST_SUITE_P(Table, TotalMinutesTest,
                         testing::Values(MinutesCase{{89.5, 150.5}, 240.0, 3.0}, // 90 -> 1, 150 -> 2
                                         MinutesCase{{119.5}, 119.5, 2.0},       // 120 (even) -> 2
                                         MinutesCase{{59.4, 59.4}, 118.8, 0.0},
                                         MinutesCase{{1966020.0}, 1966020.0, 32767.0}));

// One million seconds are 16666 minutes, which fits; the second tool brings the sum to 33332, past
// 32767.
TEST(TotalMinutesTest, PassingTheSixteenBitRangeIsAnOverflow) {
    CLessonItem lesson;
    lesson.AddTool(ToolWith(1000000));
    lesson.AddTool(ToolWith(1000000));
    EXPECT_EQ(ErrorNumberOf([&] { lesson.TotalMinutes(); }), core::ErrorNumber::kOverflow);
}

// Unlike a lesson, a tool ignores the written flag and goes by its time, where half a second is
// enough.
TEST(CToolItemTest, EnteredFollowsTheTimeWhateverWasWritten) {
    CToolItem tool;
    tool.SetEntered(true);
    EXPECT_FALSE(tool.Entered());
    tool.SetTotalSeconds(0.5);
    EXPECT_TRUE(tool.Entered());
}

// Exactly 60 seconds do not complete a minimum of 60. Each call also replaces what LastCompleted
// reports.
TEST(CToolItemTest, CompletedNeedsStrictlyMoreThanTheMinimum) {
    CToolItem tool;
    tool.SetTotalSeconds(60);
    EXPECT_FALSE(tool.Completed(60));
    EXPECT_FALSE(tool.LastCompleted());
    EXPECT_TRUE(tool.Completed(59.9));
    EXPECT_TRUE(tool.LastCompleted());
}

TEST(CToolItemTest, ScoreSlotsGrowAndKeepSkippedPositions) {
    CToolItem tool;
    const double date = 36526.5;
    // Writing slot 3 first creates slots 1 and 2 as well. Those read as score 0 with date 0,
    // whereas a slot past the end reads as -1, so callers can tell an unset slot from a missing
    // one.
    tool.ScoreSet(3, 80, date);
    EXPECT_EQ(tool.NumScores(), 3);
    EXPECT_EQ(tool.Score(1), 0);
    EXPECT_EQ(tool.ScoreDateTime(1), 0.0);
    EXPECT_EQ(tool.Score(3), 80);
    EXPECT_EQ(tool.ScoreDateTime(3), date);
    EXPECT_EQ(tool.Score(4), -1);
    EXPECT_EQ(tool.ScoreDateTime(4), 0.0);

    // Writes to slot numbers below 1 are dropped without an error and without growing the list.
    tool.ScoreSet(0, 50, date);
    tool.ScoreSet(-4, 50, date);
    EXPECT_EQ(tool.NumScores(), 3);

    // A second write to the same slot replaces the score and adds no slot.
    tool.ScoreSet(2, 70, date);
    tool.ScoreSet(2, 71, date + 1);
    EXPECT_EQ(tool.Score(2), 71);
    EXPECT_EQ(tool.NumScores(), 3);

    tool.ResetScores();
    EXPECT_EQ(tool.NumScores(), 0);
    EXPECT_EQ(tool.Score(1), -1);
}

// Reading below slot 1 is an error, unlike reading past the end or writing to such a number. It
// holds for an empty tool as well as for 0.4, which rounds to 0.
TEST(CToolItemTest, ScoreNumbersBelowOneThatAddressNoSlotAreOutOfRange) {
    CToolItem tool;
    EXPECT_EQ(ErrorNumberOf([&] { tool.Score(0); }), core::ErrorNumber::kSubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { tool.ScoreDateTime(-1); }), core::ErrorNumber::kSubscriptOutOfRange);
    tool.ScoreSet(2, 5, 1.0);
    EXPECT_EQ(ErrorNumberOf([&] { tool.Score(0.4); }), core::ErrorNumber::kSubscriptOutOfRange);
    EXPECT_EQ(tool.Score(1.6), 5); // a fractional number addresses the slot it rounds to
    // 2.5 would round to slot 2, which holds 5, but it is already more than the two slots present.
    // The end is thus checked against the number before rounding.
    EXPECT_EQ(tool.Score(2.5), -1);
}

// What the outside progress report reads, by name and in any letter case.
struct MemberCase {
    const char* member;
    std::vector<core::Variant> args;
    core::Variant expected;
};

class ItemMembersTest : public testing::TestWithParam<MemberCase> {
protected:
    // Makes a new lesson for each case, so an answer remembered by Entered or Completed cannot
    // reach the next one. The 150.5 seconds of the tool round to 150 and give the lesson 2
    // minutes, and the single score written to slot 2 makes NumScores 2.
    static std::shared_ptr<CLessonItem> Lesson() {
        auto lesson = std::make_shared<CLessonItem>();
        lesson->SetToolId("1.2.3.4");
        lesson->SetTitle("Greetings");
        lesson->SetIndexKey(131076);
        auto tool = ToolWith(150.5);
        tool->SetToolId("1.2.3.4.5");
        tool->SetClassName("Listening");
        tool->SetToolNumber(1.5f);
        tool->SetLastDate(36526.5);
        tool->ScoreSet(2, 77, 36527.0);
        lesson->AddTool(tool);
        return lesson;
    }
};

TEST_P(ItemMembersTest, AnswersByName) {
    const std::shared_ptr<CLessonItem> lesson = Lesson();
    const MemberCase& c = GetParam();
    std::shared_ptr<core::Object> target = lesson;
    std::string member = c.member;
    if (member.rfind("tool.", 0) == 0) {
        target = lesson->GetTool(1);
        member = member.substr(5);
    }
    EXPECT_EQ(target->CallMember(member, c.args), c.expected);
    // A member that takes no arguments must give the same value whether it is called or read.
    if (c.args.empty()) {
        EXPECT_EQ(target->GetMember(member), c.expected);
    }
}

// Arguments may come in other variant types than the method's own: ScoreDateTime takes the text
// "2" as slot 2, and Score takes a double. The 150.5 seconds fall short of the lesson's minimum of
// 200 but pass the tool's minimum of 150.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemMembersTest,
    testing::Values(
        MemberCase{"ItemType", {}, core::Variant::Integer32(0)},
        MemberCase{"toolid", {}, core::Variant::Text("1.2.3.4")},
        MemberCase{"Title", {}, core::Variant::Text("Greetings")},
        MemberCase{"IndexKey", {}, core::Variant::Integer32(131076)},
        MemberCase{"numtools", {}, core::Variant::Integer16(1)},
        MemberCase{"TotalSeconds", {}, core::Variant::Double(150.5)},
        MemberCase{"TotalMinutes", {}, core::Variant::Double(2.0)},
        MemberCase{"Entered", {}, core::Variant::Boolean(true)},
        MemberCase{"Completed", {core::Variant::Integer16(200)}, core::Variant::Boolean(false)},
        MemberCase{"tool.ItemType", {}, core::Variant::Integer32(2)},
        MemberCase{"tool.ClassName", {}, core::Variant::Text("Listening")},
        MemberCase{"tool.ToolNumber", {}, core::Variant::Single(1.5f)},
        MemberCase{"tool.LastDate", {}, core::Variant::Date(36526.5)},
        MemberCase{"tool.NumScores", {}, core::Variant::Integer16(2)},
        MemberCase{"tool.Score", {core::Variant::Integer16(2)}, core::Variant::Integer16(77)},
        MemberCase{"tool.SCORE", {core::Variant::Double(5)}, core::Variant::Integer16(-1)},
        MemberCase{"tool.ScoreDateTime", {core::Variant::Text("2")}, core::Variant::Date(36527.0)},
        MemberCase{"tool.Completed", {core::Variant::Double(150)}, core::Variant::Boolean(true)}));

// A position past the end still gives a variant that can be read as an object, and that object is
// null.
TEST(ItemMembersTest, GetToolByNameGivesTheToolOrNothing) {
    CLessonItem lesson;
    auto tool = ToolWith(1);
    tool->SetToolId("1.2.3.4.5");
    lesson.AddTool(tool);
    const std::array<core::Variant, 1> first{core::Variant::Integer16(1)};
    const std::array<core::Variant, 1> beyond{core::Variant::Integer16(2)};
    EXPECT_EQ(lesson.CallMember("GetTool", first).AsObject()->GetMember("ToolId"),
              core::Variant::Text("1.2.3.4.5"));
    EXPECT_EQ(lesson.CallMember("GetTool", beyond).AsObject(), nullptr);
}

TEST(ItemMembersTest, WritesByNameAndRefusesWhatAKindDoesNotSupport) {
    CUnitItem unit;
    // Values are converted to the type of the member: a 32 bit number sets NumLessons, and a 16
    // bit one sets the seconds, which are a double.
    unit.SetMember("Completed", core::Variant::Boolean(true));
    unit.SetMember("NumLessons", core::Variant::Integer32(4));
    EXPECT_TRUE(unit.Completed());
    EXPECT_EQ(unit.NumLessons(), 4);
    EXPECT_EQ(unit.GetMember("ItemType"), core::Variant::Integer32(1));

    CToolItem tool;
    tool.SetMember("TotalSeconds", core::Variant::Integer16(30));
    // The arguments by name follow the order of the direct call: slot, score, date.
    const std::array<core::Variant, 3> score{core::Variant::Integer16(1), core::Variant::Integer16(90),
                                             core::Variant::Date(36526.0)};
    tool.CallMember("ScoreSet", score);
    EXPECT_EQ(tool.TotalSeconds(), 30.0);
    EXPECT_EQ(tool.Score(1), 90);

    CLessonItem lesson;
    // A lesson's total can be read by name but not written, since it is the sum over its tools. It
    // fails with the same number as a name that does not exist.
    EXPECT_EQ(ErrorNumberOf([&] { lesson.SetMember("TotalSeconds", core::Variant::Double(1)); }),
              core::ErrorNumber::kNoSuchMember);
    EXPECT_EQ(ErrorNumberOf([&] { unit.CallMember("ScoreSet", score); }), core::ErrorNumber::kNoSuchMember);
    EXPECT_EQ(ErrorNumberOf([&] { unit.GetMember("Nonsense"); }), core::ErrorNumber::kNoSuchMember);
}

} // namespace
} // namespace host
