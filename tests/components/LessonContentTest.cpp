/*
 * Checks how course text becomes the values the tools use. LessonFile::Parse splits the text into
 * sections of named entries with their line numbers, ToolContent::Read makes the phrases or
 * questions of one section from them, and Dictionary keeps word pairs for searching. Read is given
 * the tool class, such as Quiz or Listen, and a list for problems, which these tests expect to
 * stay empty.
 */
#include "components/common/Dictionary.h"
#include "components/common/LessonFile.h"
#include "components/common/ToolContent.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace components::test {
namespace {

using Kind = ToolContent::Question::Kind;

TEST(ToolContentTest, AQuizKeepsItsQuestionsInOrderWithTheRightAnswerFirst) {
    const LessonFile file = LessonFile::Parse("# a quiz\n"
                                              "[2.1.1.1.3]\n"
                                              "choose = What does \"hola\" mean?\n"
                                              "wrong = goodbye\n"
                                              "right = hello\n"
                                              "wrong = thank you\n"
                                              "order = Me  llamo Ana\n"
                                              "meaning = My name is Ana\n");
    ASSERT_EQ(file.Sections().size(), 1u);
    std::vector<LessonFile::Problem> problems;

    const ToolContent content = ToolContent::Read(file.Sections()[0], "Quiz", problems);

    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(content.Questions.size(), 2u);
    EXPECT_EQ(content.Questions[0].Type, Kind::Choice);
    // The right answer moves to the front although the file gives it second; the wrong ones keep
    // their order after it.
    EXPECT_EQ(content.Questions[0].Answers, (std::vector<std::string>{"hello", "goodbye", "thank you"}));
    EXPECT_EQ(content.Questions[1].Type, Kind::Order);
    // The two blanks after Me in the text make no empty word.
    EXPECT_EQ(content.Questions[1].Answers, (std::vector<std::string>{"Me", "llamo", "Ana"}));
    EXPECT_EQ(content.Questions[1].Meaning, "My name is Ana");
    // Lines count from 1 and the comment counts too: the order entry is the seventh line of the
    // text.
    EXPECT_EQ(content.Questions[1].Line, 7);
}

TEST(ToolContentTest, APhraseSoundsFromItsRecordingOrFromTheSpokenFileOfItsPlace) {
    const LessonFile file =
        LessonFile::Parse("[2.1.1.1.1]\n"
                          "phrase = Hola\nmeaning = Hello\npicture = wave\n"
                          "phrase = Adiós\nmeaning = Goodbye\npicture = wave\nsound = adios.wav\n"
                          "phrase = Gracias\nmeaning = Thank you\npicture = cup\n");
    std::vector<LessonFile::Problem> problems;

    const ToolContent content = ToolContent::Read(file.Sections()[0], "Listen", problems);

    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(content.Phrases.size(), 3u);
    // A phrase without a sound entry gets the section's id and its own position. The third is
    // numbered 3, not 2, so the count includes the phrase that names its recording.
    EXPECT_EQ(content.Phrases[0].Sound, "2.1.1.1.1-1.wav");
    EXPECT_EQ(content.Phrases[1].Sound, "adios.wav");
    EXPECT_EQ(content.Phrases[2].Sound, "2.1.1.1.1-3.wav");
}

TEST(DictionaryTest, FindsWordsAsTheyAreTypedWithoutMindingCaseOrAccents) {
    const Dictionary dictionary = Dictionary::Parse("# words\n"
                                                    "adiós = goodbye\n"
                                                    "mañana = tomorrow\n"
                                                    "niño = boy\n"
                                                    "café = coffee\n");
    struct Search {
        const char* Typed;
        std::vector<std::string> Found;
    };
    // Results keep the order of the file, and an empty search gives every word. Both languages are
    // searched: good finds adiós through goodbye, and o finds mañana through tomorrow and café
    // through coffee.
    const std::vector<Search> searches = {
        {"", {"adiós", "mañana", "niño", "café"}},
        {"NIN", {"niño"}},
        {"ñ", {"mañana", "niño"}},
        {"cafe", {"café"}},
        {"Adi", {"adiós"}},
        {"good", {"adiós"}},
        {"o", {"adiós", "mañana", "niño", "café"}},
        {"xyz", {}},
    };
    for (const Search& search : searches) {
        std::vector<std::string> found;
        for (const Dictionary::Word& word : dictionary.Search(search.Typed))
            found.push_back(word.Spanish);
        EXPECT_EQ(found, search.Found) << "typed \"" << search.Typed << "\"";
    }
}

// The Windows course writes its files with CR LF: nothing of the line end may reach a value.
TEST(CourseTextTest, LinesEndedWithCrLfReadAsWithLineFeeds) {
    const LessonFile lesson = LessonFile::Parse("# greetings\r\n[2.1.1.1.1]\r\nphrase = Hola\r\n\r\n"
                                                "meaning = Hello \r\npicture = wave\r\n");
    const Dictionary dictionary = Dictionary::Parse("hola = hello\r\nadi\u00F3s = goodbye\r\n");

    ASSERT_EQ(lesson.Sections().size(), 1u);
    EXPECT_TRUE(lesson.Problems().empty());
    EXPECT_EQ(lesson.Sections()[0].ToolId, "2.1.1.1.1");
    std::vector<std::string> entries;
    for (const LessonFile::Entry& entry : lesson.Sections()[0].Entries)
        entries.push_back(entry.Name + "=" + entry.Value + "@" + std::to_string(entry.Line));
    EXPECT_EQ(entries, (std::vector<std::string>{"phrase=Hola@3", "meaning=Hello@5", "picture=wave@6"}));
    std::vector<std::string> words;
    for (const Dictionary::Word& word : dictionary.Search(""))
        words.push_back(word.Spanish + "=" + word.English);
    EXPECT_EQ(words, (std::vector<std::string>{"hola=hello", "adi\u00F3s=goodbye"}));
}

TEST(DictionaryTest, AWordSoundsFromAFileNamedAfterItsPlainLetters) {
    // Capitals become small letters, accents are dropped, blanks turn into hyphens and the
    // question marks vanish, as from ¿Qué tal? to que-tal.
    EXPECT_EQ(Dictionary::SoundFileOf("buenos días"), "word-buenos-dias.wav");
    EXPECT_EQ(Dictionary::SoundFileOf("¿Qué tal?"), "word-que-tal.wav");
    EXPECT_EQ(Dictionary::SoundFileOf("Año"), "word-ano.wav");
}

} // namespace
} // namespace components::test
