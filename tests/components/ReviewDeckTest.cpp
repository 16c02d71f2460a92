/*
 * Checks the deck of items a learner reviews, the mastery of a lesson derived from it, and the day
 * the calendar reports. Items enter a deck through Meet and are rescheduled by Answer; DueOn and
 * Forecast read the resulting days, and Format and Parse carry the deck to text and back without
 * dropping lines they cannot read. LessonMastery combines a lesson's items with its best quiz
 * score. Times are day numbers with the time of day as the fraction, so adding 1 to kDay1 means
 * the same hour a day later.
 */
#include "components/common/ReviewDeck.h"

#include "components/common/CourseCalendar.h"
#include "components/common/LessonMastery.h"
#include "core/Error.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace components::test {
namespace {

using enum Rating;

constexpr double kDay1 = 46388.4; // 1 January 2027, mid-morning

std::vector<std::string> TextsOf(const std::vector<ReviewItem>& items) {
    std::vector<std::string> texts;
    for (const ReviewItem& item : items)
        texts.push_back(item.Text);
    return texts;
}

ReviewDeck DeckOfThree() {
    ReviewDeck deck;
    deck.Meet("hola", "hello", "2.1.1.1", kDay1);
    deck.Meet("adiós", "goodbye", "2.1.1.1", kDay1);
    deck.Meet("buenos días", "good morning", "2.1.1.2", kDay1);
    deck.Answer("hola", Good, kDay1 + 0.01);
    deck.Answer("adiós", Again, kDay1 + 0.01);
    return deck;
}

TEST(ReviewDeckTest, AWrittenDeckReadsBackTheSame) {
    const ReviewDeck deck = DeckOfThree();
    const ReviewDeck again = ReviewDeck::Parse(deck.Format());
    EXPECT_EQ(again.Items(), deck.Items());
    EXPECT_TRUE(again.UnreadLines().empty());
}

TEST(ReviewDeckTest, ItemsMetAreDueTheNextDayAndAnswersScheduleThem) {
    const ReviewDeck deck = DeckOfThree();
    EXPECT_TRUE(deck.DueOn(kDay1).empty());
    // Wrong today: tomorrow. Not answered: tomorrow. Right: in three days.
    EXPECT_EQ(TextsOf(deck.DueOn(kDay1 + 1)), (std::vector<std::string>{"adiós", "buenos días"}));
    EXPECT_EQ(TextsOf(deck.DueOn(kDay1 + 3)), (std::vector<std::string>{"adiós", "buenos días", "hola"}));
    // The first number stands for the day asked about, so the two items due tomorrow are at index
    // 1 and hola at index 3.
    EXPECT_EQ(deck.Forecast(kDay1, 5), (std::vector<int>{0, 2, 0, 1, 0}));
}

TEST(ReviewDeckTest, TheLongestDueComeFirstAndOverdueCountOnTheFirstDayOfTheForecast) {
    ReviewDeck deck = DeckOfThree();
    // This is the item's first answer, so Good gives three days counted from the answer and not
    // from the meeting: kDay1 + 1 + 3.
    deck.Answer("buenos días", Good, kDay1 + 1);
    // On day 5: hola (due on day 4), adiós (due on day 2), buenos días (due on day 5).
    EXPECT_EQ(TextsOf(deck.DueOn(kDay1 + 4)), (std::vector<std::string>{"adiós", "hola", "buenos días"}));
    EXPECT_EQ(deck.Forecast(kDay1 + 4, 2), (std::vector<int>{3, 0}));
}

TEST(ReviewDeckTest, AnswersCountLapsesAndTheAnswersSpacedByADay) {
    ReviewDeck deck = DeckOfThree();
    // A second answer on the first day: it raises Answers to 2 but not SpacedAnswers. The one on
    // kDay1 + 3 comes days after the last and raises both, besides counting as a lapse.
    deck.Answer("hola", Good, kDay1 + 0.02);
    deck.Answer("hola", Again, kDay1 + 3);
    const ReviewItem& hola = *deck.Find("hola");
    EXPECT_EQ(hola.Answers, 3);
    EXPECT_EQ(hola.Lapses, 1);
    EXPECT_EQ(hola.SpacedAnswers, 1);
    // Its only answer was wrong, but a wrong first answer is no lapse, as nothing had been
    // remembered before.
    EXPECT_EQ(deck.Find("adiós")->Lapses, 0);
    // An item that was never met is not created by an answer; the call returns false.
    EXPECT_FALSE(deck.Answer("gracias", Good, kDay1));
}

TEST(ReviewDeckTest, MeetingAnItemAgainKeepsItsStateAndItsLesson) {
    ReviewDeck deck = DeckOfThree();
    // A copy, not a reference: a reference into the deck would see any change made by Meet, and
    // the comparison would hold regardless.
    const ReviewItem before = *deck.Find("hola");
    deck.Meet("hola", "hi", "2.2.1.1", kDay1 + 2);
    EXPECT_EQ(*deck.Find("hola"), before);
}

// Lines that are not items stay as they were; every item keeps its state.
struct DamagedLine {
    std::string Name;
    std::string Line;
};

class ReviewDeckDamageTest : public ::testing::TestWithParam<DamagedLine> {};

TEST_P(ReviewDeckDamageTest, LosesNoOtherItemAndKeepsTheLine) {
    const ReviewDeck deck = DeckOfThree();
    std::string content = deck.Format();
    // The item's text is the first field, so this position is the start of its line and the
    // damaged line goes in between whole lines.
    const size_t secondItem = content.find("adiós");
    content.insert(secondItem, GetParam().Line + "\n");

    const ReviewDeck read = ReviewDeck::Parse(content);

    EXPECT_EQ(read.Items(), deck.Items());
    EXPECT_EQ(read.UnreadLines(), std::vector<std::string>{GetParam().Line});
    // Writing the deck again must put the unread line back, or a learner's note would be lost at
    // the next save.
    EXPECT_EQ(ReviewDeck::Parse(read.Format()).UnreadLines(), std::vector<std::string>{GetParam().Line});
}

// A whole line has eleven fields parted by tabs, with "-" for a difficulty or stability not yet
// set. The torn line has five and the note a single one; the others have all eleven with one bad
// value each. The names may hold only letters, digits and underscores, as Google Test builds the
// test names from them.
INSTANTIATE_TEST_SUITE_P(
    Table, ReviewDeckDamageTest,
    ::testing::Values(
        DamagedLine{"TornInTheMiddle", "gracias\tthank you\t2.1.1.3\t46388.4\t5.2"},
        DamagedLine{"NotANumber", "gracias\tthank you\t2.1.1.3\tyesterday\t-\t-\t46388\t46389\t0\t0\t0"},
        DamagedLine{"DifficultyOutOfRange",
                    "gracias\tthank you\t2.1.1.3\t46388\t11\t3\t46388\t46389\t1\t0\t0"},
        DamagedLine{"NegativeCount", "gracias\tthank you\t2.1.1.3\t46388\t-\t-\t46388\t46389\t-1\t0\t0"},
        DamagedLine{"ANoteOfTheLearner", "# learn these before the trip"},
        DamagedLine{"NoText", "\tthank you\t2.1.1.3\t46388\t-\t-\t46388\t46389\t0\t0\t0"}),
    [](const ::testing::TestParamInfo<DamagedLine>& info) { return info.param.Name; });

TEST(ReviewDeckTest, AFileCutOffInItsLastLineKeepsEveryWholeItem) {
    const ReviewDeck deck = DeckOfThree();
    const std::string content = deck.Format();
    // Nine bytes take away the final line break and the end of the last line. What remains is too
    // short for an item and is kept as an unread line.
    const std::string torn = content.substr(0, content.size() - 9);

    const ReviewDeck read = ReviewDeck::Parse(torn);

    ASSERT_EQ(read.Items().size(), 2u);
    EXPECT_EQ(read.Items()[0], deck.Items()[0]);
    EXPECT_EQ(read.Items()[1], deck.Items()[1]);
    EXPECT_EQ(read.UnreadLines().size(), 1u);
}

TEST(ReviewDeckTest, OfTwoLinesOfOneItemTheOneAnsweredLastHoldsItsState) {
    ReviewDeck older;
    older.Meet("hola", "hello", "2.1.1.1", kDay1);
    ReviewDeck newer = older;
    newer.Answer("hola", Good, kDay1 + 1);
    // The older line comes second on purpose: a reader that let the last line win would lose the
    // answer. The line that loses is kept among the unread ones.
    const std::string content = newer.Format() + older.Format();

    const ReviewDeck read = ReviewDeck::Parse(content);

    ASSERT_EQ(read.Items().size(), 1u);
    EXPECT_EQ(read.Items()[0], newer.Items()[0]);
    EXPECT_EQ(read.UnreadLines().size(), 1u);
}

TEST(ReviewDeckTest, TextsWithTabsOrLineBreaksCannotBreakTheLine) {
    ReviewDeck deck;
    // Tabs part the fields and line breaks part the items, so both are turned into spaces and the
    // text stays one field on one line.
    deck.Meet("uno\tdos", "one\ntwo", "2.1.1.1", kDay1);
    const ReviewDeck read = ReviewDeck::Parse(deck.Format());
    ASSERT_EQ(read.Items().size(), 1u);
    EXPECT_EQ(read.Items()[0].Text, "uno dos");
    EXPECT_EQ(read.Items()[0].Meaning, "one two");
}

TEST(ReviewDeckTest, IsWrittenAsAFileOfItsOwnInTheLearnersFolder) {
    const TemporaryFolder folder;
    const std::string progress(30, 'p');
    folder.Write("Progress.dat", progress);
    const std::filesystem::path file = ReviewDeck::FileIn(folder.Path().string() + "/");
    EXPECT_EQ(file.filename(), "Review.txt");
    // A file that is not there yet gives an empty deck and no error, unlike the folder in its
    // place in the next test.
    EXPECT_TRUE(ReviewDeck::Read(file).Items().empty());

    DeckOfThree().Write(file);

    EXPECT_EQ(ReviewDeck::Read(file).Items(), DeckOfThree().Items());
    // Opened in binary so that the bytes are compared as they are on disk, with no line ends
    // translated.
    std::ifstream in(folder / "Progress.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), progress);
}

TEST(ReviewDeckTest, AFolderInPlaceOfTheFileIsAnErrorNamingIt) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder / "Review.txt");
    try {
        ReviewDeck::Read(folder / "Review.txt");
        // Reached only if Read returns without throwing. The catch is written out because the
        // number and the text of the error are both checked.
        FAIL() << "no error";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_NE(error.Description().find("Review.txt"), std::string::npos);
    }
}

struct MasteryCase {
    std::string Name;
    bool Entered;
    std::optional<int> BestQuiz;
    bool ReviewedAfterADay;
    Mastery Expected;
};

class LessonMasteryTest : public ::testing::TestWithParam<MasteryCase> {};

// Both items of the lesson get an answer at least a day after the first one. The third item of the
// deck stays unanswered, which must not matter as it belongs to another lesson.
TEST_P(LessonMasteryTest, ComesFromTheQuizAndTheReviews) {
    ReviewDeck deck = DeckOfThree();
    if (GetParam().ReviewedAfterADay) {
        deck.Answer("hola", Good, kDay1 + 3);
        deck.Answer("adiós", Good, kDay1 + 1);
    }
    EXPECT_EQ(LessonMastery::Of("2.1.1.1", GetParam().Entered, GetParam().BestQuiz, deck),
              GetParam().Expected);
}

// A quiz score counts even when the lesson is not entered, and reviews without a score leave it at
// Entered. The pair 79 and 80 marks the limit for Mastered, which a score of 100 does not reach
// without reviews.
INSTANTIATE_TEST_SUITE_P(
    Table, LessonMasteryTest,
    ::testing::Values(MasteryCase{"NothingDone", false, std::nullopt, false, Mastery::NotEntered},
                      MasteryCase{"EnteredWithoutItsQuiz", true, std::nullopt, true, Mastery::Entered},
                      MasteryCase{"QuizTaken", true, 100, false, Mastery::Practised},
                      MasteryCase{"QuizTakenWithoutTimeInEveryTool", false, 90, false, Mastery::Practised},
                      MasteryCase{"ReviewedButBelowEightyPercent", true, 79, true, Mastery::Practised},
                      MasteryCase{"EightyPercentAndReviewed", true, 80, true, Mastery::Mastered}),
    [](const ::testing::TestParamInfo<MasteryCase>& info) { return info.param.Name; });

// With the same score of 85, the lesson without items is mastered at once, while the one whose
// items were answered on the first day only still waits for its reviews.
TEST(LessonMasteryTest, ALessonWithoutItemsIsMasteredByItsQuiz) {
    EXPECT_EQ(LessonMastery::Of("2.4.1.1", true, 85, DeckOfThree()), Mastery::Mastered);
    EXPECT_EQ(LessonMastery::Of("2.1.1.1", true, 85, DeckOfThree()), Mastery::Practised);
}

struct NamedDay {
    std::string Text;
    std::optional<double> Day;
};

class CourseCalendarTest : public ::testing::TestWithParam<NamedDay> {};

TEST_P(CourseCalendarTest, ReadsTheDayOfTheSetting) {
    EXPECT_EQ(CourseCalendar::DayOf(GetParam().Text), GetParam().Day);
}

TEST(CourseCalendarTest, TheTodaySettingMovesTheCalendarToThatDayAndNothingElse) {
    {
        // The block ends this setting's lifetime before the next one for the same variable is
        // made.
        EnvironmentVariable today("COURSEHOST_TODAY", "2027-01-04");
        // Rounded down because the clock may carry a time of day: 46391 is three days after the
        // 46388 of kDay1.
        EXPECT_EQ(std::floor(CourseCalendar::SystemClock()()), 46391);
    }
    EnvironmentVariable unreadable("COURSEHOST_TODAY", "someday");
    const double now = CourseCalendar::SystemClock()();
    // An unreadable setting falls back to the real date. The limit lies 388 days before the day of
    // kDay1, so the machine's clock has to be later than that.
    EXPECT_GT(now, 46000) << "the system's date";
}

// A day the month does not have and a month of one digit are refused like plain words, without
// being corrected to a nearby date.
INSTANTIATE_TEST_SUITE_P(Table, CourseCalendarTest,
                         ::testing::Values(NamedDay{"2027-01-01", 46388}, NamedDay{"2027-01-04", 46391},
                                           NamedDay{"2027-02-30", std::nullopt},
                                           NamedDay{"2027-1-04", std::nullopt},
                                           NamedDay{"tomorrow", std::nullopt}, NamedDay{"", std::nullopt}));

} // namespace
} // namespace components::test
