/*
 * Checks the intervals, stability and difficulty a review scheduler gives for series of answers,
 * and the rating an answer earns from its correctness and time. First makes a memory state from
 * the first rating, Next carries it on with the days passed since the last answer, and
 * IntervalDays turns its stability into whole days. States are passed in and returned, so the
 * tests chain the calls themselves.
 */
#include "components/common/ReviewScheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace components::test {
namespace {

using enum Rating;

// Answers given each on the day the item fell due; the intervals the scheduler gave after each.
struct Sequence {
    std::string Name;
    std::vector<Rating> Answers;
    std::vector<double> Intervals;
};

// Feeds each interval back as the days passed before the next answer. The empty list marks the
// first answer, where there is no earlier state to go on from: Good, Good, Good gives 3, then 11
// after 3 days, then 35 after 11 more.
std::vector<double> IntervalsAfter(const std::vector<Rating>& answers) {
    const ReviewScheduler scheduler;
    std::vector<double> intervals;
    MemoryState state;
    for (const Rating rating : answers) {
        state = intervals.empty() ? scheduler.First(rating) : scheduler.Next(state, intervals.back(), rating);
        intervals.push_back(scheduler.IntervalDays(state.Stability));
    }
    return intervals;
}

class ReviewSchedulerSequenceTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(ReviewSchedulerSequenceTest, GivesTheIntervalsOfTheMemoryModel) {
    // Comparing doubles exactly works here because the intervals are whole days.
    EXPECT_EQ(IntervalsAfter(GetParam().Answers), GetParam().Intervals);
}

// An interval is at least one day, as in WrongAtFirst, whose stability of 0.40255 still gives 1. A
// wrong answer shortens the interval without wiping out the past: it falls to 2 days after an
// interval of 11, but to 4 after one of 35.
INSTANTIATE_TEST_SUITE_P(
    Table, ReviewSchedulerSequenceTest,
    ::testing::Values(Sequence{"AlwaysGood", {Good, Good, Good, Good, Good}, {3, 11, 35, 101, 269}},
                      Sequence{"ALapseInTheMiddle", {Good, Good, Again, Good, Good}, {3, 11, 2, 6, 16}},
                      Sequence{"WrongAtFirst", {Again, Good, Good, Good}, {1, 2, 6, 15}},
                      Sequence{"AlwaysEasy", {Easy, Easy, Easy}, {16, 150, 1252}},
                      Sequence{"AlwaysHard", {Hard, Hard, Hard, Hard}, {1, 2, 3, 4}},
                      Sequence{"ALapseAfterLongRecall", {Good, Good, Good, Again}, {3, 11, 35, 4}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.Name; });

TEST(ReviewSchedulerTest, FirstAnswersSetTheDefaultStabilityAndADifficultyThatFallsWithTheRating) {
    const ReviewScheduler scheduler;
    // The stabilities are fixed starting values and are compared as exactly as doubles allow; the
    // difficulties are calculated and get a tolerance.
    EXPECT_DOUBLE_EQ(scheduler.First(Again).Stability, 0.40255);
    EXPECT_DOUBLE_EQ(scheduler.First(Easy).Stability, 15.69105);
    EXPECT_NEAR(scheduler.First(Again).Difficulty, 7.1949, 1e-9);
    EXPECT_NEAR(scheduler.First(Good).Difficulty, 5.2824, 1e-4);
    EXPECT_NEAR(scheduler.First(Easy).Difficulty, 3.2245, 1e-4);
}

TEST(ReviewSchedulerTest, RetrievabilityIsNinetyPercentAfterAsManyDaysAsTheStability) {
    EXPECT_NEAR(ReviewScheduler::Retrievability(10, 10), 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(ReviewScheduler::Retrievability(0, 10), 1.0);
    EXPECT_GT(ReviewScheduler::Retrievability(5, 10), ReviewScheduler::Retrievability(20, 10));
}

// A learner away a month answers an item of 11 days' stability 41 days after its last review.
class ReviewSchedulerAwayTest : public ::testing::Test {
protected:
    ReviewScheduler m_scheduler;
    // Uses m_scheduler, which therefore has to be declared first. A Good answer and a second one
    // three days later lead to the 11-day interval.
    MemoryState m_state = m_scheduler.Next(m_scheduler.First(Good), 3, Good);
};

TEST_F(ReviewSchedulerAwayTest, ARightAnswerAfterAMonthAwayShowsAStrongerMemoryThanOnTime) {
    // The cases below rest on this interval: 41 days are the 11 planned plus 30 away.
    ASSERT_EQ(m_scheduler.IntervalDays(m_state.Stability), 11);
    EXPECT_NEAR(ReviewScheduler::Retrievability(41, m_state.Stability), 0.726, 1e-3);
    EXPECT_EQ(m_scheduler.IntervalDays(m_scheduler.Next(m_state, 11, Good).Stability), 35);
    // Recalling the item when the chance was down to 0.726 strengthens it more than recall on
    // time, hence 81 days and not 35.
    EXPECT_EQ(m_scheduler.IntervalDays(m_scheduler.Next(m_state, 41, Good).Stability), 81);
}

TEST_F(ReviewSchedulerAwayTest, AWrongAnswerAfterAMonthAwayStartsAgainWithinDaysAndRaisesDifficulty) {
    const MemoryState lapsed = m_scheduler.Next(m_state, 41, Again);
    EXPECT_EQ(m_scheduler.IntervalDays(lapsed.Stability), 3);
    EXPECT_GT(lapsed.Difficulty, m_state.Difficulty);
}

TEST(ReviewSchedulerTest, AnswersOnTheSameDayMoveStabilityALittle) {
    const ReviewScheduler scheduler;
    const MemoryState first = scheduler.First(Good);
    // Zero days passed means the same day. From the same first state, a right answer raises
    // stability to 4.4669 and a wrong one lowers it to 1.5898.
    EXPECT_NEAR(scheduler.Next(first, 0, Good).Stability, 4.4669, 1e-4);
    EXPECT_NEAR(scheduler.Next(first, 0, Again).Stability, 1.5898, 1e-4);
}

TEST(ReviewSchedulerTest, DifficultyStaysBetweenOneAndTen) {
    const ReviewScheduler scheduler;
    MemoryState hard = scheduler.First(Again);
    MemoryState easy = scheduler.First(Easy);
    // After 29 equal answers the difficulty must be inside its limits and also close to them; the
    // second check of each pair shows that it really moved there.
    for (int day = 1; day < 30; ++day) {
        hard = scheduler.Next(hard, 1, Again);
        easy = scheduler.Next(easy, 1, Easy);
    }
    EXPECT_LE(hard.Difficulty, 10);
    EXPECT_GT(hard.Difficulty, 9);
    EXPECT_GE(easy.Difficulty, 1);
    EXPECT_LT(easy.Difficulty, 1.1);
}

struct Answer {
    std::string Name;
    bool Right;
    double Seconds;
    // The number of words in the sentence to be put in order; the test below uses 0 to pick the
    // rating function for choices.
    size_t Words; // 0: a choice
    Rating Expected;
};

class RatingOfAnswerTest : public ::testing::TestWithParam<Answer> {};

TEST_P(RatingOfAnswerTest, ComesFromRightOrWrongAndTheTimeTaken) {
    const Answer& answer = GetParam();
    const Rating rating = answer.Words == 0 ? RatingOfChoice(answer.Right, answer.Seconds)
                                            : RatingOfOrder(answer.Right, answer.Seconds, answer.Words);
    EXPECT_EQ(rating, answer.Expected);
}

// A wrong answer is Again however quick it was, and a choice earns Good at best. The time allowed
// for an order grows with its words: 25 seconds are Good for six words but Hard for four.
INSTANTIATE_TEST_SUITE_P(Table, RatingOfAnswerTest,
                         ::testing::Values(Answer{"WrongChoice", false, 2, 0, Again},
                                           Answer{"QuickChoiceIsNoMoreThanGood", true, 1, 0, Good},
                                           Answer{"SlowChoice", true, 16, 0, Hard},
                                           Answer{"WrongOrder", false, 3, 4, Again},
                                           Answer{"QuickOrder", true, 5, 4, Easy},
                                           Answer{"OrdinaryOrder", true, 12, 4, Good},
                                           Answer{"LongSentenceGetsMoreTime", true, 25, 6, Good},
                                           Answer{"SlowOrder", true, 25, 4, Hard}),
                         [](const ::testing::TestParamInfo<Answer>& info) { return info.param.Name; });

} // namespace
} // namespace components::test
