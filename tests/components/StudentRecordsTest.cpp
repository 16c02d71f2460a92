/*
 * Exercises CStudentRecords and its choice window on a fake platform, with a temporary folder
 * standing for the course and the students' folders. SelectStudent does not return while its
 * window waits, so a test posts the learner's clicks and keys first and calls SelectStudent
 * afterwards; the posted work then runs during the wait, in the order it was posted. What a label
 * or button shows is copied into locals of the test inside that posted work, because the window is
 * gone once SelectStudent returns. The fake listener supplies the main window and records the
 * calls made to it, which is where errors that are reported and not thrown are looked for.
 */
#include "FakeCourseMgrListen.h"
#include "components/studentrec/CStudentRecords.h"
#include "components/studentrec/frmChooseStudent.h"
#include "core/Error.h"
#include "core/Text.h"
#include "platform/fake/FakePictureButton.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace components::test {
namespace {

// Each test gets a new object of this class, and so its own folder, platform and records; nothing
// chosen or written in one test reaches another.
class StudentRecordsTest : public ::testing::Test {
protected:
    StudentRecordsTest() {
        m_frame->Show();
        // The name given here comes back as the first argument of ErrorNotify, which the test
        // about links relies on.
        m_records.Attach(m_listener, "STUDENT");
    }

    // Only builds the path. The students folder itself comes into being with the first
    // MakeStudentFolder, through create_directories, or when a test creates it.
    std::filesystem::path Students() const { return m_folder.Path() / "students"; }
    void MakeStudentFolder(const std::string& name) const {
        std::filesystem::create_directories(Students() / name);
    }
    // Must name the same file that m_records is given below. Call it before the list is to be
    // read, that is, before OfferedStudents or SelectStudent.
    void WriteStudentList(std::string_view text) const { m_folder.Write("course/students.txt", text); }

    // The learner's click, delivered while SelectStudent waits; look sees the window before the click.
    void ClickLater(
        std::string button, std::function<void()> look = [] {}) {
        // The button and look are captured by value because ClickLater has returned by the time
        // this runs. Whatever look itself captures by reference has to live until SelectStudent
        // returns.
        m_ui.Post([this, button, look] {
            look();
            m_ui.FindPictureButton("roseStudents").FireClick(button);
        });
    }

    // The order of these members matters: the records are built from paths in the folder and from
    // the platform, and the listener from the frame. Destruction runs the other way, so the
    // records go first and the folder they write to goes last.
    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    FakeCourseMgrListen m_listener{m_frame.get()};
    CStudentRecords m_records{m_ui, StudentFolders(Students()), m_folder.Path() / "course" / "students.txt",
                              m_folder.Path() / "course" / "components"};
};

// Ben has a folder and is listed too, yet is offered once. The dot folder, the comment line, the
// empty line and the name that climbs out of the folder are all left out.
TEST_F(StudentRecordsTest, OffersTheStudentsWithFoldersAndThoseListedEachOnceSorted) {
    MakeStudentFolder("Ben");
    MakeStudentFolder("Zoe");
    MakeStudentFolder(".hidden");
    // The lines end in CR LF, so a carriage return left on a name would make the listed Ben differ
    // from the folder Ben and offer him twice.
    WriteStudentList("# names\r\nAnna\r\nBen\r\n../escape\r\n\r\n");

    EXPECT_EQ(m_records.OfferedStudents(), (std::vector<std::string>{"Anna", "Ben", "Zoe"}));
}

// Byte E9 is the letter é in code page 1252 but is not valid UTF-8 by itself. The expected name
// holds the same letter in the program's own encoding, so the test fails if the bytes are passed
// through unchanged.
TEST_F(StudentRecordsTest, TheStudentListIsDecodedFromTheSystemCodePage) {
    const EnvironmentVariable systemCodePage("COURSEHOST_ACP", "1252");
    WriteStudentList("Jos\xE9\r\n");

    EXPECT_EQ(m_records.OfferedStudents(), std::vector<std::string>{"Jos\u00E9"});
}

// The learner's typing, delivered while SelectStudent waits: each text typed, then Enter.
void TypeLater(platform::fake::FakePlatform& ui, std::vector<std::string> names) {
    // The names are copied into the posted work, while the platform is captured by reference and
    // must outlive it.
    ui.Post([&ui, names] {
        platform::fake::FakeSurface& window = ui.FindSurface("frmChooseStudent");
        for (const std::string& name : names) {
            // Backspace more often than any name here is long, so that a refused name typed
            // earlier does not run into the next one.
            for (int i = 0; i < 70; ++i)
                window.FireKeyDown(0x08, 0);
            // Sent one byte at a time. In UTF-8 the í of María is two bytes and arrives as two key
            // presses, which the window must join again to get the name right.
            for (const char c : name)
                window.FireKeyPress(std::string(1, c));
            window.FireKeyDown(0x0D, 0);
        }
    });
}

// With neither a folder nor a list there is nobody to offer, so SelectStudent goes straight to
// asking for a name, without a click on the button for a new learner.
TEST_F(StudentRecordsTest, WithNoLearnerTheFirstStartAsksForANameAndAddsThatLearner) {
    std::string hint;
    // Posted ahead of the typing, so this reads the hint as it stands when the window opens.
    m_ui.Post([&] { hint = m_ui.FindLabel("lblHint").Caption(); });
    TypeLater(m_ui, {"Mar\u00EDa"});

    EXPECT_TRUE(m_records.SelectStudent(true));

    EXPECT_EQ(hint, "Welcome! Type your name, then press Enter.");
    EXPECT_EQ(m_records.CurrentStudent(), "Mar\u00EDa");
    EXPECT_TRUE(std::filesystem::is_directory(Students() / "Mar\u00EDa"));
    EXPECT_EQ(m_records.OfferedStudents(), std::vector<std::string>{"Mar\u00EDa"});
}

// Calls AddLearner directly, without a window. It returns the text of the problem, or nullopt when
// the learner was added.
TEST_F(StudentRecordsTest, ANewLearnersNameIsCheckedBeforeTheLearnerIsAdded) {
    // One learner known by a folder and one known only from the list, since both kinds of name
    // must count as taken.
    MakeStudentFolder("Ben");
    WriteStudentList("Anna\n");
    struct Typed {
        std::string Name;
        std::string Problem;
    };
    // The name typed as ben clashes with the folder Ben, so case is ignored, and the message
    // repeats the spelling that was typed.
    const std::vector<Typed> refused = {
        {"   ", "Type a name first."},
        {"ben", "There is already a learner called ben. Type another name."},
        {"Anna", "There is already a learner called Anna. Type another name."},
        {"../Zoe", "\"../Zoe\" cannot be a learner's name: it may not hold any of / \\ < > : \" | ? *."},
        {".hidden", "\".hidden\" cannot be a learner's name: it may not start with a dot."},
        {"NUL", "\"NUL\" cannot be a learner's name: Windows keeps that name for a device."},
    };
    for (const Typed& typed : refused)
        EXPECT_EQ(m_records.AddLearner(typed.Name), typed.Problem) << typed.Name;
    EXPECT_EQ(m_records.OfferedStudents(), (std::vector<std::string>{"Anna", "Ben"})) << "nobody was added";

    // Spaces around a name are dropped before it is used: the folder made is Zoe, without them.
    EXPECT_EQ(m_records.AddLearner(" Zoe "), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(Students() / "Zoe"));
}

TEST_F(StudentRecordsTest, AFolderAnotherSeatHasJustMadeRefusesTheName) {
    // Made after the list was read, as by another seat a moment earlier.
    std::filesystem::create_directories(Students());
    // Runs once SelectStudent is already waiting, so the folder appears after the window has read
    // who exists and before the name is typed. Only a check made at the moment of adding can
    // notice it.
    m_ui.Post([&] { MakeStudentFolder("Zoe"); });
    // Both flags start as false, so the test also fails if the posted work is never run.
    bool refusedOnScreen = false;
    bool zoeOffered = false;
    m_ui.Post([&] {
        platform::fake::FakeSurface& window = m_ui.FindSurface("frmChooseStudent");
        for (const char c : std::string("Zoe"))
            window.FireKeyPress(std::string(1, c));
        window.FireKeyDown(0x0D, 0);
        refusedOnScreen = m_ui.FindLabel("lblHint").Caption() ==
                          "There is already a learner called Zoe. Type another name.";
        // Read anew on the refusal: Zoe can be chosen from the list now.
        zoeOffered = m_ui.FindLabel("lblStudent1").Caption() == "Zoe";
    });
    // Posted last, so it types into the window after the refusal. It clears the field first and
    // then gives a name that is free, which ends the wait.
    TypeLater(m_ui, {"Zoey"});

    EXPECT_TRUE(m_records.SelectStudent(true));

    EXPECT_TRUE(refusedOnScreen);
    EXPECT_TRUE(zoeOffered);
    EXPECT_EQ(m_records.CurrentStudent(), "Zoey");
}

// The list offers Anna, so the window opens on the choice and the name can be typed only after the
// click that asks for a new learner.
TEST_F(StudentRecordsTest, NewLearnerInTheChoiceAddsOneBesideThoseOffered) {
    WriteStudentList("Anna\n");
    // This has to be posted before the typing; the other way round, the letters of Ben would go to
    // the search in the list of names.
    ClickLater(frmChooseStudent::kAddLearner);
    TypeLater(m_ui, {"Ben"});

    EXPECT_TRUE(m_records.SelectStudent(false));

    EXPECT_EQ(m_records.CurrentStudent(), "Ben");
    EXPECT_EQ(m_records.OfferedStudents(), (std::vector<std::string>{"Anna", "Ben"}));
}

// Ben is only on the list at first, so the folder found at the end was made by choosing him.
TEST_F(StudentRecordsTest, TheClickedStudentBecomesCurrentAndGetsAFolder) {
    WriteStudentList("Anna\nBen\n");
    std::vector<std::string> shown;
    // ButtonName counts from 0 and the labels from 1: ButtonName(1) belongs to lblStudent2, which
    // shows Ben.
    ClickLater(frmChooseStudent::ButtonName(1), [&] {
        EXPECT_TRUE(m_ui.FindSurface("frmChooseStudent").Visible());
        shown = {m_ui.FindLabel("lblStudent1").Caption(), m_ui.FindLabel("lblStudent2").Caption()};
    });

    EXPECT_TRUE(m_records.SelectStudent(true));

    EXPECT_EQ(shown, (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_EQ(m_records.CurrentStudent(), "Ben");
    EXPECT_TRUE(std::filesystem::is_directory(Students() / "Ben"));
    EXPECT_THROW(m_ui.FindSurface("frmChooseStudent"), std::out_of_range) << "the window is gone";
}

// Other systems' fonts are wider: the hint wraps in the window rather than running out of it.
TEST_F(StudentRecordsTest, TheHintWrapsWithinTheWindow) {
    WriteStudentList("Anna\n");
    bool wraps = false;
    int right = 0;
    // The label's right edge is worked out here as Left plus Width, while the label still exists.
    ClickLater(frmChooseStudent::ButtonName(0), [&] {
        const platform::fake::FakeLabel& hint = m_ui.FindLabel("lblHint");
        wraps = hint.WordWrap();
        right = hint.Left() + hint.Width();
    });

    EXPECT_TRUE(m_records.SelectStudent(true));

    EXPECT_TRUE(wraps);
    EXPECT_LE(right, 600);
}

TEST_F(StudentRecordsTest, TheChoiceSitsWhereTheMenuSits) {
    WriteStudentList("Anna\n");
    // The client size has to be set before SelectStudent opens the window, as the expected 1200
    // and 900 depend on these two numbers.
    m_listener.ClientWidthTwips = 12000;
    m_listener.ClientHeightTwips = 9000;
    float left = 0;
    float top = 0;
    ClickLater(frmChooseStudent::ButtonName(0), [&] {
        left = m_ui.FindSurface("frmChooseStudent").Left();
        top = m_ui.FindSurface("frmChooseStudent").Top();
    });

    // Stops here on failure, since left and top would then say nothing about a window that was
    // used.
    ASSERT_TRUE(m_records.SelectStudent(true));

    EXPECT_EQ(left, 1200);
    EXPECT_EQ(top, 900);
    EXPECT_EQ(m_records.CurrentStudent(), "Anna");
}

// The first round leaves Anna as the current student, so the second is a real change of learner.
// Choosing her by the first button ends the wait in both rounds, with or without a Cancel button.
TEST_F(StudentRecordsTest, OnlyAChangeOfLearnerOffersCancel) {
    WriteStudentList("Anna\n");
    for (const bool atStartUp : {true, false}) {
        bool cancelOffered = false;
        ClickLater(frmChooseStudent::ButtonName(0), [&] {
            // FindButton gives a null pointer for a button that was not put in the set, and that
            // is how a missing Cancel shows.
            cancelOffered =
                m_ui.FindPictureButton("roseStudents").FindButton(frmChooseStudent::kCancel) != nullptr;
        });

        ASSERT_TRUE(m_records.SelectStudent(atStartUp));

        EXPECT_EQ(cancelOffered, !atStartUp);
    }
}

TEST_F(StudentRecordsTest, CancelOnAChangeOfLearnerKeepsTheStudent) {
    // Sets the student without opening the window, so there is somebody to keep when the choice is
    // cancelled.
    m_records.SetCurrentStudent("Anna");
    ClickLater(frmChooseStudent::kCancel);

    EXPECT_FALSE(m_records.SelectStudent(false));

    EXPECT_EQ(m_records.CurrentStudent(), "Anna");
}

// The mark starts on the first name and goes round at both ends. Down and Right move it forward,
// from Anna to Ben to Cleo; Up from Anna goes round to Cleo; Shift+Tab does the same, and Left
// then steps back to Ben. Return and Space choose the marked name.
TEST_F(StudentRecordsTest, TheKeyboardMarksAndChoosesAStudent) {
    struct Key {
        int Code;
        int Shift;
    };
    // A name that is not marked is drawn in white. The test asks only that the marked one differs,
    // so the colour of the mark can change freely.
    const platform::Colour white = platform::RGB(255, 255, 255);
    const struct {
        std::vector<Key> Keys;
        std::string Chosen;
    } cases[] = {
        {{{platform::kKeyReturn, 0}}, "Anna"},
        {{{platform::kKeyDown, 0}, {platform::kKeyRight, 0}, {platform::kKeyReturn, 0}}, "Cleo"},
        {{{platform::kKeyTab, 0}, {platform::kKeySpace, 0}}, "Ben"},
        {{{platform::kKeyUp, 0}, {platform::kKeyReturn, 0}}, "Cleo"},
        {{{platform::kKeyTab, platform::kShift}, {platform::kKeyLeft, 0}, {platform::kKeyReturn, 0}}, "Ben"},
    };
    WriteStudentList("Anna\nBen\nCleo\n");
    for (const auto& [keys, chosen] : cases) {
        std::vector<int> passedOn;
        std::vector<platform::Colour> colours;
        // The colours are read after the key that chooses, but still inside the posted work, where
        // the labels exist and the mark rests on the chosen name.
        m_ui.Post([&] {
            auto& window = m_ui.FindSurface("frmChooseStudent");
            // FireKeyDown returns the key code the window leaves over; 0 means that the window
            // used the key and passed nothing on.
            for (const Key& key : keys)
                passedOn.push_back(window.FireKeyDown(key.Code, key.Shift));
            for (const char* label : {"lblStudent1", "lblStudent2", "lblStudent3"})
                colours.push_back(m_ui.FindLabel(label).ForeColor());
        });

        ASSERT_TRUE(m_records.SelectStudent(true)) << chosen;

        EXPECT_EQ(m_records.CurrentStudent(), chosen);
        EXPECT_EQ(passedOn, std::vector<int>(keys.size(), 0)) << "the window takes the keys it answers";
        const std::vector<std::string> names{"Anna", "Ben", "Cleo"};
        for (size_t index = 0; index < names.size(); ++index)
            EXPECT_EQ(colours[index] != white, names[index] == chosen) << "only the chosen name is marked";
    }
}

// Five hundred learners: every one can be reached, the last by the keys, by the page buttons and by typing.
TEST_F(StudentRecordsTest, TheLastOfFiveHundredLearnersIsChosenByScrollingPagingOrTyping) {
    std::string list;
    // Numbers are padded to three digits so that sorting by text gives the order of the numbers.
    // Without the zeros, Pupil100 would come before Pupil11 and the last in the list would not be
    // Pupil500.
    for (int number = 1; number <= 500; ++number)
        list += "Pupil" +
                std::string(number < 10    ? "00"
                            : number < 100 ? "0"
                                           : "") +
                std::to_string(number) + "\n";
    WriteStudentList(list);
    using Steps = std::function<void(platform::fake::FakeSurface&, platform::fake::FakePictureButton&)>;
    // Turns a row of key codes into one step. The codes are captured by value because the step
    // runs long after this call has ended.
    const auto keys = [](std::vector<int> codes) {
        return Steps([codes](platform::fake::FakeSurface& window, platform::fake::FakePictureButton&) {
            for (const int code : codes)
                window.FireKeyDown(code, 0);
        });
    };
    // The mark starts on Pupil001, so 499 presses of Down bring it to Pupil500.
    std::vector<int> down(499, platform::kKeyDown);
    down.push_back(platform::kKeyReturn);
    // Forty presses are more than the 35 needed to get from page 1 to page 36. The surplus ones
    // must stay on the last learner and not go round to the first.
    std::vector<int> pages(40, platform::kKeyPageDown);
    pages.push_back(platform::kKeyReturn);
    const struct {
        const char* How;
        Steps Do;
    } cases[] = {
        {"End", keys({platform::kKeyEnd, platform::kKeyReturn})},
        {"arrows", keys(down)},
        {"Page Down", keys(pages)},
        {"Up from the first", keys({platform::kKeyUp, platform::kKeySpace})},
        {"page buttons",
         [](platform::fake::FakeSurface&, platform::fake::FakePictureButton& buttons) {
             // The loop clicks 35 times, which turns page 1 into page 36.
             for (int page = 1; page < 36; ++page)
                 buttons.FireClick(frmChooseStudent::kPageDown);
             // 500 = 35 pages of 14 and 10 on the last.
             buttons.FireClick(frmChooseStudent::ButtonName(9));
         }},
        {"typing",
         [](platform::fake::FakeSurface& window, platform::fake::FakePictureButton&) {
             // Typed in lower case, though the name begins with a capital: the search ignores
             // case, and the full number leaves one match.
             for (const char c : std::string("pupil500"))
                 window.FireKeyPress(std::string(1, c));
             window.FireKeyDown(platform::kKeyReturn, 0);
         }},
    };
    for (const auto& [how, steps] : cases) {
        std::string page;
        m_ui.Post([&] {
            steps(m_ui.FindSurface("frmChooseStudent"), m_ui.FindPictureButton("roseStudents"));
            // Read after the choosing key, inside the posted work, because the label does not
            // outlive the window.
            page = m_ui.FindLabel("lblPage").Caption();
        });

        ASSERT_TRUE(m_records.SelectStudent(true)) << how;

        EXPECT_EQ(m_records.CurrentStudent(), "Pupil500") << how;
        // The typed search leaves a single name, which needs no page count, so the label is empty.
        // Comparing with a std::string compares the letters and not the addresses of two literals.
        EXPECT_EQ(page, how == std::string("typing") ? "" : "Page 36 of 36") << how;
    }
}

// A key reaches the window twice, as a key down and then as a typed letter, so both are fired for
// each N. N by itself is the shortcut for a new learner, which would make names with an N hard to
// search for.
TEST_F(StudentRecordsTest, NAddsALearnerOnlyWhileNothingIsTypedAndAShiftedNFindsNames) {
    WriteStudentList("Ben\nNina\nZoe\n");
    std::vector<std::string> shown;
    std::string search;
    m_ui.Post([&] {
        auto& window = m_ui.FindSurface("frmChooseStudent");
        // Nothing is typed yet, so it is Shift that keeps this N from being the shortcut and lets
        // it start a search.
        window.FireKeyDown('N', platform::kShift);
        window.FireKeyPress("N");
        // No Shift this time, but there is already text in the search, so the key counts as a
        // letter and the search becomes Nn.
        window.FireKeyDown('N', 0);
        window.FireKeyPress("n");
        search = m_ui.FindLabel("lblSearch").Caption();
        for (size_t place = 0; place < 3; ++place) {
            // A place on the page without a name has no label, and looking for it throws. Here
            // that is the expected result for all three places.
            try {
                shown.push_back(m_ui.FindLabel("lblStudent" + std::to_string(place + 1)).Caption());
            } catch (const std::out_of_range&) {
            }
        }
        window.FireKeyDown(platform::kKeyReturn, 0);
        // Backspace turns Nn into N, and the next letter makes it Ni. Of the three names only Nina
        // holds that, so Enter now has somebody to choose.
        window.FireKeyDown(0x08, 0);
        window.FireKeyPress("i");
        window.FireKeyDown(platform::kKeyReturn, 0);
    });

    ASSERT_TRUE(m_records.SelectStudent(true));

    EXPECT_EQ(search, "Find: Nn_  (no learner's name holds it)");
    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_EQ(m_records.CurrentStudent(), "Nina") << "Enter with nothing found chose nobody";
}

TEST_F(StudentRecordsTest, ASearchNarrowsThePageAndBackspaceAndEscapeWidenItAgain) {
    WriteStudentList("Anna\nBen\nHannah\nNina\n");
    std::vector<std::vector<std::string>> pages;
    // Reads the names from the first place on and stops at the first place without a label. It
    // must be called from posted work, while the window is open.
    const auto page = [this] {
        std::vector<std::string> names;
        for (size_t place = 0; place < frmChooseStudent::kPerPage; ++place) {
            try {
                names.push_back(m_ui.FindLabel("lblStudent" + std::to_string(place + 1)).Caption());
            } catch (const std::out_of_range&) {
                break;
            }
        }
        return names;
    };
    m_ui.Post([&] {
        auto& window = m_ui.FindSurface("frmChooseStudent");
        // The letter is found anywhere in a name and in either case, so Anna, Hannah and Nina stay
        // and Ben goes.
        window.FireKeyPress("a");
        pages.push_back(page());
        // The search is now "an". Nina holds "na" but not "an", so she drops out.
        window.FireKeyPress("n");
        pages.push_back(page());
        // These letters complete "annah", which only Hannah holds.
        for (const char* letter : {"n", "a", "h"})
            window.FireKeyPress(letter);
        pages.push_back(page());
        // Four of the five letters go, leaving "a", and the page is the same as after the first
        // letter.
        for (int letter = 0; letter < 4; ++letter)
            window.FireKeyDown(0x08, 0);
        pages.push_back(page());
        // With a search typed, Escape clears the search and leaves the window open. With nothing
        // typed it closes the window, as another test here shows.
        window.FireKeyDown(platform::kKeyEscape, 0);
        pages.push_back(page());
        window.FireKeyPress("h");
        window.FireKeyDown(platform::kKeyReturn, 0);
    });

    ASSERT_TRUE(m_records.SelectStudent(true));

    EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{{"Anna", "Hannah", "Nina"},
                                                            {"Anna", "Hannah"},
                                                            {"Hannah"},
                                                            {"Anna", "Hannah", "Nina"},
                                                            {"Anna", "Ben", "Hannah", "Nina"}}));
    EXPECT_EQ(m_records.CurrentStudent(), "Hannah");
}

// The demo's button pictures, in pixels.
struct Picture {
    const char* File;
    int Width;
    int Height;
};

TEST_F(StudentRecordsTest, NoButtonOfTheChoiceCoversAnother) {
    constexpr Picture kPictures[] = {{"choose.bmp", 90, 30},
                                     {"add.bmp", 150, 34},
                                     {"cancel.bmp", 100, 34},
                                     {"pageup.bmp", 100, 34},
                                     {"pagedown.bmp", 100, 34}};
    std::string list;
    // Thirty learners take more than one page, so the first page is full and the page buttons are
    // there as well.
    for (int number = 10; number < 40; ++number)
        list += "Pupil" + std::to_string(number) + "\n";
    WriteStudentList(list);
    struct Box {
        std::string Name;
        int Left, Top, Right, Bottom;
    };
    std::vector<Box> boxes;
    // The boxes are gathered before the click on Cancel. The window is opened as a change of
    // learner, because only then is there a Cancel button to measure.
    ClickLater(frmChooseStudent::kCancel, [&] {
        for (const auto& button : m_ui.FindPictureButton("roseStudents").FindButtonSet("Students")->Buttons) {
            // The second field of a definition is the picture's file, the third its left edge and
            // the fourth its top edge.
            const std::vector<std::string> fields = core::Split(button.Definition, ',');
            const auto picture = std::ranges::find(kPictures, fields[1], &Picture::File);
            // This leaves only the lambda. Cancel is still clicked, so the wait ends, and the
            // count of boxes below then stops the test.
            ASSERT_NE(picture, std::end(kPictures)) << button.Definition;
            const int left = std::stoi(fields[2]);
            const int top = std::stoi(fields[3]);
            boxes.push_back({button.Name, left, top, left + picture->Width, top + picture->Height});
        }
    });

    EXPECT_FALSE(m_records.SelectStudent(false));

    // A full page of name buttons and the four others: add, cancel, page up and page down.
    ASSERT_EQ(boxes.size(), frmChooseStudent::kPerPage + 4);
    for (size_t one = 0; one < boxes.size(); ++one) {
        EXPECT_LE(boxes[one].Right, 640);
        EXPECT_LE(boxes[one].Bottom, 480);
        // Starting after the first box compares each pair once and never a box with itself.
        for (size_t other = one + 1; other < boxes.size(); ++other) {
            // Two boxes are apart when one ends before the other begins, across or down. Shared
            // edges are allowed: a box ending at 100 and one starting at 100 do not overlap.
            const bool apart = boxes[one].Right <= boxes[other].Left ||
                               boxes[other].Right <= boxes[one].Left ||
                               boxes[one].Bottom <= boxes[other].Top || boxes[other].Bottom <= boxes[one].Top;
            EXPECT_TRUE(apart) << boxes[one].Name << " and " << boxes[other].Name;
        }
    }
}

// There is no Cancel button at start-up, but Escape still ends the wait with false and leaves no
// current student.
TEST_F(StudentRecordsTest, EscapeIsNoChoiceEvenAtStartUp) {
    WriteStudentList("Anna\n");
    m_ui.Post([this] { m_ui.FindSurface("frmChooseStudent").FireKeyDown(platform::kKeyEscape, 0); });

    EXPECT_FALSE(m_records.SelectStudent(true));

    EXPECT_EQ(m_records.CurrentStudent(), "");
}

TEST_F(StudentRecordsTest, AMainWindowClosedWhileChoosingEndsTheWaitWithoutAStudent) {
    // Nobody chooses here. SelectStudent has to notice that the main window has closed, or it
    // would wait for ever.
    m_ui.Post([this] { m_frame->Close(); });

    EXPECT_FALSE(m_records.SelectStudent(true));

    EXPECT_EQ(m_records.CurrentStudent(), "");
}

TEST_F(StudentRecordsTest, ClosedRecordsEndTheWait) {
    // The records are closed from inside their own wait, so SelectStudent must return false and
    // not go on waiting for the window.
    m_ui.Post([this] { m_records.CloseRecords(); });

    EXPECT_FALSE(m_records.SelectStudent(true));
}

// The text ends with a separator so that a file name can be added straight after it.
TEST_F(StudentRecordsTest, TheStudentFolderEndsWithTheSeparator) {
    EXPECT_EQ(m_records.StudentFolder("Anna"), (Students() / "Anna").string() + "/");
}

TEST_F(StudentRecordsTest, ANameThatIsNoPlainFolderNameHasNoFolder) {
    // In turn: no name, a way out of the folder, a folder within a folder, a hidden name and a
    // control character.
    for (const char* name : {"", "../Anna", "a/b", ".profile", "tab\there"}) {
        try {
            m_records.StudentFolder(name);
            // Reached only if StudentFolder did not throw, which is the failure being looked for.
            ADD_FAILURE() << name;
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 52) << name;
        }
    }
}

// A link in the students folder would put the learner's files wherever it points.
TEST_F(StudentRecordsTest, ALinkInTheStudentsFolderIsNoLearnerAndGetsNoFiles) {
    MakeStudentFolder("Ben");
    std::filesystem::create_directories(m_folder.Path() / "elsewhere");
    // Link is found only in the students folder and so is not offered. Loose is also on the list
    // and is offered for that reason, but asking for its folder is refused just the same.
    std::filesystem::create_directory_symlink(m_folder.Path() / "elsewhere", Students() / "Link");
    std::filesystem::create_symlink(m_folder.Path() / "elsewhere", Students() / "Loose");
    WriteStudentList("Loose\n");

    EXPECT_EQ(m_records.OfferedStudents(), (std::vector<std::string>{"Ben", "Loose"}));
    for (const char* name : {"Link", "Loose"}) {
        try {
            m_records.StudentFolder(name);
            ADD_FAILURE() << name;
        } catch (const core::Error& error) {
            // A different number from the one for a malformed name: these names are well formed,
            // and it is what stands in the folder that is refused.
            EXPECT_EQ(error.Number(), 75) << name;
            EXPECT_NE(error.Description().find(name), std::string::npos) << error.Description();
        }
        // Setting the name does not throw. The refusal comes when LogResPos needs the folder, and
        // it goes to the listener as ErrorNotify and not to the caller.
        m_records.SetCurrentStudent(name);
        const size_t before = m_listener.Calls().size();
        m_records.LogResPos("Help", core::Variant::Single(1), core::Variant::Single(2),
                            core::Variant::Single(3), core::Variant::Single(4));
        // Exactly one new call is expected. Stopping here on failure also keeps back() from being
        // used on an empty list.
        ASSERT_EQ(m_listener.Calls().size(), before + 1) << name;
        EXPECT_TRUE(m_listener.Calls().back().starts_with("ErrorNotify(STUDENT, 75, "))
            << m_listener.Calls().back();
    }
    // Nothing was written through either link, although LogResPos was called for both names.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path() / "elsewhere"));
}

TEST_F(StudentRecordsTest, KeepsResourcePlacesForTheCurrentStudent) {
    m_records.SetCurrentStudent("Anna");
    m_records.LogResPos("Help", core::Variant::Single(1500), core::Variant::Integer32(900),
                        core::Variant::Double(6300.5), core::Variant::Integer16(4500));
    m_records.LogResPos("Notes", core::Variant::Single(1), core::Variant::Single(2), core::Variant::Single(3),
                        core::Variant::Single(4));
    // The same resource in other letters: the place replaces the one stored for Help, while Notes
    // in between is a resource of its own.
    m_records.LogResPos("HELP", core::Variant::Single(1600), core::Variant::Single(900),
                        core::Variant::Double(6300.5), core::Variant::Single(4500));

    core::Variant left, top, width, height;
    // Asked for in a third spelling, and the place stored last comes back.
    m_records.GetResPos("help", left, top, width, height);

    // The places went in as several number types and all come back as Single. The width 6300.5 can
    // be held exactly in a Single, so comparing for equality is sound.
    EXPECT_EQ(left, core::Variant::Single(1600));
    EXPECT_EQ(top, core::Variant::Single(900));
    EXPECT_EQ(width, core::Variant::Single(6300.5f));
    EXPECT_EQ(height, core::Variant::Single(4500));
    m_records.SetCurrentStudent("Ben");
    // Ben has no stored place. GetResPos then leaves the caller's values alone, so a caller can
    // fill in defaults beforehand.
    core::Variant untouched = core::Variant::Text("as it was");
    m_records.GetResPos("Help", untouched, top, width, height);
    EXPECT_EQ(untouched, core::Variant::Text("as it was"));
}

TEST_F(StudentRecordsTest, APlaceThatIsNotNumbersIsNotStored) {
    m_records.SetCurrentStudent("Anna");
    // One value that is not a number rejects the whole place, even though the other three are
    // numbers.
    m_records.LogResPos("Help", core::Variant::Text("left"), core::Variant::Single(1),
                        core::Variant::Single(2), core::Variant::Single(3));

    core::Variant left = core::Variant::Empty(), top, width, height;
    m_records.GetResPos("Help", left, top, width, height);
    EXPECT_TRUE(left.IsEmpty());
}

} // namespace
} // namespace components::test
