/*
 * Plays a learner's review against a fake platform, and checks the session class on its own with
 * decks built in memory. The fixture writes a deck into a temporary student folder and a resource
 * request opens the window; the tests then press picture buttons, compare labels and read the deck
 * file back to see what was kept. The clock and the date are plain fields that the tests move by
 * hand.
 */
#include "FakeCourseMgrListen.h"
#include "components/resourcemgr/CResourceMgr.h"
#include "components/resourcemgr/ReviewSession.h"
#include "core/Text.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/MenuList.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace components::test {
namespace {

using namespace std::chrono_literals;
using enum Rating;

constexpr double kDay1 = 46388.4; // 1 January 2027

// A deck of the first lesson, met and quizzed on day 1: one answer wrong, one right, one not asked.
ReviewDeck FirstLessonDeck() {
    ReviewDeck deck;
    deck.Meet("Hola", "Hello", "2.1.1.1", kDay1);
    deck.Meet("Buenos días", "Good morning", "2.1.1.1", kDay1);
    deck.Meet("Buenas noches", "Good night", "2.1.1.1", kDay1 - 1);
    // Good moves Hola three days on, from day 46388 to 46391 or 4 January, so it is not due on 2
    // January; the item answered Again and the one never asked are.
    deck.Answer("Hola", Good, kDay1);
    deck.Answer("Buenos días", Again, kDay1);
    return deck;
}

class ReviewWindowTest : public ::testing::Test {
protected:
    ReviewWindowTest() {
        m_frame->Show();
        std::filesystem::create_directories(m_folder / "students" / "Anna");
        FirstLessonDeck().Write(File());
        m_resources.Attach(m_listener, "RESMGR");
    }

    std::filesystem::path File() const { return m_folder / "students" / "Anna" / ReviewDeck::kFileName; }
    void OpenReview() { m_resources.ResourceRequest("Review", 2, core::Variant::Missing()); }
    std::string Caption(std::string_view label) const { return m_ui.FindLabel(label).Caption(); }
    std::string Title() const { return m_ui.FindLabel("lblTitle").Caption(); }
    std::string Text() const { return m_resources.FindWindow("Review")->Text(); }
    // The place of the choice with that text.
    size_t PlaceOf(const std::string& choice) const {
        // Labels are numbered from 1 and places from 0.
        for (size_t place = 0; place < ReviewSession::kMostChoices; ++place)
            if (Caption("lblChoice" + std::to_string(place + 1)) == choice)
                return place;
        ADD_FAILURE() << "no choice " << choice;
        return 0;
    }
    void Choose(const std::string& choice) {
        ASSERT_TRUE(m_ui.FindPictureButton("roseAnswers").FireClick(ReviewWindow::KeyName(PlaceOf(choice))));
    }
    void Next() { ASSERT_TRUE(m_ui.FindPictureButton("roseReview").FireClick(ReviewWindow::kNext)); }

    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    FakeCourseMgrListen m_listener{m_frame.get()};
    std::chrono::steady_clock::time_point m_now{};
    double m_today = kDay1 + 1;
    // Both lambdas read the fields through this at each call, so a test that changes m_now or
    // m_today is seen by a manager that already exists.
    CResourceMgr m_resources{m_ui, m_folder / "course", StudentFolders(m_folder / "students"),
                             [this] { return m_now; }, [this] { return m_today; }};
};

TEST_F(ReviewWindowTest, TheNextDayOffersWhatIsDueTheLongestDueFirstAndKeepsEachAnswer) {
    OpenReview();

    EXPECT_EQ(Title(), "Review: 2 due");
    EXPECT_NE(Text().find("What does \u201CBuenas noches\u201D mean?"), std::string::npos) << Text();
    m_now += 6s;
    Choose("Good night");
    EXPECT_EQ(Caption("lblFeedback"), "Right!");
    // The file is read before Next is pressed, so the answer has to be written when it is given
    // and not when the sitting ends.
    EXPECT_EQ(ReviewDeck::Read(File()).Find("Buenas noches")->Answers, 1) << "kept at once";
    Next();

    EXPECT_NE(Text().find("\u201CBuenos días\u201D"), std::string::npos) << Text();
    Choose("Hello");
    EXPECT_EQ(Caption("lblFeedback"), "It means \u201CGood morning\u201D.");
    Next();

    EXPECT_EQ(Text(), "Review done: 1 of 2 right. Nothing more is due today.");
    EXPECT_EQ(Title(), "Review: 0 due");
    const ReviewDeck deck = ReviewDeck::Read(File());
    // This item was missed on day 1 and again now, yet one lapse and one spaced answer are
    // expected: only one of the two misses counts.
    EXPECT_EQ(deck.Find("Buenos días")->Lapses, 1);
    EXPECT_EQ(deck.Find("Buenos días")->SpacedAnswers, 1);
    // Today is 46389.4; the fraction is dropped and three days are added, which gives 46392, or 5
    // January.
    EXPECT_EQ(deck.Find("Buenas noches")->Due, 46389 + 3);
    EXPECT_EQ(deck.Find("Hola")->Answers, 1) << "not due yet";
}

TEST_F(ReviewWindowTest, NothingDueSaysSo) {
    // The date must be set before the window opens. On 31 December even the oldest item has only
    // just been met, and an item is not due on the day it is met.
    m_today = kDay1 - 1;
    OpenReview();
    EXPECT_EQ(Title(), "Review: 0 due");
    EXPECT_EQ(Text(), "Nothing is due today. Come back tomorrow, or learn a new lesson.");
}

TEST_F(ReviewWindowTest, WhatALessonWroteMeanwhileStays) {
    OpenReview();
    // The window has already loaded its deck when this second copy adds Adiós to the file. If the
    // answer saved the window's own copy as it stood, the new item would be lost.
    ReviewDeck deck = ReviewDeck::Read(File());
    deck.Meet("Adiós", "Goodbye", "2.1.1.2", m_today);
    deck.Write(File());

    Choose("Good night");

    EXPECT_NE(ReviewDeck::Read(File()).Find("Adiós"), nullptr);
}

// The report reads the learner's review file beside the progress file.
TEST_F(ReviewWindowTest, TheProgressReportShowsMasteryPerUnitAndTheReviewForecast) {
    // Builds a new course list on each call, because the list is moved into the last request, and
    // returns the report's text. The progress file's path is sent first and the list after it.
    const auto report = [this](int quizScore) {
        host::MenuList list;
        host::CourseListBuilder builder(list, [](std::string_view) {});
        EXPECT_TRUE(builder.BuildMenuList(
            core::Variant::Array(1, {core::Variant::Text("2.1 = Greetings | 65536"),
                                     core::Variant::Text("2.1.1.1 = Saying hello | 65537"),
                                     core::Variant::Text("2.1.1.1.1.1 = Quiz | 65537 | 1 | Quiz"),
                                     core::Variant::Text("2.1.1.2 = Goodbye | 65538")})));
        list.Find("2.1.1.1.1")->SetMember("TotalSeconds", core::Variant::Double(100));
        const std::array<core::Variant, 3> best{
            core::Variant::Integer16(1), core::Variant::Integer16(static_cast<std::int16_t>(quizScore)),
            core::Variant::Double(kDay1)};
        list.Find("2.1.1.1.1")->CallMember("ScoreSet", best);
        m_resources.ResourceRequest(
            "ProgressReport", 2,
            core::Variant::Text((m_folder / "students" / "Anna" / "Progress.dat").string()));
        m_resources.ResourceRequest(
            "ProgressReport", 1,
            core::Variant::FromObject(std::make_shared<host::MenuList>(std::move(list))));
        return m_resources.FindWindow("ProgressReport")->Text();
    };

    const std::string day2 = report(100);
    EXPECT_NE(day2.find("Reviews due in the next 14 days: today: 2, 4 Jan: 1.\n"), std::string::npos) << day2;
    EXPECT_NE(day2.find("Unit 1: Greetings (0 of 2 mastered, 1 practised)\n"), std::string::npos) << day2;
    EXPECT_NE(day2.find("quiz best 100 %, practised\n"), std::string::npos) << day2;

    // The next report reads this deck from disk, so it must be written first. With the quiz score
    // unchanged at 100, the three Good answers alone lift the lesson from practised to mastered.
    ReviewDeck deck = ReviewDeck::Read(File());
    for (const char* text : {"Hola", "Buenos días", "Buenas noches"})
        deck.Answer(text, Good, m_today);
    deck.Write(File());
    EXPECT_NE(report(100).find("Unit 1: Greetings (1 of 2 mastered, 0 practised)\n"), std::string::npos);
    EXPECT_NE(report(79).find("quiz best 79 %, practised\n"), std::string::npos) << "below 80 %";
}

// A higher item number was met earlier, item 24 being 24 days before item 0, so it comes first.
// The due count covers all 25 items although the sitting asks only kMostItems of them.
TEST(ReviewSessionTest, ASittingHoldsAtMostTwentyItemsAndCountsAllThatAreDue) {
    ReviewDeck deck;
    for (int item = 0; item < 25; ++item)
        deck.Meet("palabra " + std::to_string(item), "word " + std::to_string(item), "2.1.1.1", kDay1 - item);
    const ReviewSession session(deck, kDay1 + 1);
    EXPECT_EQ(session.DueToday(), 25u);
    ASSERT_EQ(session.Questions().size(), ReviewSession::kMostItems);
    EXPECT_EQ(session.Questions().front().Text, "palabra 24") << "the longest due first";
}

TEST(ReviewSessionTest, ASittingEndsOnceItsTimeIsSpent) {
    ReviewDeck deck;
    for (int item = 0; item < 5; ++item)
        deck.Meet("palabra " + std::to_string(item), "word " + std::to_string(item), "2.1.1.1", kDay1);
    ReviewSession session(deck, kDay1 + 1);
    // One answer uses up the whole time allowed, so the sitting is over with four of the five
    // questions unasked.
    session.Answer(0, ReviewSession::kLongestSeconds, deck, kDay1 + 1);
    EXPECT_TRUE(session.Done());
}

TEST(ReviewSessionTest, NoWrongChoiceIsLikeTheRightOneOrLikeAnother) {
    ReviewDeck deck;
    deck.Meet("Hola", "Hello", "2.1.1.1", kDay1);
    deck.Meet("Buenas", "hello", "2.1.1.1", kDay1);
    deck.Meet("Adiós", "Goodbye", "2.1.1.1", kDay1);
    deck.Meet("Chao", "goodbye", "2.1.1.1", kDay1);
    deck.Meet("Gracias", "Thank you", "2.1.1.1", kDay1);
    const ReviewSession session(deck, kDay1 + 1);
    std::set<size_t> rightPlaces;
    for (const ReviewSession::Question& question : session.Questions()) {
        // The set is as large as the list of choices only if no two choices are equal after case
        // folding. The five items then have three distinct meanings, so a question can offer three
        // choices at most.
        std::set<std::string> folded;
        for (const std::string& choice : question.Choices)
            folded.insert(core::FoldCase(choice));
        EXPECT_EQ(folded.size(), question.Choices.size()) << question.Text;
        EXPECT_EQ(question.Choices[question.Right], deck.Find(question.Text)->Meaning);
        rightPlaces.insert(question.Right);
    }
    EXPECT_GT(rightPlaces.size(), 1u) << "the right answer does not always sit in one place";
}

} // namespace
} // namespace components::test
