/*
 * Checks that a faulty course source is reported with the right file, line, column and message,
 * and that a whole one yields nothing. Each case starts from the same three source texts, changes
 * one spot and hands them to FaultsOf, which writes them to a temporary folder and gathers the
 * faults of CourseSourceReader followed by those of CourseCheck. The broken cases are rows of one
 * parameterised test that compares the complete fault list. Expected positions are counted in the
 * constant texts, so editing those texts moves them.
 */
#include "tools/coursehost-course/CourseCheck.h"

#include "tests/support/TemporaryFolder.h"
#include "tools/coursehost-course/CourseSourceReader.h"
#include "tools/coursehost-course/Picture.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace coursetool {

// Prints a fault the way compilers do, for example lessons/hello.toml:10:11: and the message, with
// forward slashes on every platform. It stays outside the unnamed namespace because
// CourseBuilderTest.cpp declares and uses it too.
void PrintTo(const SourceFault& fault, std::ostream* out) {
    *out << fault.At.File.generic_string() << ':' << fault.At.Line << ':' << fault.At.Column << ": "
         << fault.Message;
}

namespace test {
namespace {

const std::string kCourse = "title = \"Spanish\"\n"
                            "language = \"Spanish\"\n"
                            "meanings = \"English\"\n"
                            "voice = \"es\"\n"
                            "code_page = 1252\n"
                            "\n"
                            "[[unit]]\n"
                            "title = \"Greetings\"\n"
                            "lessons = [\"hello\"]\n";

const std::string kLesson = "title = \"Saying hello\"\n"
                            "\n"
                            "[[word]]\n"
                            "text = \"hola\"\n"
                            "meaning = \"hello\"\n"
                            "\n"
                            "[[phrase]]\n"
                            "text = \"Buenos días\"\n"
                            "meaning = \"Good morning\"\n"
                            "picture = \"sun\"\n"
                            "\n"
                            "[[quiz]]\n"
                            "choose = 'What does \"hola\" mean?'\n"
                            "right = \"hello\"\n"
                            "wrong = [\"goodbye\", \"good night\"]\n"
                            "\n"
                            "[[quiz]]\n"
                            "order = \"Buenos días\"\n"
                            "meaning = \"Good morning\"\n";

// This lesson is written to disk for every case, but kCourse does not list it. It counts only
// where a case adds "bye" to the unit's lessons, and then it is the one that teaches "Adiós".
const std::string kSecondLesson = "title = \"Saying goodbye\"\n"
                                  "[[phrase]]\n"
                                  "text = \"Adiós\"\n"
                                  "meaning = \"Goodbye\"\n"
                                  "picture = \"sun\"\n";

// The text with its first "from" replaced; the test fails when there is none, as the case would then test
// the unbroken source.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is changed, so a text that occurs more than once needs some of its
    // surroundings in "from". "Good morning" stands in both the phrase and the second quiz, which
    // is why cases about the phrase include the following "picture".
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE lets the function go on, and std::string::replace would throw for a position of
    // npos.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string SmallBmp() {
    // Twelve pixels for 4 by 3; the picture only has to be readable, its content is not compared.
    const std::vector<std::uint8_t> bytes = Picture{4, 3, std::vector<std::uint32_t>(12, 0xFF336699)}.Bmp();
    return {bytes.begin(), bytes.end()};
}

// The defaults form the whole source, so a test can start from an empty initialiser and change one
// member. The order of the members matters to the helpers below, which fill them by position.
struct Source {
    std::string Course = kCourse;
    std::string Lesson = kLesson;
    std::string Second = kSecondLesson;
};

// Writes the source to a folder that lasts only for this call and returns everything reported on
// it. The faults name files relative to that folder, so they can be compared with fixed paths.
std::vector<SourceFault> FaultsOf(const Source& source) {
    TemporaryFolder folder;
    folder.Write("course.toml", source.Course);
    folder.Write("lessons/hello.toml", source.Lesson);
    folder.Write("lessons/bye.toml", source.Second);
    folder.Write("pictures/sun.bmp", SmallBmp());
    // The file starts with a true PNG signature and goes on with text, so it is recognised as a
    // PNG and then fails to decode. Only the case that names "broken" as its picture refers to it.
    folder.Write("pictures/broken.png", "\x89PNG\r\n\x1a\n and nothing a picture holds");
    CourseSourceReader reader(folder.Path());
    const CourseSource course = reader.Read();
    std::vector<SourceFault> faults = reader.Faults();
    // The check runs even after the reader has found faults. A case with a single expected fault
    // therefore also shows that the check does not report the same trouble a second time.
    for (SourceFault& fault : CourseCheck(course, folder.Path()).Run())
        faults.push_back(std::move(fault));
    return faults;
}

// The baseline for the broken cases: a fault in the unchanged source would show up in nearly all
// of them as well.
TEST(CourseCheckTest, AWholeSourceHasNoFault) {
    EXPECT_EQ(FaultsOf({}), std::vector<SourceFault>{});
}

TEST(CourseCheckTest, TheDemoCourseHasNoFault) {
    // DEMO_SOURCE_DIR is not defined here; it must be given at compile time as the path of the
    // demo course's source.
    CourseSourceReader reader(DEMO_SOURCE_DIR);
    const CourseSource course = reader.Read();
    std::vector<SourceFault> faults = reader.Faults();
    for (SourceFault& fault : CourseCheck(course, DEMO_SOURCE_DIR).Run())
        faults.push_back(std::move(fault));

    EXPECT_EQ(faults, std::vector<SourceFault>{});
    // Without this, a reader that returned an empty course and no faults could pass.
    EXPECT_EQ(course.Units.size(), 3u);
}

// With "bye" listed before "hello", the word is already taught when the quiz asks for it. The quiz
// writes "adiós" and the lesson "Adiós", so the match must ignore case. The opposite order is one
// of the broken cases below.
TEST(CourseCheckTest, AQuizMayAskWhatAnEarlierLessonTaught) {
    Source source;
    source.Course = Replaced(kCourse, "[\"hello\"]", "[\"bye\", \"hello\"]");
    source.Lesson = Replaced(kLesson, "\"hola\" mean?", "\"adiós\" mean?");

    EXPECT_EQ(FaultsOf(source), std::vector<SourceFault>{});
}

// Each broken source has exactly one fault, at the file, line and column where a teacher mends it.
struct BrokenSource {
    // Names the case in the test output; it points at a string literal, so nobody has to free it.
    const char* What;
    Source Broken;
    // Written as file, line and column in inner braces, then the message; lines and columns count
    // from 1.
    SourceFault Expected;
};

// Without this, GoogleTest would print the parameter as raw bytes.
void PrintTo(const BrokenSource& broken, std::ostream* out) {
    *out << broken.What;
}

class CourseCheckFaultTest : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(CourseCheckFaultTest, SaysWhereTheFaultIs) {
    const BrokenSource& broken = GetParam();
    // Comparing the whole list makes a second, unexpected fault fail the case just as a missing
    // one does.
    EXPECT_EQ(FaultsOf(broken.Broken), std::vector<SourceFault>{broken.Expected}) << broken.What;
}

// Breaks the first lesson and leaves the other two texts whole, so a reported fault can only stem
// from this change.
Source WithLesson(const std::string& from, const std::string& to) {
    return {kCourse, Replaced(kLesson, from, to), kSecondLesson};
}

// The counterpart for course.toml, again with one change at the first match.
Source WithCourse(const std::string& from, const std::string& to) {
    return {Replaced(kCourse, from, to), kLesson, kSecondLesson};
}

// Relative to the source folder, as the faults give them; an absolute path would never compare
// equal.
const std::filesystem::path kLessonFile = "lessons/hello.toml";
const std::filesystem::path kCourseFile = "course.toml";

INSTANTIATE_TEST_SUITE_P(
    Faults, CourseCheckFaultTest,
    ::testing::Values(
        BrokenSource{"missing picture",
                     WithLesson("\"sun\"", "\"moon\""),
                     {{kLessonFile, 10, 11}, "there is no picture pictures/moon.png, .bmp or .pcx"}},
        BrokenSource{"broken picture",
                     WithLesson("\"sun\"", "\"broken\""),
                     {{kLessonFile, 10, 11}, "pictures/broken.png: the PNG file is broken"}},
        BrokenSource{"voice that would be an option",
                     WithCourse("voice = \"es\"", "voice = \"-w/tmp/x\""),
                     {{kCourseFile, 4, 9},
                      "a voice is named as espeak-ng --voices lists it, e.g. \"fr\" or \"es-419\""}},
        BrokenSource{"phrase without a picture",
                     WithLesson("picture = \"sun\"\n", ""),
                     {{kLessonFile, 7, 1}, "a [[phrase]] shows a picture: \"picture\" is missing"}},
        BrokenSource{"missing recording",
                     WithLesson("picture = \"sun\"\n", "picture = \"sun\"\nsound = \"dias.wav\"\n"),
                     {{kLessonFile, 11, 9}, "there is no recording sounds/dias.wav"}},
        BrokenSource{"recording outside the sounds folder",
                     WithLesson("picture = \"sun\"\n", "picture = \"sun\"\nsound = \"../dias.wav\"\n"),
                     {{kLessonFile, 11, 9}, "a sound is a WAV file of sounds/, named with its \".wav\""}},
        BrokenSource{
            "right answer never taught",
            WithLesson("right = \"hello\"", "right = \"good evening\""),
            {{kLessonFile, 14, 9},
             "the right answer \"good evening\" asks for \"evening\", which no lesson up to this one "
             "teaches"}},
        BrokenSource{"question about a word never taught",
                     WithLesson("\"hola\" mean?", "\"adiós\" mean?"),
                     {{kLessonFile, 13, 10},
                      "the question \"adiós\" asks for \"adiós\", which no lesson up to this one teaches"}},
        BrokenSource{"question about a word a later lesson teaches",
                     {Replaced(kCourse, "[\"hello\"]", "[\"hello\", \"bye\"]"),
                      Replaced(kLesson, "\"hola\" mean?", "\"adiós\" mean?"), kSecondLesson},
                     {{kLessonFile, 13, 10},
                      "the question \"adiós\" asks for \"adiós\", which no lesson up to this one teaches"}},
        BrokenSource{"sentence to order never taught",
                     WithLesson("order = \"Buenos días\"", "order = \"Buenas noches\""),
                     {{kLessonFile, 18, 9},
                      "the sentence \"Buenas noches\" asks for \"buenas\", which no lesson up to this one "
                      "teaches"}},
        BrokenSource{"wrong answer equal to the right one",
                     WithLesson("\"good night\"]", "\"Hello\"]"),
                     {{kLessonFile, 15, 21}, "the wrong answer \"Hello\" is the right answer"}},
        BrokenSource{"duplicate choices",
                     WithLesson("\"good night\"]", "\"goodbye \"]"),
                     {{kLessonFile, 15, 21}, "the wrong answer \"goodbye \" is given twice"}},
        BrokenSource{
            "no wrong answer",
            WithLesson("wrong = [\"goodbye\", \"good night\"]", "wrong = []"),
            {{kLessonFile, 12, 1}, "a \"choose\" question has one to three \"wrong\" answers; it has none"}},
        BrokenSource{"four wrong answers",
                     WithLesson("\"good night\"]", "\"good night\", \"a\", \"b\"]"),
                     {{kLessonFile, 15, 40}, "a \"choose\" question has at most three \"wrong\" answers"}},
        BrokenSource{"sentence of one word",
                     WithLesson("order = \"Buenos días\"", "order = \"Hola\""),
                     {{kLessonFile, 18, 9}, "a sentence to put in order has two to six words"}},
        BrokenSource{"sentence that shuffles into itself",
                     WithLesson("order = \"Buenos días\"", "order = \"hola Hola\""),
                     {{kLessonFile, 18, 9},
                      "the words of \"hola Hola\" are all alike: shuffled, they still read the same"}},
        BrokenSource{"question both kinds",
                     WithLesson("order = \"Buenos días\"", "order = \"Buenos días\"\nchoose = \"x\""),
                     {{kLessonFile, 17, 1}, "a [[quiz]] has either \"choose\" or \"order\""}},
        BrokenSource{"title the code page cannot hold",
                     WithLesson("title = \"Saying hello\"", "title = \"Привет\""),
                     {{kLessonFile, 1, 9}, "the course's code page 1252 cannot hold \"П\" of \"Привет\""}},
        BrokenSource{"unit title the code page cannot hold",
                     WithCourse("title = \"Greetings\"", "title = \"Grüße ő\""),
                     {{kCourseFile, 8, 9}, "the course's code page 1252 cannot hold \"ő\" of \"Grüße ő\""}},
        BrokenSource{
            "code page the host cannot read",
            WithCourse("code_page = 1252", "code_page = 65001"),
            {{kCourseFile, 5, 13},
             "the course host reads courses in code page 1250, 1251, 1252, 932, 936, 949 or 950, not "
             "65001"}},
        BrokenSource{
            "title with the list's field mark",
            WithLesson("Saying hello", "Saying | hello"),
            {{kLessonFile, 1, 9}, "a title cannot hold \"|\": the course list parts its fields with it"}},
        BrokenSource{"unit number above the range",
                     WithCourse("title = \"Greetings\"\n", "title = \"Greetings\"\nnumber = 256\n"),
                     {{kCourseFile, 9, 10}, "a unit's number is 1 to 255, not 256"}},
        BrokenSource{"unit number below the range",
                     WithCourse("title = \"Greetings\"\n", "title = \"Greetings\"\nnumber = 0\n"),
                     {{kCourseFile, 9, 10}, "a unit's number is 1 to 255, not 0"}},
        BrokenSource{"lesson without its file",
                     WithCourse("[\"hello\"]", "[\"hello\", \"thanks\"]"),
                     {{kCourseFile, 9, 21}, "there is no lesson file lessons/thanks.toml"}},
        BrokenSource{"lesson listed twice",
                     WithCourse("[\"hello\"]", "[\"hello\", \"hello\"]"),
                     {{kCourseFile, 9, 21}, "the lesson \"hello\" is listed twice"}},
        BrokenSource{"misspelt name",
                     WithLesson("picture = \"sun\"\n", "picture = \"sun\"\npictur = \"moon\"\n"),
                     {{kLessonFile, 11, 1}, "\"pictur\" means nothing in a [[phrase]]"}},
        BrokenSource{"missing meaning",
                     WithLesson("meaning = \"Good morning\"\npicture", "picture"),
                     {{kLessonFile, 7, 1}, "\"meaning\" is missing"}},
        BrokenSource{"text not in quotes",
                     WithLesson("meaning = \"Good morning\"\npicture", "meaning = 3\npicture"),
                     {{kLessonFile, 9, 11}, "\"meaning\" is a text in quotes"}},
        BrokenSource{"quote not closed",
                     WithLesson("text = \"hola\"", "text = \"hola"),
                     {{kLessonFile, 4, 13},
                      "Error while parsing string: unescaped control characters other than TAB (U+0009) are "
                      "explicitly "
                      "prohibited"}},
        BrokenSource{"two words that sound the same",
                     WithLesson("[[phrase]]", "[[word]]\ntext = \"Hola\"\nmeaning = \"hi\"\n\n[[phrase]]"),
                     {{kLessonFile, 8, 8},
                      "the word \"Hola\" is in the dictionary already, as \"hola\" (lessons/hello.toml:4)"}},
        BrokenSource{
            "lesson with nothing to teach",
            {kCourse, "title = \"Words\"\n[[word]]\ntext = \"hola\"\nmeaning = \"hello\"\n", kSecondLesson},
            {{kLessonFile, 1, 9},
             "the lesson \"Words\" has nothing to teach: give it a [[phrase]], [[dialogue]], [[note]], "
             "[[quiz]] or [[speak]]"}}));

} // namespace
} // namespace test
} // namespace coursetool
