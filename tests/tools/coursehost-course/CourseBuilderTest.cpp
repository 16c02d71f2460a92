/*
 * Builds small courses in temporary folders and compares the files that come out byte for byte.
 * The fixture writes a course source and a look, Read parses and checks that source, and Build
 * turns the result into the out folder, with the texts still to be spoken going to the speech
 * folder. BuiltCourseCheck then reads the output back against the same CourseSource. The later
 * tests do the same with the course StarterCourse writes, and check that folders holding other
 * content are refused and left as they were.
 */
#include "tools/coursehost-course/CourseBuilder.h"

#include "tests/support/TemporaryFolder.h"
#include "tools/coursehost-course/BuiltCourseCheck.h"
#include "tools/coursehost-course/CourseCheck.h"
#include "tools/coursehost-course/CourseSourceReader.h"
#include "tools/coursehost-course/Picture.h"
#include "tools/coursehost-course/StarterCourse.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace coursetool {

// Defined in CourseCheckTest.cpp, so both files must be linked into one test program. It has to
// sit in the namespace of SourceFault, where GoogleTest finds it by argument lookup when a fault
// comparison fails.
void PrintTo(const SourceFault& fault, std::ostream* out);

namespace test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs as they are on platforms that would translate them. A file that
// cannot be opened reads as an empty string, so a comparison with expected content fails rather
// than throws.
std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pixel list must hold exactly width times height values; one opaque colour fills it, with
// alpha in the top byte.
std::string Bmp(int width, int height) {
    const std::vector<std::uint8_t> bytes =
        Picture{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width * height), 0xFF804020)}
            .Bmp();
    return {bytes.begin(), bytes.end()};
}

// A French course of one unit and two lessons, accents in its titles, one recording of its own, built
// against a look of a menu and one component picture.
class CourseBuilderTest : public ::testing::Test {
protected:
    CourseBuilderTest() {
        // Code page 1252 decides the single bytes the tests expect, for example \xe7 for the ç of
        // the title.
        source.Write("course.toml",
                     "title = \"Français facile\"\nlanguage = \"French\"\nmeanings = \"English\"\n"
                     "voice = \"fr\"\ncode_page = 1252\nstudents = [\"Zoé\"]\n"
                     "[[unit]]\ntitle = \"Première unité\"\nlessons = [\"bonjour\", \"cafe\"]\n");
        // One entry of nearly each kind, so that the lesson yields the three activities Listen,
        // Read and Quiz. The phrase names no sound and so is left to speak, and the note runs over
        // two lines to show that its line break becomes a space.
        source.Write(
            "lessons/bonjour.toml",
            "title = \"Dire bonjour\"\n"
            "[[word]]\ntext = \"bonjour\"\nmeaning = \"hello\"\n"
            "[[phrase]]\ntext = \"Bonjour, madame\"\nmeaning = \"Hello, madam\"\npicture = \"soleil\"\n"
            "[[dialogue]]\nspeaker = \"Léa\"\ntext = \"Bonjour !\"\nmeaning = \"Hello!\"\n"
            "[[note]]\ntext = \"\"\"Bonjour is said\nall day.\"\"\"\nmeaning = \"Until evening.\"\n"
            "[[quiz]]\nchoose = 'What does \"bonjour\" mean?'\nright = \"hello\"\nwrong = \"thanks\"\n"
            "[[quiz]]\norder = \"Bonjour, madame\"\n");
        // The only entry with its own recording; it must be copied and must not turn up among the
        // texts to speak.
        source.Write("lessons/cafe.toml",
                     "title = \"Au café\"\n"
                     "[[speak]]\ntext = \"Un café\"\nmeaning = \"A coffee\"\nsound = \"cafe.wav\"\n");
        source.Write("pictures/soleil.bmp", Bmp(400, 300));
        source.Write("sounds/cafe.wav", "RIFF a recording");
        // The build replaces the caption with the course's title and has to keep the other lines
        // and their CR LF endings.
        look.Write("menu/res/menu.cfg", "[CONFIG]\r\nlblLC.Caption = Old title\r\nBackGround = menu.bmp\r\n");
        look.Write("components/next.bmp", Bmp(2, 2));
    }

    // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not compile
    // in a function that returns one. After a fault the test is marked failed but goes on with the
    // course as read.
    CourseSource Read() {
        CourseSourceReader reader(source.Path());
        CourseSource course = reader.Read();
        EXPECT_TRUE(reader.Faults().empty());
        EXPECT_TRUE(CourseCheck(course, source.Path()).Run().empty());
        return course;
    }

    // The parameter out hides the member of that name. All builds of one test write to the same
    // progress stream, so its text can be compared whole only after a single build.
    void Build(const CourseSource& course, const fs::path& out) {
        CourseBuilder(course, source.Path(), out, {look.Path(), true, speech.Path(), "espeak-ng"}, progress)
            .Run();
    }

    // GoogleTest makes a new fixture object for each test, so no test sees the files of another.
    TemporaryFolder source;
    TemporaryFolder look;
    TemporaryFolder speech;
    TemporaryFolder out;
    std::ostringstream progress;
};

TEST_F(CourseBuilderTest, WritesTheCourseTheComponentsReadInItsCodePageWithCrLf) {
    const CourseSource course = Read();
    Build(course, out.Path());

    // Unit 1 carries 65536 and its lessons count on from it, 65537 and 65538; activities repeat
    // their lesson's number. The literal is split after \xe7 because a hex escape takes in every
    // hex digit that follows, and the "a" of "ais" would become part of it.
    EXPECT_EQ(FileBytes(out / "courselist.txt"),
              "# Fran\xe7"
              "ais facile: built by coursehost-course; change its source and build it again.\r\n"
              "2.1 = Premi\xe8re unit\xe9 | 65536\r\n"
              "2.1.1.1 = Dire bonjour | 65537\r\n"
              "2.1.1.1.1.1 = Listen | 65537 | 1 | Listen\r\n"
              "2.1.1.1.2.1 = Read | 65537 | 2 | Read\r\n"
              "2.1.1.1.3.1 = Quiz | 65537 | 3 | Quiz\r\n"
              "2.1.1.2 = Au caf\xe9 | 65538\r\n"
              "2.1.1.2.1.1 = Speak | 65538 | 1 | Speak\r\n");
    // Dialogue and note both end up as text and translation pairs under Read, the speaker's name
    // put before the line. The [[word]] is absent here, as it belongs to the dictionary.
    EXPECT_EQ(FileBytes(out / "lessons/2.1.1.1.txt"),
              "# Dire bonjour, from lessons/bonjour.toml\r\n"
              "\r\n[2.1.1.1.1]\r\nphrase = Bonjour, madame\r\nmeaning = Hello, madam\r\npicture = soleil\r\n"
              "\r\n[2.1.1.1.2]\r\ntext = L\xe9"
              "a: Bonjour !\r\ntranslation = Hello!\r\n"
              "text = Bonjour is said all day.\r\ntranslation = Until evening.\r\n"
              "\r\n[2.1.1.1.3]\r\nchoose = What does \"bonjour\" mean?\r\nright = hello\r\nwrong = thanks\r\n"
              "order = Bonjour, madame\r\n");
    EXPECT_EQ(FileBytes(out / "menu/res/menu.cfg"), "[CONFIG]\r\nlblLC.Caption = Fran\xe7"
                                                    "ais facile\r\nBackGround = menu.bmp\r\n");
    EXPECT_EQ(FileBytes(out / "students.txt"),
              "# Learners offered before anyone has records, one name a line.\r\nZo\xe9\r\n");
    EXPECT_EQ(FileBytes(out / "sounds/cafe.wav"), "RIFF a recording");
    EXPECT_TRUE(fs::is_regular_file(out / "components/next.bmp"));
    EXPECT_TRUE(fs::is_regular_file(out / "ZARVENTLEVELTWO"));
    EXPECT_TRUE(fs::is_regular_file(out / "CD1"));
    // What has no recording is left to speak, with the course's voice.
    EXPECT_EQ(FileBytes(speech / "2.1.1.1.1-1.wav.txt"), "Bonjour, madame");
    // A dictionary word is named by its text, while the phrase above is named by its activity
    // number and its place in it.
    EXPECT_EQ(FileBytes(speech / "word-bonjour.wav.txt"), "bonjour");
    EXPECT_EQ(FileBytes(speech / "voice"), "fr");
    EXPECT_FALSE(fs::exists(speech / "cafe.wav.txt"));
    std::string problem;
    // The assertion has to stop the test on a failed read, because the lines after it dereference
    // the optional.
    const std::optional<Picture> picture = Picture::Read(out / "pictures/soleil.bmp", problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_EQ(picture->Width, CourseBuilder::kPictureWidth);
    EXPECT_EQ(picture->Height, CourseBuilder::kPictureHeight);
    // The one text to speak in the first lesson is its phrase; the word is counted on the
    // dictionary line instead. Titles keep the source's own encoding here, unlike the \xe9 in the
    // built files.
    EXPECT_EQ(progress.str(), "[1/2] 2.1.1.1 Dire bonjour: Listen, Read, Quiz; 1 to speak\n"
                              "[2/2] 2.1.1.2 Au café: Speak; 0 to speak\n"
                              "dictionary: 1 words\n");
    EXPECT_EQ(BuiltCourseCheck(course, out.Path(), false).Run(), std::vector<std::string>{});
}

// The replacement keeps section 1 whole, so just the two dropped sections are reported, in their
// order. Its bare LF endings are accepted as well.
TEST_F(CourseBuilderTest, TheReadBackFindsWhatALessonFileLost) {
    const CourseSource course = Read();
    Build(course, out.Path());
    out.Write("lessons/2.1.1.1.txt",
              "[2.1.1.1.1]\nphrase = Bonjour, madame\nmeaning = Hello, madam\npicture = soleil\n");

    EXPECT_EQ(BuiltCourseCheck(course, out.Path(), false).Run(),
              (std::vector<std::string>{"lessons/2.1.1.1.txt has no [2.1.1.1.2]",
                                        "lessons/2.1.1.1.txt has no [2.1.1.1.3]"}));
}

// The file planted between the two builds plays a lesson that has since been dropped from the
// course. The second build must remove it and still write the current lessons.
TEST_F(CourseBuilderTest, ABuildAgainLeavesNoLessonOfTheLastOne) {
    const CourseSource course = Read();
    Build(course, out.Path());
    out.Write("lessons/2.9.1.1.txt", "[2.9.1.1.1]\n");
    Build(course, out.Path());

    EXPECT_FALSE(fs::exists(out / "lessons/2.9.1.1.txt"));
    EXPECT_TRUE(fs::exists(out / "lessons/2.1.1.2.txt"));
}

// Unlike the case above, no build has been made in this folder, so a file under lessons/ counts as
// somebody's own. The build must throw before it touches that file.
TEST_F(CourseBuilderTest, RefusesAFolderThatHoldsSomethingElse) {
    const CourseSource course = Read();
    out.Write("lessons/notes.txt", "a teacher's own notes");

    EXPECT_THROW(Build(course, out.Path()), std::runtime_error);
    EXPECT_EQ(FileBytes(out / "lessons/notes.txt"), "a teacher's own notes");
}

// Source, look, speech and output are sibling folders under one temporary root. The faults are
// asserted, not just expected, since building a faulty course would only add misleading failures.
TEST(StarterCourseTest, IsACourseWithoutFaultThatBuilds) {
    TemporaryFolder starter;
    StarterCourse::Write(starter / "course");
    CourseSourceReader reader(starter / "course");
    const CourseSource course = reader.Read();
    ASSERT_EQ(reader.Faults(), std::vector<SourceFault>{});
    ASSERT_EQ(CourseCheck(course, starter / "course").Run(), std::vector<SourceFault>{});
    starter.Write("look/menu/res/menu.cfg", "[CONFIG]\nlblLC.Caption = Look\n");
    starter.Write("look/components/next.bmp", Bmp(2, 2));
    std::ostringstream progress;

    CourseBuilder(course, starter / "course", starter / "out",
                  {starter / "look", false, starter / "speech", "espeak-ng"}, progress)
        .Run();

    EXPECT_EQ(BuiltCourseCheck(course, starter / "out", false).Run(), std::vector<std::string>{});
    // A missing file fails the comparison without throwing, because FileBytes then gives an empty
    // string and substr accepts position 0 of it.
    EXPECT_EQ(FileBytes(starter / "out/texts/tutorial.txt").substr(0, 3), "1. ");
}

// The text is compared after the throw to show that the existing course.toml was not overwritten
// on the way.
TEST(StarterCourseTest, LeavesAFolderThatHoldsSomethingAlone) {
    TemporaryFolder folder;
    folder.Write("course.toml", "title = \"mine\"\n");

    EXPECT_THROW(StarterCourse::Write(folder.Path()), std::runtime_error);
    EXPECT_EQ(FileBytes(folder / "course.toml"), "title = \"mine\"\n");
}

} // namespace
} // namespace test
} // namespace coursetool
