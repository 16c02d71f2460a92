/*
 * Drives a resource manager with messages, clock steps, clicks and key presses, and checks the
 * texts its windows show and the calls its listener records. A request opens the window of an
 * alias or hands it a further value; keys and clicks then go to the fake surfaces and buttons
 * behind that window. Course files are written and the manager is attached before the first
 * request, because the windows take their texts from that folder and the outcome is read from the
 * listener. The progress report tests also build a menu list, set times and scores on its tools
 * and hand the list over as an object.
 */
#include "FakeCourseMgrListen.h"
#include "components/resourcemgr/CResourceMgr.h"
#include "components/resourcemgr/ProgressChart.h"
#include "core/CodePage.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/MenuList.h"
#include "platform/fake/FakePlatform.h"
#include "platform/system/FileContent.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace components::test {
namespace {

using core::Variant;

// Google Test builds a new fixture for every test, so course files and recorded calls do not carry
// over from one test to the next.
class ResourceMgrTest : public ::testing::Test {
protected:
    // Runs once the members declared below are built. A test that needs other course files adds or
    // overwrites them before it opens the window. The name given to Attach comes back in the
    // listener's calls, as in Finished(RESMGR).
    ResourceMgrTest() {
        m_frame->Show();
        m_folder.Write("course/texts/help.txt", "How the course works.");
        m_folder.Write("course/texts/other.txt", "Another help text.");
        m_folder.Write("course/dictionary.txt", "hola = hello\n");
        m_resources.Attach(m_listener, "RESMGR");
    }

    // The request number 2 opens the window with msg as its first value, while the 1 in Send hands
    // a value to a window afterwards. For an alias the course lacks, 2 leads to an ErrorNotify and
    // 1 to no call at all.
    void Open(const std::string& alias, const Variant& msg) { m_resources.ResourceRequest(alias, 2, msg); }
    void Send(const std::string& alias, const Variant& msg) { m_resources.ResourceRequest(alias, 1, msg); }
    // The alias must have a window, since the result of FindWindow is used directly.
    std::string TextOf(std::string_view alias) const { return m_resources.FindWindow(alias)->Text(); }
    // The cast gives access to FireClick. Being a cast to a reference, it throws std::bad_cast if
    // the button is of another type, so the test fails there instead of going on.
    platform::fake::FakePictureButton& CloseButtonOf(std::string_view alias) const {
        return dynamic_cast<platform::fake::FakePictureButton&>(m_resources.FindWindow(alias)->CloseButton());
    }

    // Keeps the order of the calls and drops the others, so a test can check how often the manager
    // finished whatever else the listener recorded.
    std::vector<std::string> FinishedCalls() const {
        std::vector<std::string> finished;
        for (const std::string& call : m_listener.Calls()) {
            if (call.starts_with("Finished"))
                finished.push_back(call);
        }
        return finished;
    }

    // The order of these members matters: the frame comes from m_ui, the listener takes the
    // frame's pointer and the manager takes the platform and the folder's path. They are destroyed
    // in reverse, so the manager goes before everything it was given.
    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    FakeCourseMgrListen m_listener{m_frame.get()};
    CResourceMgr m_resources{m_ui, m_folder.Path() / "course"};
};

TEST_F(ResourceMgrTest, TheMenusProgressBarFollowsTheFractionsAndClosesWhenFull) {
    Open("ProgressBar", Variant::Text("Loading Main Menu"));
    Send("ProgressBar", Variant::Integer32(platform::RGB(187, 188, 8)));
    // This test never advances the clock, so the percentages checked below come from the Single
    // values: 0.2f reads as 20 % and 0.5f as 50 %.
    Send("ProgressBar", Variant::Integer16(50));
    Send("ProgressBar", Variant::Empty());
    Send("ProgressBar", Variant::Single(0.2f));

    // The window object outlives its closing: the reference taken here is asked IsOpen again after
    // 1.0f has closed the bar.
    const ProgressBarWindow& bar = *m_resources.ProgressBar();
    EXPECT_TRUE(bar.IsOpen());
    EXPECT_EQ(bar.Caption(), "Loading Main Menu");
    EXPECT_TRUE(bar.BarText().ends_with(" 20 %")) << bar.BarText();

    Send("ProgressBar", Variant::Single(0.5f));
    EXPECT_TRUE(bar.BarText().ends_with(" 50 %")) << bar.BarText();
    EXPECT_TRUE(FinishedCalls().empty());

    Send("ProgressBar", Variant::Single(1.0f));
    EXPECT_FALSE(bar.IsOpen());
    EXPECT_EQ(FinishedCalls(), std::vector<std::string>{"Finished(RESMGR)"});
}

TEST_F(ResourceMgrTest, ALessonsProgressBarRunsByItselfForTheTimeGiven) {
    // Opened in lower case and addressed as ProgressBar from then on, which works because the
    // alias is matched without regard to case.
    Open("progressbar", Variant::Text("Loading Lesson"));
    // The running time, counted in the same unit as AdvanceTime. No fraction is sent: at 450 the
    // bar stands at 450 / 500 = 90 %, and the next 50 fill it, close it and finish.
    Send("ProgressBar", Variant::Integer16(500));
    Send("ProgressBar", Variant::Empty());

    m_ui.AdvanceTime(450);
    EXPECT_TRUE(m_resources.ProgressBar()->IsOpen());
    EXPECT_TRUE(m_resources.ProgressBar()->BarText().ends_with(" 90 %"));
    EXPECT_TRUE(FinishedCalls().empty());

    m_ui.AdvanceTime(50);
    EXPECT_FALSE(m_resources.ProgressBar()->IsOpen());
    EXPECT_EQ(FinishedCalls(), std::vector<std::string>{"Finished(RESMGR)"});
}

TEST_F(ResourceMgrTest, HelpShowsTheConfiguredTextAndTakesANewValue) {
    Open("Help", Variant::Text("help.txt"));

    EXPECT_TRUE(m_resources.FindWindow("Help")->IsOpen());
    EXPECT_EQ(TextOf("Help"), "How the course works.");

    Send("HELP", Variant::Text("other.txt"));
    EXPECT_EQ(TextOf("Help"), "Another help text.");
}

TEST_F(ResourceMgrTest, ACourseTextIsDecodedFromTheSystemCodePage) {
    const EnvironmentVariable systemCodePage("COURSEHOST_ACP", "1252");
    // The byte E9 is é in code page 1252, whereas the window's text is expected in UTF-8, where é
    // takes two bytes. The space after the escape also ends it, as a hex escape takes in every hex
    // digit that follows.
    m_folder.Write("course/texts/culture.txt", "Caf\xE9 au lait");

    Open("Culture Tips", Variant::Text("culture.txt"));

    EXPECT_EQ(TextOf("Culture Tips"), "Caf\u00E9 au lait");
}

TEST_F(ResourceMgrTest, AConfiguredNameOutsideTheTextsFolderIsNotRead) {
    // This file does exist one level above the texts folder, so following "../secret.txt" would
    // show its content and fail the comparison below.
    m_folder.Write("course/secret.txt", "not for the learner");

    // An absolute path is among the names because joining one to a folder with std::filesystem
    // drops the folder. Each round opens the same alias again, and the message must repeat the
    // name just given.
    for (const char* name : {"../secret.txt", "/etc/hostname", "..", "sub/help.txt"}) {
        Open("Culture Tips", Variant::Text(name));
        EXPECT_EQ(TextOf("Culture Tips"), std::string("The text \"") + name + "\" cannot be shown.");
    }
}

TEST_F(ResourceMgrTest, TheDictionaryIsSearchedAsTheLearnerTypesAndSaysTheMarkedWord) {
    // Replaces the one-word dictionary of the fixture before the window opens. It is encoded in
    // the system code page because the course's texts are decoded from it; raw UTF-8 could garble
    // the accented words.
    m_folder.Write(
        "course/dictionary.txt",
        core::EncodeCodePage("hola = hello\nadiós = goodbye\nniño = boy\n", core::SystemCodePage()));
    // The sound's name is the word without its accent: adiós is looked up as word-adios.wav.
    m_folder.Write("course/sounds/word-adios.wav", "RIFF");
    Open("Dictionary", Variant::Missing());
    EXPECT_NE(TextOf("Dictionary").find("adiós  \u2013  goodbye"), std::string::npos) << TextOf("Dictionary");

    platform::fake::FakeSurface& window = m_ui.FindSurface("frmDictionary");
    // "Nin" has to find niño, so neither capitals nor the tilde count in the search.
    for (const char* typed : {"N", "i", "n"})
        window.FireKeyPress(typed);
    // Calling rfind with position 0 and comparing with 0 tests that the text starts with this
    // string. The triangle stands before the marked word.
    EXPECT_EQ(TextOf("Dictionary").rfind("Search: Nin_\n\n\u25B6 niño  \u2013  boy\n", 0), 0u)
        << TextOf("Dictionary");
    // Key 0x08 takes off the last letter, so "Nin" becomes "Ni" and the next key makes it "Nio".
    // That is in none of the entries: niño is compared as nino, and adiós holds only "dio".
    EXPECT_EQ(window.FireKeyDown(0x08, 0), 0);
    window.FireKeyPress("o");
    EXPECT_NE(TextOf("Dictionary").find("No word holds \"Nio\""), std::string::npos);

    // Three steps back empty the search, so the whole list is there again. The two keys after that
    // must end on adiós, the second line of the file, and play its sound.
    for (int i = 0; i < 3; ++i)
        window.FireKeyDown(0x08, 0);
    window.FireKeyDown(0x28, 0);
    window.FireKeyDown(0x0D, 0);
    EXPECT_EQ(std::filesystem::path(m_ui.FindVideoControl("ctlWordSound").OpenPath()),
              m_folder.Path() / "course/sounds/word-adios.wav")
        << TextOf("Dictionary");
}

TEST_F(ResourceMgrTest, TheNotebookIsWrittenInItsWindowAndIsThereAgainAfterARestart) {
    const std::filesystem::path notebook = m_folder.Path() / "students" / "Anna" / "Notebook";
    // Only the folder is made: the notebook file does not exist until the window writes it.
    std::filesystem::create_directories(notebook.parent_path());
    Open("Notes", Variant::Text(notebook.string()));
    platform::fake::FakeSurface& window = m_ui.FindSurface("frmNotes");
    for (const char* typed : {"H", "o", "l", "a"})
        window.FireKeyPress(typed);
    window.FireKeyDown(0x0D, 0);
    window.FireKeyPress("\u00F1");
    window.FireKeyPress("x");
    window.FireKeyDown(0x08, 0);
    // The file is read while the window is still open, so the text must have been saved without
    // any closing step. Key 0x0D became the line break, and the x was removed again by 0x08.
    EXPECT_EQ(platform::system::ReadFileContent(notebook), "Hola\n\u00F1") << "kept as it is typed";

    // A new resource manager, as after the course is started again.
    FakeCourseMgrListen listener{m_frame.get()};
    CResourceMgr again{m_ui, m_folder.Path() / "course"};
    again.Attach(listener, "RESMGR");
    // The first manager lets go of its windows before the second opens the same notebook on the
    // shared platform.
    m_resources.CloseAll();
    again.ResourceRequest("Notes", 2, Variant::Text(notebook.string()));

    // The underscore after the last letter belongs to the window's display and is not in the file
    // checked above.
    EXPECT_EQ(again.FindWindow("Notes")->Text().rfind("Hola\n\u00F1_", 0), 0u)
        << again.FindWindow("Notes")->Text();
}

TEST_F(ResourceMgrTest, TheProgressReportSitsAtTheOriginAndListsTheLessonsWorkedIn) {
    host::MenuList list;
    host::CourseListBuilder builder(list, [](std::string_view) {});
    // An entry with two numbers becomes a unit of the report, one with four a lesson, and one with
    // six a tool, which Find reaches by its first five numbers.
    ASSERT_TRUE(builder.BuildMenuList(Variant::Array(
        1, {Variant::Text("2.1 = Greetings | 65536"), Variant::Text("2.1.1.1 = Saying hello | 65537"),
            Variant::Text("2.1.1.1.1.1 = Listen | 65537 | 1 | Listening"),
            Variant::Text("2.1.1.2 = Introductions | 65538"),
            Variant::Text("2.1.1.2.1.1 = Words | 65538 | 1 | Vocabulary")})));
    list.Find("2.1.1.1.1")->SetMember("TotalSeconds", Variant::Double(95));

    Open("ProgressReport", Variant::Text("/students/Anna/Progress.dat"));
    Send("ProgressReport", Variant::Array(1, {Variant::Single(1200), Variant::Single(900)}));
    // The list is moved into the shared object, so times have to be set before this line.
    Send("ProgressReport", Variant::FromObject(std::make_shared<host::MenuList>(std::move(list))));

    const platform::Surface& window = m_resources.FindWindow("ProgressReport")->Window();
    // The origin sent above plus a fixed offset: 1200 + 90 * 15 = 2550 from the left and, below,
    // 900 + 174 * 15 = 3510 from the top.
    EXPECT_EQ(window.Left(), 1200 + (30 + 6 * 10) * 15);
    EXPECT_EQ(window.Top(), 900 + (150 + 6 * 4) * 15);
    // Introductions counts among the two lessons but gets no line, since no time was spent in it.
    // The only unit with time has the longest bar, 20 blocks.
    EXPECT_EQ(TextOf("ProgressReport"),
              "Lessons entered: 1 of 2. Time spent: 1 min 35 s.\n"
              "Reviews due in the next 14 days: none.\n\n"
              "Time per unit\n"
              "    Unit 1  \u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588"
              "\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588 1 min 35 s\n\n"
              "Unit 1: Greetings (0 of 2 mastered, 0 practised)\n"
              "    Lesson 1: Saying hello, 1 min 35 s, entered, completed\n");
}

TEST_F(ResourceMgrTest, TheProgressReportCountsATimeThatIsNoCountOfSecondsAsNoneAndSaysSo) {
    // One value too large for any integer type, one that compares false with every number, and one
    // below zero. NaN slips through a check that merely asks whether a value is too small or too
    // large.
    for (const double corrupt : {1e300, std::numeric_limits<double>::quiet_NaN(), -1e9}) {
        host::MenuList list;
        host::CourseListBuilder builder(list, [](std::string_view) {});
        ASSERT_TRUE(builder.BuildMenuList(Variant::Array(
            1, {Variant::Text("2.1 = Greetings | 65536"), Variant::Text("2.1.1.1 = Saying hello | 65537"),
                Variant::Text("2.1.1.1.1.1 = Listen | 65537 | 1 | Listening"),
                Variant::Text("2.1.1.2 = Introductions | 65538"),
                Variant::Text("2.1.1.2.1.1 = Words | 65538 | 1 | Vocabulary")})));
        list.Find("2.1.1.1.1")->SetMember("TotalSeconds", Variant::Double(corrupt));
        // A good time in the second lesson shows that the bad one adds nothing: the total stays at
        // 95 s, 1 min 35 s. The first lesson keeps its line all the same.
        list.Find("2.1.1.2.1")->SetMember("TotalSeconds", Variant::Double(95));

        Open("ProgressReport", Variant::Text("/students/Anna/Progress.dat"));
        Send("ProgressReport", Variant::FromObject(std::make_shared<host::MenuList>(std::move(list))));

        const std::string report = TextOf("ProgressReport");
        EXPECT_NE(report.find(". Time spent: 1 min 35 s.\n"), std::string::npos) << report;
        EXPECT_NE(report.find("    Lesson 1: Saying hello, time unreadable, counted as 0 min 0 s"),
                  std::string::npos)
            << report;
    }
}

TEST_F(ResourceMgrTest, CloseAllHidesEveryWindowAndFinishesOnce) {
    Open("Help", Variant::Text("help.txt"));
    Open("Dictionary", Variant::Missing());
    Open("ProgressBar", Variant::Text("Loading Lesson"));

    m_resources.CloseAll();

    EXPECT_FALSE(m_resources.AnyOpen());
    EXPECT_EQ(FinishedCalls(), std::vector<std::string>{"Finished(RESMGR)"});
    // Finishing is tied to windows actually closing, so a further CloseAll must not report it
    // again.
    m_resources.CloseAll();
    EXPECT_EQ(FinishedCalls().size(), 1u) << "nothing was open the second time";
}

TEST_F(ResourceMgrTest, ClosingTheLastOpenWindowFinishes) {
    Open("Help", Variant::Text("help.txt"));
    Open("Dictionary", Variant::Missing());

    CloseButtonOf("Help").FireClick(ResourceWindow::kClose);
    // The dictionary is still open, so closing the help window alone must not finish.
    EXPECT_TRUE(FinishedCalls().empty());
    EXPECT_FALSE(m_resources.FindWindow("Help")->IsOpen());

    CloseButtonOf("Dictionary").FireClick(ResourceWindow::kClose);
    EXPECT_EQ(FinishedCalls(), std::vector<std::string>{"Finished(RESMGR)"});
}

TEST_F(ResourceMgrTest, AResourceTheCourseLacksIsReportedWhenOpened) {
    // A value for an unknown alias leaves no trace; the error comes with the attempt to open it.
    Send("Glossary", Variant::Text("ignored"));
    EXPECT_TRUE(m_listener.Calls().empty());

    Open("Glossary", Variant::Missing());

    EXPECT_EQ(m_listener.Calls(),
              std::vector<std::string>{
                  "ErrorNotify(RESMGR, 5, There is no resource \"Glossary\" in this course.)"});
}

} // namespace
} // namespace components::test

namespace components::test {
namespace {

TEST_F(ResourceMgrTest, TheProgressReportGivesMarksAndBestQuizScoresAndChartsTheTimePerUnit) {
    host::MenuList list;
    host::CourseListBuilder builder(list, [](std::string_view) {});
    ASSERT_TRUE(builder.BuildMenuList(Variant::Array(
        1, {Variant::Text("2.1 = Greetings | 65536"), Variant::Text("2.1.1.1 = Saying hello | 65537"),
            Variant::Text("2.1.1.1.1.1 = Listen | 65537 | 1 | Listen"),
            Variant::Text("2.1.1.1.2.1 = Quiz | 65537 | 2 | Quiz"), Variant::Text("2.2 = Travel | 131072"),
            Variant::Text("2.2.1.1 = At the station | 131073"),
            Variant::Text("2.2.1.1.1.1 = Listen | 131073 | 1 | Listen"),
            Variant::Text("2.3 = Food | 196608")})));
    // The two tools of the lesson add up: 600 + 10 = 610 s, 10 min 10 s. With the 300 s of unit 2
    // the total is 910 s, 15 min 10 s.
    list.Find("2.1.1.1.1")->SetMember("TotalSeconds", Variant::Double(600));
    list.Find("2.1.1.1.2")->SetMember("TotalSeconds", Variant::Double(10));
    const std::array<Variant, 3> best{Variant::Integer16(1), Variant::Integer16(67), Variant::Double(46000)};
    list.Find("2.1.1.1.2")->CallMember("ScoreSet", best);
    // The later score is lower, so a report that took the last score would show 33 % where 67 % is
    // expected.
    const std::array<Variant, 3> last{Variant::Integer16(2), Variant::Integer16(33), Variant::Double(46001)};
    list.Find("2.1.1.1.2")->CallMember("ScoreSet", last);
    list.Find("2.2.1.1.1")->SetMember("TotalSeconds", Variant::Double(300));

    Open("ProgressReport", Variant::Text("/students/Anna/Progress.dat"));
    Send("ProgressReport", Variant::FromObject(std::make_shared<host::MenuList>(std::move(list))));

    // Kept as a string because the block takes several bytes in UTF-8. Cutting the bar at a
    // multiple of its size keeps the cut between two characters.
    const std::string block = "\u2588";
    std::string full;
    for (int i = 0; i < ProgressChart::kLongestBar; ++i)
        full += block;
    // Unit 2 holds 300 s of the longest 610 s: its bar is 9.8 blocks, rounded to 10.
    const std::string half = full.substr(0, 10 * block.size());
    // Unit 3 has no lessons and no time, so its bar is empty and its counts read 0 of 0. The
    // lesson with a quiz is practised at 67 %, while the one without a quiz is called completed.
    EXPECT_EQ(TextOf("ProgressReport"),
              "Lessons entered: 2 of 2. Time spent: 15 min 10 s.\n"
              "Reviews due in the next 14 days: none.\n\n"
              "Time per unit\n"
              "    Unit 1  " +
                  full +
                  " 10 min 10 s\n"
                  "    Unit 2  " +
                  half +
                  " 5 min 0 s\n"
                  "    Unit 3   0 min 0 s\n\n"
                  "Unit 1: Greetings (0 of 1 mastered, 1 practised)\n"
                  "    Lesson 1: Saying hello, 10 min 10 s, entered, quiz best 67 %, practised\n"
                  "Unit 2: Travel (0 of 1 mastered, 0 practised)\n"
                  "    Lesson 1: At the station, 5 min 0 s, entered, completed\n"
                  "Unit 3: Food (0 of 0 mastered, 0 practised)\n");
}

} // namespace
} // namespace components::test
