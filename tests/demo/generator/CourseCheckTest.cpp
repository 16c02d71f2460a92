/*
 * Writes small courses into a temporary folder, runs CourseCheck on them and compares the faults,
 * speeches and output files it reports. One sound course, held in three text constants, is the
 * starting point, and each broken course changes a single part of it. The expected line numbers
 * follow from the lengths of those constants, so adding a line to a constant moves the faults of
 * the cases that append to it. The real demo course goes through the same check.
 */
#include "demo/generator/CourseCheck.h"

#include "core/CodePage.h"
#include "demo/generator/LessonPictures.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace demo::test {
namespace {

using Fault = CourseCheck::Fault;

constexpr const char* kCourseList = "2.1 = Greetings | 65536\n"
                                    "2.1.1.1 = Saying hello | 65537\n"
                                    "2.1.1.1.1.1 = Listen | 65537 | 1 | Listen\n"
                                    "2.1.1.1.2.1 = Quiz | 65537 | 2 | Quiz\n";

constexpr const char* kLesson = "[2.1.1.1.1]\n"
                                "phrase = Hola\n"
                                "meaning = Hello\n"
                                "picture = wave\n"
                                "[2.1.1.1.2]\n"
                                "choose = What does \"hola\" mean?\n"
                                "right = hello\n"
                                "wrong = goodbye\n";

constexpr const char* kDictionary = "hola = hello\nadiós = goodbye\n";

// Runs the check before handing it back, so callers read finished results. The folder must already
// hold the course, since Run() does its work here.
CourseCheck Checked(const TemporaryFolder& folder) {
    const std::vector<std::string> names = LessonPictures::Names();
    CourseCheck check(folder.Path(), std::set<std::string>(names.begin(), names.end()));
    check.Run();
    return check;
}

void WriteCourse(const TemporaryFolder& folder, std::string_view courseList, std::string_view lesson,
                 std::string_view dictionary) {
    folder.Write("courselist.txt", courseList);
    folder.Write("lessons/2.1.1.1.txt", lesson);
    folder.Write("dictionary.txt", dictionary);
}

TEST(CourseCheckTest, AWholeCourseHasNoFaultAndNamesEverySoundToSpeak) {
    TemporaryFolder folder;
    WriteCourse(folder, kCourseList, kLesson, kDictionary);

    const CourseCheck check = Checked(folder);

    EXPECT_EQ(check.Faults(), std::vector<Fault>{});
    // The lesson's phrase comes first, then the dictionary words in their own order. A phrase's
    // file is named by its section and its place in it, a word's file by the word without its
    // accent: adiós is spoken from word-adios.wav, while the text to speak keeps the accent.
    EXPECT_EQ(check.Speeches(),
              (std::vector<CourseCheck::Speech>{
                  {"2.1.1.1.1-1.wav", "Hola"}, {"word-hola.wav", "hola"}, {"word-adios.wav", "adiós"}}));
}

TEST(CourseCheckTest, TheDemoCourseHasNoFault) {
    const std::vector<std::string> names = LessonPictures::Names();
    CourseCheck check(DEMO_COURSE_DIR, std::set<std::string>(names.begin(), names.end()));
    check.Run();

    // Reports each fault as its own failure with file and line, so all the mistakes in the demo
    // course show in one run.
    for (const Fault& fault : check.Faults())
        ADD_FAILURE() << fault.File << ':' << fault.Line << ": " << fault.Message;
    // A check that read nothing would have no faults either; the speeches show that the course was
    // really read.
    EXPECT_FALSE(check.Speeches().empty());
}

// Each broken course gives exactly one fault, in the file and at the line where a teacher mends it.
struct BrokenCourse {
    const char* What;
    std::string CourseList;
    std::string Lesson;
    std::string Dictionary;
    // The file is given relative to the course folder with forward slashes, and lines count from
    // 1.
    Fault Expected;
};

class CourseCheckFaultTest : public ::testing::TestWithParam<BrokenCourse> {};

TEST_P(CourseCheckFaultTest, SaysWhereTheFaultIs) {
    const BrokenCourse& broken = GetParam();
    TemporaryFolder folder;
    WriteCourse(folder, broken.CourseList, broken.Lesson, broken.Dictionary);

    // Comparing the whole list also fails a case whose one mistake sets off a second, follow-on
    // fault.
    EXPECT_EQ(Checked(folder).Faults(), std::vector<Fault>{broken.Expected}) << broken.What;
}

// Copies as std::string, so that the cases can append with +, which two character pointers do not
// allow.
const std::string kList = kCourseList;
const std::string kText = kLesson;
const std::string kWords = kDictionary;

INSTANTIATE_TEST_SUITE_P(
    Faults, CourseCheckFaultTest,
    ::testing::Values(
        BrokenCourse{"unknown tool class",
                     kList + "2.1.1.1.3.1 = Game | 65537 | 3 | Game\n",
                     kText,
                     kWords,
                     {"courselist.txt", 5,
                      "the tool 2.1.1.1.3.1 has the class \"Game\"; the tool manager runs "
                      "Listen, Read, Quiz and Speak"}},
        BrokenCourse{"lesson without a file",
                     kList + "2.1.1.2 = Introducing yourself | 65538\n",
                     kText,
                     kWords,
                     {"courselist.txt", 5, "the lesson 2.1.1.2 has no file lessons/2.1.1.2.txt"}},
        BrokenCourse{"tool without a section",
                     kList + "2.1.1.1.3.1 = Speak | 65537 | 3 | Speak\n",
                     kText,
                     kWords,
                     {"courselist.txt", 5, "the tool 2.1.1.1.3 has no [2.1.1.1.3] in lessons/2.1.1.1.txt"}},
        BrokenCourse{"section of no tool",
                     kList,
                     kText + "[2.1.1.1.7]\nphrase = Hola\nmeaning = Hello\n",
                     kWords,
                     {"lessons/2.1.1.1.txt", 9, "the lesson 2.1.1.1 has no tool 2.1.1.1.7"}},
        BrokenCourse{"picture the generator does not draw",
                     kList,
                     "[2.1.1.1.1]\nphrase = Hola\nmeaning = Hello\npicture = unicorn\n"
                     "[2.1.1.1.2]\nchoose = Q\nright = a\nwrong = b\n",
                     kWords,
                     {"lessons/2.1.1.1.txt", 2, "there is no picture \"unicorn\""}},
        BrokenCourse{"recording that is not there",
                     kList,
                     "[2.1.1.1.1]\nphrase = Hola\nmeaning = Hello\npicture = wave\nsound = hola.wav\n"
                     "[2.1.1.1.2]\nchoose = Q\nright = a\nwrong = b\n",
                     kWords,
                     {"lessons/2.1.1.1.txt", 2, "there is no recording sounds/hola.wav"}},
        BrokenCourse{"quiz without questions",
                     kList,
                     "[2.1.1.1.1]\nphrase = Hola\nmeaning = Hello\npicture = wave\n\n[2.1.1.1.2]\n",
                     kWords,
                     {"lessons/2.1.1.1.txt", 6, "the Quiz tool 2.1.1.1.2 has nothing to teach"}},
        BrokenCourse{"a second question without a right answer",
                     kList,
                     kText + "choose = Another?\nwrong = no\n",
                     kWords,
                     {"lessons/2.1.1.1.txt", 9, "the question \"Another?\" has no right answer"}},
        BrokenCourse{"a sentence of one word",
                     kList,
                     kText + "order = Hola\n",
                     kWords,
                     {"lessons/2.1.1.1.txt", 9, "a sentence to put in order has two to six words"}},
        BrokenCourse{"a line without a name",
                     kList,
                     kText + "just words\n",
                     kWords,
                     {"lessons/2.1.1.1.txt", 9, "a line is \"name = value\""}},
        BrokenCourse{"a character the code page lacks",
                     kList,
                     kText + "wrong = привет\n",
                     kWords,
                     {"lessons/2.1.1.1.txt", 9, "a character cannot be written in code page 1252"}},
        BrokenCourse{"two words with one sound file",
                     kList,
                     kText,
                     kWords + "Hola = hi\n",
                     {"dictionary.txt", 3, "\"Hola\" sounds like a word above it"}}));

TEST(CourseCheckTest, WritesTheLessonsInTheSystemCodePage) {
    TemporaryFolder folder;
    // The extra wrong answer puts a character outside ASCII into the lesson, without which the
    // encoding would make no difference there.
    WriteCourse(folder, kCourseList, std::string(kLesson) + "wrong = adiós\n", kDictionary);

    const CourseCheck check = Checked(folder);

    ASSERT_EQ(check.Faults(), std::vector<Fault>{});
    // Must stop the test on failure, because the lines below index both entries. The course list
    // is not among the outputs.
    ASSERT_EQ(check.Outputs().size(), 2u);
    EXPECT_EQ(check.Outputs()[0].File, "lessons/2.1.1.1.txt");
    // In code page 1252 ó is the single byte F3, where UTF-8 takes two bytes. The escape ends
    // before the s, which is no hexadecimal digit.
    EXPECT_NE(check.Outputs()[0].Bytes.find("adi\xF3s"), std::string::npos);
    EXPECT_EQ(check.Outputs()[1].File, "dictionary.txt");
    // Decoding gives back the source text exactly, so only the encoding has changed, not the words
    // or the line ends.
    EXPECT_EQ(core::DecodeCodePage(check.Outputs()[1].Bytes, 1252), kDictionary);
}

} // namespace
} // namespace demo::test
