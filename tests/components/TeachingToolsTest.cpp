/*
 * Runs a lesson of four tools, Listen, Read, Quiz and Speak, through CToolMgr on a fake platform,
 * with the course and the learner's files in a temporary folder. A test prepares files or the
 * microphone, calls StartLesson, then clicks buttons or presses keys and reads the labels and
 * boxes. Time and date are members of the fixture that the tool manager reads through callbacks,
 * so a test decides how long an answer took. Results are also checked in what the tools leave in
 * the learner's folder: the scores, the progress that the main menu's code takes over, the
 * recording and the deck of items to review.
 */
#include "FakeCourseMgrListen.h"
#include "components/common/ReviewDeck.h"
#include "components/toolmgr/CToolMgr.h"
#include "components/toolmgr/QuizTool.h"
#include "components/toolmgr/SpeakTool.h"
#include "components/toolmgr/frmLesson.h"
#include "core/CodePage.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/MenuList.h"
#include "host/course_tree/ProgressData.h"
#include "host/course_tree/ProgressFile.h"
#include "host/course_tree/ScoreFile.h"
#include "platform/fake/FakePlatform.h"
#include "platform/system/FileContent.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace components::test {
namespace {

using namespace std::chrono_literals;

// Used twice, as the course folder's list and as the source of the menu in MenuAfterUpdate, so
// both sides agree on the ids and the order of the tools.
const std::vector<std::string> kCourseList = {"2.1 = Greetings | 65536",
                                              "2.1.1.1 = Saying hello | 65537",
                                              "2.1.1.1.1.1 = Listen | 65537 | 1 | Listen",
                                              "2.1.1.1.2.1 = Read | 65537 | 2 | Read",
                                              "2.1.1.1.3.1 = Quiz | 65537 | 3 | Quiz",
                                              "2.1.1.1.4.1 = Speak | 65537 | 4 | Speak"};

// Each section is headed by the id of the tool it feeds. The quiz has two questions, one choice
// and one sentence to order, so one right answer makes 50 %. The word asked for, hola, is also a
// phrase in Listen, which the tests on reviewing depend on.
constexpr const char* kLesson =
    "[2.1.1.1.1]\n"
    "phrase = Hola\nmeaning = Hello\npicture = wave\n"
    "phrase = Adiós\nmeaning = Goodbye\npicture = wave\n"
    "[2.1.1.1.2]\n"
    "text = Me llamo Ana.\ntranslation = My name is Ana.\n"
    "[2.1.1.1.3]\n"
    "choose = What does \"hola\" mean?\nright = hello\nwrong = goodbye\nwrong = thanks\n"
    "order = Me llamo Ana\nmeaning = My name is Ana\n"
    "[2.1.1.1.4]\n"
    "phrase = Buenos días\nmeaning = Good morning\n";

constexpr int kTab = 0x09;
constexpr int kEnter = 0x0D;
constexpr int kEscape = 0x1B;

// The demo's tool manager running the four tools of a lesson written in its course folder, on the fake
// platform, with a clock the test moves on.
class TeachingToolsTest : public ::testing::Test {
protected:
    TeachingToolsTest() {
        std::string list;
        for (const std::string& entry : kCourseList)
            list += entry + "\n";
        m_folder.Write("course/courselist.txt", list);
        // The course folder holds its lessons in the system code page.
        m_folder.Write("course/lessons/2.1.1.1.txt", core::EncodeCodePage(kLesson, core::SystemCodePage()));
        // A sound is named by the tool's id and the number of the phrase, counted from 1. Speak
        // gets none here; tests that need its model write one.
        m_folder.Write("course/sounds/2.1.1.1.1-1.wav", "RIFF");
        m_folder.Write("course/sounds/2.1.1.1.1-2.wav", "RIFF");
        m_frame->Show();
        // Stands in for the host, which closes the lesson when asked for the main menu. The
        // pointer is looked up when the call comes, so it does not matter that the manager is made
        // later, in StartLesson.
        m_listener.OnShowMainMenu = [this](const std::string&) { m_toolMgr->CloseLesson(); };
    }

    // Kept out of the constructor so that a test can first remove a file, add a sound or set up
    // the microphone.
    void StartLesson(const std::string& firstTool = "2.1.1.1.1") {
        std::filesystem::create_directories(Students() / "Anna");
        // The clock and the date go in as functions that read the members anew at each call, so
        // changing m_now during a test takes effect at once.
        m_toolMgr = std::make_unique<CToolMgr>(
            m_ui, m_folder.Path() / "course", StudentFolders(Students()), [this] { return m_now; },
            std::make_shared<UnsavedProgress>(), [this] { return m_today; });
        m_toolMgr->Attach(m_listener, "TOOLMGR");
        // Loads the tools in the order of the lesson, as the number of the tool is also the last
        // part of its id: the first is Listen with 2.1.1.1.1.
        for (size_t tool = 1; tool <= 4; ++tool) {
            static const char* const kClasses[] = {"Listen", "Read", "Quiz", "Speak"};
            m_toolMgr->LoadTool(kClasses[tool - 1], "2.1.1.1." + std::to_string(tool));
        }
        m_toolMgr->RunLesson(firstTool);
    }

    std::string Caption(std::string_view label) const { return m_ui.FindLabel(label).Caption(); }
    std::string Text(std::string_view box) const { return m_ui.FindTextBox(box).Text(); }
    void ClickTool(std::string_view button) {
        // ASSERT_TRUE in a helper leaves only the helper. A click that is not taken marks the test
        // as failed, but the test goes on.
        ASSERT_TRUE(m_ui.FindPictureButton("roseTool").FireClick(button));
    }
    void ClickAnswer(size_t place) {
        ASSERT_TRUE(m_ui.FindPictureButton("roseAnswers").FireClick(QuizTool::KeyName(place)));
    }
    void ClickLesson(std::string_view button) { m_ui.FindPictureButton("roseLesson").FireClick(button); }
    int Key(int keyCode, int shift = 0) { return m_ui.FindSurface("frmLesson").FireKeyDown(keyCode, shift); }

    // The place of the answer with that text in the question on show.
    size_t PlaceOf(const std::string& answer) const {
        // The answers change places between attempts, so tests look for them by their text. The
        // place returned counts from 0, the labels from 1.
        for (size_t place = 0; place < QuizTool::kMostKeys; ++place) {
            if (Caption("lblAnswer" + std::to_string(place + 1)) == answer)
                return place;
        }
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is noted
        // and place 0 is returned to let the test finish.
        ADD_FAILURE() << "no answer " << answer;
        return 0;
    }
    // Answers the quiz on show: the choice right or wrong, the sentence right or wrong.
    void AnswerQuiz(bool choiceRight, bool orderRight) {
        ClickAnswer(PlaceOf(choiceRight ? "hello" : "thanks"));
        ClickTool(QuizTool::kNextQuestion);
        const std::vector<std::string> words = orderRight ? std::vector<std::string>{"Me", "llamo", "Ana"}
                                                          : std::vector<std::string>{"Ana", "Me", "llamo"};
        // Each word's place is looked up just before its click. The wrong order uses the same
        // three words, so only their order is at fault.
        for (const std::string& word : words)
            ClickAnswer(PlaceOf(word));
        ClickTool(QuizTool::kNextQuestion);
    }

    // Does what the main menu does after a lesson: builds its list, then takes Anna's progress
    // into it. This also changes Progress.dat, so read the flags left by the quiz before calling
    // it.
    host::MenuList MenuAfterUpdate() const {
        host::MenuList list;
        host::CourseListBuilder builder(list, [](std::string_view) {});
        std::vector<core::Variant> entries;
        for (const std::string& entry : kCourseList)
            entries.push_back(core::Variant::Text(entry));
        EXPECT_TRUE(builder.BuildMenuList(core::Variant::Array(1, std::move(entries))));
        // Declared before progress, whose callback writes to it by reference.
        std::vector<std::string> failures;
        host::ProgressData progress(
            [&](const core::Error& error) { failures.push_back(error.Description()); });
        EXPECT_TRUE(progress.UpdateProgressData((Students() / "Anna" / "Progress.dat").string(), list));
        EXPECT_TRUE(failures.empty());
        return list;
    }

    std::filesystem::path Students() const { return m_folder.Path() / "students"; }
    // The quiz's scores lie in a file named by the tool's id alone, without an extension.
    std::filesystem::path ScorePath() const { return Students() / "Anna" / "2.1.1.1.3"; }

    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    FakeCourseMgrListen m_listener{m_frame.get()};
    // Starts at the clock's zero. The tests only add to it, so what counts is the time between two
    // moments.
    std::chrono::steady_clock::time_point m_now{};
    // A day number whose fraction is the time of day. The tests on reviewing count due days from
    // the whole part, 46388.
    double m_today = 46388.4; // 1 January 2027
    // Declared last and so destroyed first, while the listener, the platform and the folder it was
    // given still exist.
    std::unique_ptr<CToolMgr> m_toolMgr;
};

TEST_F(TeachingToolsTest, ListenShowsThePhraseWithItsPictureAndPlaysItsSoundAgainOnReplay) {
    StartLesson();

    EXPECT_EQ(Text("txtPhrase"), "Hola");
    // The meaning stays empty until the learner asks for it with the Meaning button below.
    EXPECT_EQ(Text("txtMeaning"), "");
    EXPECT_EQ(m_ui.FindPictureButton("rosePicture").FindButton("Picture")->Definition, "109,wave.bmp,0,0");
    platform::fake::FakeVideoControl& sound = m_ui.FindVideoControl("ctlSound");
    EXPECT_EQ(std::filesystem::path(sound.OpenPath()), m_folder.Path() / "course/sounds/2.1.1.1.1-1.wav");
    EXPECT_TRUE(sound.Playing());
    // Ends the first playing, so that the sound playing after Replay must have been started again.
    sound.FireMovieDone();

    ClickTool("Replay");
    EXPECT_TRUE(sound.Playing());
    ClickTool("Meaning");
    EXPECT_EQ(Text("txtMeaning"), "Hello");
    ClickTool("NextPhrase");
    EXPECT_EQ(Text("txtPhrase"), "Adiós");
    EXPECT_EQ(m_ui.FindPictureButton("roseTool").FindButton("NextPhrase")->State, 1)
        << "off on the last phrase";
}

TEST_F(TeachingToolsTest, ASoundThatIsMissingIsSaidOnScreenAndTheToolGoesOn) {
    std::filesystem::remove(m_folder.Path() / "course/sounds/2.1.1.1.1-1.wav");
    StartLesson();

    EXPECT_EQ(Text("txtPhrase"), "Hola");
    // A search from position 0 that must match at 0 tests how the text begins; the rest of the
    // note is left open.
    EXPECT_EQ(Caption("lblNote").rfind("No sound: ", 0), 0u) << Caption("lblNote");
    // The only call is the notice that the lesson is loaded. The missing sound is told to the
    // learner and not reported to the host.
    EXPECT_EQ(m_listener.Calls(), std::vector<std::string>{"ErrorNotify(TOOLMGR, 8, LOADED)"});
}

TEST_F(TeachingToolsTest, ReadShowsTheTranslationOnRequestAndHidesItAgain) {
    StartLesson("2.1.1.1.2");
    EXPECT_EQ(Text("txtText").find("My name is Ana."), std::string::npos);

    ClickTool("Translation");
    EXPECT_NE(Text("txtText").find("My name is Ana."), std::string::npos);
    ClickTool("Translation");
    EXPECT_EQ(Text("txtText").find("My name is Ana."), std::string::npos);
}

TEST_F(TeachingToolsTest, SpeakWithoutAMicrophoneSaysSoAndOffersListeningAndRepeating) {
    // Set before the lesson starts, because the tool is expected to say so as soon as it is shown.
    m_ui.Microphone().Present = false;
    m_folder.Write("course/sounds/2.1.1.1.4-1.wav", "RIFF");
    StartLesson("2.1.1.1.4");
    EXPECT_EQ(Text("txtMeaning"), "Good morning");

    EXPECT_EQ(Caption("lblSpeak"), SpeakTool::kNoMicrophone);
    EXPECT_EQ(m_ui.FindPictureButton("roseTool").FindButton(SpeakTool::kRecord)->State, 3) << "hidden";
    ClickTool(SpeakTool::kModel);
    EXPECT_TRUE(m_ui.FindVideoControl("ctlSound").Playing());
}

// The learner's attempt: the model phrase spoken a fifth slower.
class SpeakToolTest : public TeachingToolsTest {
protected:
    SpeakToolTest() {
        // Loads a wave from the folder of speech samples. A sample that is missing or no wave is a
        // fault of the set-up, so the result is used without a check of its own.
        const auto read = [](const char* name) {
            return SpokenSound::FromWave(
                       *platform::system::ReadFileContent(std::filesystem::path(SPEECH_DIR) / name))
                .value();
        };
        m_folder.Write("course/sounds/2.1.1.1.4-1.wav", read("model.wav").ToWave());
        const SpokenSound slower = read("slower.wav");
        // The fake microphone gives back these samples as what the learner said, at the rate they
        // were recorded in.
        m_ui.Microphone().Rate = slower.Rate;
        m_ui.Microphone().Samples = slower.Samples;
    }
    std::filesystem::path Recording() const { return Students() / "Anna" / CToolMgr::kRecordingFile; }
};

TEST_F(SpeakToolTest, ARecordingIsDrawnUnderTheModelOnItsTimeAndPlaysAfterIt) {
    StartLesson("2.1.1.1.4");
    // Nothing is drawn before there is a recording to compare with the model.
    EXPECT_FALSE(m_ui.FindLabel("lblModelWave").Visible());

    ClickTool(SpeakTool::kRecord);
    EXPECT_EQ(Caption("lblSpeak"), "Recording: say the phrase now, then press Stop.");
    ClickTool(SpeakTool::kStop);

    EXPECT_EQ(m_ui.Microphone().Starts, 1);
    EXPECT_EQ(Caption("lblSpeak").rfind("Very close to the model", 0), 0u) << Caption("lblSpeak");
    for (const char* wave : {"lblModelWave", "lblYourWave"}) {
        EXPECT_TRUE(m_ui.FindLabel(wave).Visible());
        const std::string rows = Caption(wave);
        // Rows are parted by line breaks, so there is one break fewer than there are rows.
        EXPECT_EQ(std::ranges::count(rows, '\n'), static_cast<long>(SpeakTool::kWaveRows) - 1) << wave;
        EXPECT_NE(rows.find("\u25CF"), std::string::npos) << wave << " has a pitch contour";
    }
    EXPECT_TRUE(std::filesystem::exists(Recording()));
    EXPECT_TRUE(m_ui.FindVideoControl("ctlSound").Playing()) << "the model first";
    // The learner's recording is started by a timer, after the model. TickTimers returns how many
    // timers ran: one now and none the second time, so the recording plays once.
    EXPECT_EQ(m_ui.TickTimers("tmrYours"), 1);
    EXPECT_EQ(std::filesystem::path(m_ui.FindVideoControl("ctlRecording").OpenPath()), Recording());
    EXPECT_EQ(m_ui.TickTimers("tmrYours"), 0) << "once";
}

TEST_F(SpeakToolTest, SilenceIsRefusedAsARecording) {
    // Keeps the number of samples and sets them all to zero, so the recording is refused for its
    // silence and not for its length.
    m_ui.Microphone().Samples.assign(m_ui.Microphone().Samples.size(), 0.0f);
    StartLesson("2.1.1.1.4");

    ClickTool(SpeakTool::kRecord);
    ClickTool(SpeakTool::kStop);

    EXPECT_EQ(Caption("lblSpeak"), "Nothing was heard: the recording is silence. Press Record to try again.");
    EXPECT_FALSE(m_ui.FindLabel("lblYourWave").Visible());
    EXPECT_FALSE(std::filesystem::exists(Recording()));
}

TEST_F(TeachingToolsTest, EachAnswerGetsItsFeedback) {
    StartLesson("2.1.1.1.3");
    // A wrong choice, so the feedback has to name the right answer.
    ClickAnswer(PlaceOf("goodbye"));
    EXPECT_EQ(Caption("lblFeedback"), "Not quite: the answer is \u201Chello\u201D.");
    ClickTool(QuizTool::kNextQuestion);

    for (const char* word : {"Me", "llamo", "Ana"})
        ClickAnswer(PlaceOf(word));

    // The sentence is judged as soon as its last word is placed, with no further click.
    EXPECT_EQ(Caption("lblBuilt"), "Your sentence: Me llamo Ana");
    EXPECT_EQ(Caption("lblFeedback"), "Right! That is the sentence.");
}

// The score file the quiz writes, as the main menu takes it back: the tool's score slots and its marks.
TEST_F(TeachingToolsTest, AQuizAnsweredRightAndWrongIsScoredAndTheMenuTakesTheScore) {
    StartLesson("2.1.1.1.3");
    // The time spent in the quiz. It reaches the menu through the progress file and lies between
    // the 30 and 60 seconds asked about below.
    m_now += 40s;
    AnswerQuiz(true, false);
    EXPECT_EQ(Caption("lblPrompt"), "Your score: 50 % (1 of 2 right).");
    // Asks for the main menu, and the fixture's listener then closes the lesson before the files
    // are read.
    ClickLesson(frmLesson::kBackToMenu);

    const std::vector<host::ScoreRecord> scores = host::ScoreFile::Read(ScorePath());
    // The first slot holds the best score and the second the last attempt. After a single attempt
    // both are 50.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].Score, 50);
    EXPECT_EQ(scores[1].Score, 50);
    const host::ProgressFile file(Students() / "Anna" / "Progress.dat", host::ProgressFile::Mode::Read);
    EXPECT_EQ(file.ReadRecord(2).Key(), "2.1.1.1.3");
    EXPECT_EQ(file.ReadRecord(2).HasScores, 'Y');
    // A Y says that there are scores the menu has not yet taken; taking them puts a blank back, as
    // the end of this test checks.
    EXPECT_EQ(file.ReadRecord(2).ScoresChanged, 'Y');

    host::MenuList list = MenuAfterUpdate();
    // Casting to a reference throws if the item found is not a tool, so a wrong kind of item
    // cannot pass unnoticed.
    auto& quiz = dynamic_cast<host::CToolItem&>(*list.Find("2.1.1.1.3"));
    EXPECT_EQ(quiz.NumScores(), 2);
    EXPECT_EQ(quiz.Score(1), 50);
    EXPECT_TRUE(quiz.Entered());
    EXPECT_TRUE(quiz.Completed(30)) << "40 s in the quiz";
    EXPECT_FALSE(quiz.Completed(60));
    EXPECT_EQ(host::ProgressFile(Students() / "Anna" / "Progress.dat", host::ProgressFile::Mode::Read)
                  .ReadRecord(2)
                  .ScoresChanged,
              ' ')
        << "the menu took the scores";
}

TEST_F(TeachingToolsTest, ARetryKeepsTheBestScoreAndItsDateAndTheLastAttempt) {
    StartLesson("2.1.1.1.3");
    AnswerQuiz(true, true);
    // Kept from the first attempt, which is the best one, to show that the second attempt leaves
    // the date of the best score as it was.
    const double firstDate = host::ScoreFile::Read(ScorePath())[0].ScoreDateTime;
    EXPECT_EQ(Caption("lblBuilt"), "Your best score in this quiz: 100 %.");

    ClickTool(QuizTool::kTryAgain);
    EXPECT_EQ(Caption("lblCounter").rfind("Question 1 of 2", 0), 0u);
    AnswerQuiz(false, false);

    // The attempts score 100 and then 0. The first slot stays at 100, and only the second slot
    // takes the new result.
    const std::vector<host::ScoreRecord> scores = host::ScoreFile::Read(ScorePath());
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].Score, 100);
    EXPECT_EQ(scores[0].ScoreDateTime, firstDate);
    EXPECT_EQ(scores[1].Score, 0);
    EXPECT_EQ(Caption("lblPrompt"), "Your score: 0 % (0 of 2 right).");
    EXPECT_EQ(Caption("lblBuilt"), "Your best score in this quiz: 100 %.");
}

TEST_F(TeachingToolsTest, RightSoFarCountsTheAnswerJustGiven) {
    StartLesson("2.1.1.1.3");
    EXPECT_EQ(Caption("lblCounter"), "Question 1 of 2   \u00B7   right so far: 0");
    ClickAnswer(PlaceOf("hello"));
    EXPECT_EQ(Caption("lblCounter"), "Question 1 of 2   \u00B7   right so far: 1");
    ClickTool(QuizTool::kNextQuestion);
    EXPECT_EQ(Caption("lblCounter"), "Question 2 of 2   \u00B7   right so far: 1");
    for (const std::string word : {"Ana", "Me", "llamo"})
        ClickAnswer(PlaceOf(word));
    EXPECT_EQ(Caption("lblCounter"), "Question 2 of 2   \u00B7   right so far: 1")
        << "a wrong order counts none";
}

TEST_F(TeachingToolsTest, ARetryShowsTheAnswersInOtherPlaces) {
    StartLesson("2.1.1.1.3");
    // The place in the first attempt, to be compared with the place in the retry.
    const size_t first = PlaceOf("hello");
    AnswerQuiz(true, true);
    ClickTool(QuizTool::kTryAgain);

    EXPECT_NE(PlaceOf("hello"), first);
    ClickAnswer(PlaceOf("hello"));
    ClickTool(QuizTool::kNextQuestion);
    // Joins the three answers as shown. Showing them in the order of the sentence would give the
    // answer away.
    EXPECT_NE(Caption("lblAnswer1") + " " + Caption("lblAnswer2") + " " + Caption("lblAnswer3"),
              "Me llamo Ana")
        << "a sentence never shows in its own order";
}

TEST_F(TeachingToolsTest, TheKeyboardWorksTheLesson) {
    StartLesson("2.1.1.1.3");
    const ButtonRing& ring = m_toolMgr->Window()->Ring();
    EXPECT_EQ(ring.Marked(), QuizTool::KeyName(0));

    // The key code for a digit is its character, so place 0 is key 1, place 1 is key 2 and so on.
    EXPECT_EQ(Key('1' + static_cast<int>(PlaceOf("hello"))), 0) << "a digit answers";
    EXPECT_EQ(Caption("lblFeedback"), "Right! \u201Chello\u201D is correct.");
    EXPECT_EQ(ring.Marked(), QuizTool::kNextQuestion) << "the answered keys are off";
    // Enter presses the marked button. The mark had moved to the next question's button by itself,
    // so the learner need not press Tab.
    EXPECT_EQ(Key(kEnter), 0);
    EXPECT_EQ(Caption("lblCounter").rfind("Question 2 of 2", 0), 0u);

    // The mark is on the first button of the new question. Going back from there leads round to
    // the last button, and Tab then leads round to the first again.
    EXPECT_EQ(Key(kTab, platform::kShift), 0);
    EXPECT_EQ(ring.Marked(), frmLesson::kBackToMenu) << "Shift+Tab goes round backwards";
    EXPECT_EQ(Key(kTab), 0);
    EXPECT_EQ(ring.Marked(), QuizTool::KeyName(0));
    // Escape asks the host for the main menu. The listener answers by closing the lesson, and
    // Finished comes after ShowMainMenu.
    EXPECT_EQ(Key(kEscape), 0);
    EXPECT_EQ(m_listener.Calls(), (std::vector<std::string>{"ErrorNotify(TOOLMGR, 8, LOADED)",
                                                            "ShowMainMenu(TOOLMGR)", "Finished(TOOLMGR)"}));
}

TEST_F(TeachingToolsTest, ALessonWithoutItsFileSaysSoAndStillRuns) {
    std::filesystem::remove(m_folder.Path() / "course/lessons/2.1.1.1.txt");
    StartLesson();

    EXPECT_EQ(Caption("lblBody").rfind("The lesson's file cannot be read: ", 0), 0u) << Caption("lblBody");
    // Without any content the tool still has its place in the lesson, and the learner can go on to
    // the next one.
    ClickLesson(frmLesson::kNextTool);
    EXPECT_EQ(Caption("lblTool"), "Tool 2 of 4: Read");
}

// The phrases met in Listen and the sentences of the quiz become items to review; the quiz's first answers,
// and the time they took, rate the items they ask about.
TEST_F(TeachingToolsTest, ThePhrasesMetAreItemsToReviewThatTheQuizsAnswersSchedule) {
    StartLesson();
    // Shows the second phrase, so that both phrases count as met; a phrase never shown is not put
    // to the test here.
    ClickTool("NextPhrase");
    // The first click leads to Read and the second to the quiz. The 5 seconds are added after
    // that, so they count for the question on show.
    ClickLesson(frmLesson::kNextTool);
    ClickLesson(frmLesson::kNextTool);
    m_now += 5s;
    ClickAnswer(PlaceOf("hello"));
    ClickTool(QuizTool::kNextQuestion);
    for (const char* word : {"Ana", "Me", "llamo"})
        ClickAnswer(PlaceOf(word));

    // Read while the lesson is still open and before the last question is left, so each answer has
    // to be on file as soon as it is given.
    const ReviewDeck deck = ReviewDeck::Read(Students() / "Anna" / ReviewDeck::kFileName);
    ASSERT_EQ(deck.Items().size(), 3u);
    // The question asks for "hola" in small letters, and its answer is credited to the phrase met
    // as Hola.
    const ReviewItem& hola = *deck.Find("Hola");
    EXPECT_EQ(hola.Meaning, "Hello");
    EXPECT_EQ(hola.LessonId, "2.1.1.1");
    EXPECT_EQ(hola.Answers, 1);
    // Due days are whole days after 46388. A good first answer gives three days; a wrong one, or a
    // phrase only met, gives one.
    EXPECT_EQ(hola.Due, 46388 + 3) << "right in 5 s: good";
    EXPECT_EQ(deck.Find("Adiós")->Answers, 0) << "met, not asked";
    EXPECT_EQ(deck.Find("Adiós")->Due, 46388 + 1);
    const ReviewItem& sentence = *deck.Find("Me llamo Ana");
    EXPECT_EQ(sentence.Meaning, "My name is Ana");
    EXPECT_EQ(sentence.Answers, 1);
    EXPECT_EQ(sentence.Due, 46388 + 1) << "wrong: again";
}

TEST_F(TeachingToolsTest, AChoiceAnsweredSlowlyIsHard) {
    StartLesson("2.1.1.1.1");
    ClickLesson(frmLesson::kNextTool);
    ClickLesson(frmLesson::kNextTool);
    // The same right answer as in the test before, but after 20 seconds where 5 counted as good.
    m_now += 20s;
    ClickAnswer(PlaceOf("hello"));

    const ReviewDeck deck = ReviewDeck::Read(Students() / "Anna" / ReviewDeck::kFileName);
    const ReviewItem& hola = *deck.Find("Hola");
    // Compares with what the scheduler gives for a first answer rated hard, so the test holds if
    // the scheduler's own numbers change.
    EXPECT_EQ(hola.Memory->Stability, ReviewScheduler().First(Rating::Hard).Stability);
}

} // namespace
} // namespace components::test
