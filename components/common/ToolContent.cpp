/*
 * Turns one section of a lesson file into the content of its tool, collecting problems instead of
 * stopping at the first. Read picks a reader by tool class, and each reader makes two passes:
 * starting lines such as "phrase" or "choose" open an item that the following lines fill, then
 * items still incomplete are reported and removed. The order of the lines therefore matters, as a
 * value belongs to the last item opened.
 */
#include "components/common/ToolContent.h"

#include "core/Text.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace components {

namespace {

using Problems = std::vector<LessonFile::Problem>;

constexpr std::array<std::string_view, 4> kToolClasses = {"Listen", "Read", "Quiz", "Speak"};

// Splits at any run of white space, so doubled or trailing blanks make no empty words.
std::vector<std::string> WordsOf(const std::string& sentence) {
    std::vector<std::string> words;
    std::istringstream in(sentence);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

void Unknown(const LessonFile::Entry& entry, std::string_view toolClass, Problems& problems) {
    problems.push_back(
        {entry.Line, "\"" + entry.Name + "\" means nothing in a " + std::string(toolClass) + " tool"});
}

void Empty(const LessonFile::Entry& entry, Problems& problems) {
    problems.push_back({entry.Line, "\"" + entry.Name + "\" has no value"});
}

// A value that belongs to the item the last starting line opened.
void Orphan(const LessonFile::Entry& entry, std::string_view starter, Problems& problems) {
    problems.push_back(
        {entry.Line, "\"" + entry.Name + "\" comes before any \"" + std::string(starter) + "\""});
}

void ReadPhrases(const LessonFile::Section& section, std::string_view toolClass, ToolContent& content,
                 Problems& problems) {
    for (const LessonFile::Entry& entry : section.Entries) {
        if (entry.Value.empty()) {
            Empty(entry, problems);
            continue;
        }
        if (entry.Name == "phrase") {
            // The line number is kept because what is missing shows only after the whole section
            // is read, and the problem must still point at the phrase.
            content.Phrases.push_back({entry.Value, {}, {}, {}, entry.Line});
            continue;
        }
        if (entry.Name != "meaning" && entry.Name != "picture" && entry.Name != "sound") {
            Unknown(entry, toolClass, problems);
            continue;
        }
        if (content.Phrases.empty()) {
            Orphan(entry, "phrase", problems);
            continue;
        }
        ToolContent::Phrase& phrase = content.Phrases.back();
        std::string& field = entry.Name == "meaning"   ? phrase.Meaning
                             : entry.Name == "picture" ? phrase.Picture
                                                       : phrase.Sound;
        // A repeated name replaces the earlier value without a problem, unlike a second "right" in
        // a question.
        field = entry.Value;
    }
    // Only one gap is reported for each phrase: in a Listen tool, one lacking both meaning and
    // picture is told of the meaning. A Speak tool's phrase needs no picture.
    for (auto phrase = content.Phrases.begin(); phrase != content.Phrases.end();) {
        std::string missing;
        if (phrase->Meaning.empty())
            missing = "meaning";
        else if (toolClass == "Listen" && phrase->Picture.empty())
            missing = "picture";
        if (missing.empty()) {
            ++phrase;
            continue;
        }
        problems.push_back({phrase->Line, "the phrase \"" + phrase->Text + "\" has no " + missing});
        phrase = content.Phrases.erase(phrase);
    }
    // Default names are given after the incomplete phrases are gone, so they follow the final
    // positions: if the first of three phrases was dropped, the second takes the file ending in
    // "-1.wav".
    for (size_t index = 0; index < content.Phrases.size(); ++index) {
        if (content.Phrases[index].Sound.empty())
            content.Phrases[index].Sound = ToolContent::SoundFileOf(section.ToolId, index);
    }
}

void ReadPassages(const LessonFile::Section& section, ToolContent& content, Problems& problems) {
    for (const LessonFile::Entry& entry : section.Entries) {
        if (entry.Value.empty()) {
            Empty(entry, problems);
        } else if (entry.Name == "text") {
            content.Passages.push_back({entry.Value, {}, entry.Line});
        } else if (entry.Name != "translation") {
            Unknown(entry, "Read", problems);
        } else if (content.Passages.empty()) {
            Orphan(entry, "text", problems);
        } else {
            content.Passages.back().Translation = entry.Value;
        }
    }
    // The predicate also reports, so each passage without a translation leaves its problem as it
    // is removed.
    std::erase_if(content.Passages, [&](const ToolContent::Passage& passage) {
        if (!passage.Translation.empty())
            return false;
        problems.push_back({passage.Line, "the text \"" + passage.Text + "\" has no translation"});
        return true;
    });
}

// The question must already be open. A line that does not suit its type is reported and skipped,
// and the question stays open for the lines after it.
void AddToQuestion(const LessonFile::Entry& entry, ToolContent::Question& question, Problems& problems) {
    using Kind = ToolContent::Question::Kind;
    if (entry.Name == "meaning" && question.Type == Kind::Order) {
        question.Meaning = entry.Value;
    } else if (entry.Name == "right" && question.Type == Kind::Choice) {
        // The first answer is the slot of the right one, opened empty by "choose"; once filled,
        // the first value stands and later ones are reported.
        if (!question.Answers.front().empty())
            problems.push_back({entry.Line, "a question has one right answer"});
        else
            question.Answers.front() = entry.Value;
    } else if (entry.Name == "wrong" && question.Type == Kind::Choice) {
        // The size includes the slot of the right answer, filled or not. With three wrong answers
        // the list has four entries, so a fourth wrong one is refused.
        if (question.Answers.size() > ToolContent::kMostWrongAnswers)
            problems.push_back({entry.Line, "a question has at most three wrong answers"});
        else
            question.Answers.push_back(entry.Value);
    } else {
        problems.push_back({entry.Line, "\"" + entry.Name + "\" does not belong to a" +
                                            (question.Type == Kind::Choice ? " \"choose\"" : "n \"order\"") +
                                            " question"});
    }
}

// Called once the section is read, as "right" and "wrong" may come in either order. False means
// that a problem was added and the question is to be dropped.
bool QuestionIsWhole(const ToolContent::Question& question, Problems& problems) {
    if (question.Type == ToolContent::Question::Kind::Order) {
        if (question.Answers.size() >= 2 && question.Answers.size() <= ToolContent::kMostWords)
            return true;
        problems.push_back({question.Line, "a sentence to put in order has two to six words"});
        return false;
    }
    if (question.Answers.front().empty()) {
        problems.push_back({question.Line, "the question \"" + question.Prompt + "\" has no right answer"});
        return false;
    }
    // One entry is the right answer alone, which would leave nothing to choose between.
    if (question.Answers.size() < 2) {
        problems.push_back({question.Line, "the question \"" + question.Prompt + "\" has no wrong answer"});
        return false;
    }
    return true;
}

void ReadQuestions(const LessonFile::Section& section, ToolContent& content, Problems& problems) {
    using Kind = ToolContent::Question::Kind;
    for (const LessonFile::Entry& entry : section.Entries) {
        if (entry.Value.empty()) {
            Empty(entry, problems);
        } else if (entry.Name == "choose") {
            // The empty string holds the place of the right answer, so front() is valid from the
            // start and wrong answers line up behind it even when they come first.
            content.Questions.push_back({Kind::Choice, entry.Value, {std::string()}, {}, entry.Line});
        } else if (entry.Name == "order") {
            // The words are stored in their right order, which is what lets Sentence() rebuild the
            // solution.
            content.Questions.push_back({Kind::Order, entry.Value, WordsOf(entry.Value), {}, entry.Line});
        } else if (entry.Name != "right" && entry.Name != "wrong" && entry.Name != "meaning") {
            Unknown(entry, "Quiz", problems);
        } else if (content.Questions.empty()) {
            // Orphan puts quotes around the whole starter, so the inner ones make the message read
            // "choose" or "order".
            Orphan(entry, "choose\" or \"order", problems);
        } else {
            AddToQuestion(entry, content.Questions.back(), problems);
        }
    }
    std::erase_if(content.Questions, [&](const ToolContent::Question& question) {
        return !QuestionIsWhole(question, problems);
    });
}

} // namespace

bool ToolContent::IsToolClass(std::string_view toolClass) {
    return std::ranges::find(kToolClasses, toolClass) != kToolClasses.end();
}

ToolContent ToolContent::Read(const LessonFile::Section& section, std::string_view toolClass,
                              Problems& problems) {
    ToolContent content;
    if (toolClass == "Listen" || toolClass == "Speak")
        ReadPhrases(section, toolClass, content, problems);
    else if (toolClass == "Read")
        ReadPassages(section, content, problems);
    else if (toolClass == "Quiz")
        ReadQuestions(section, content, problems);
    // This also holds when every item was dropped as incomplete, so such a section gets this
    // problem on top of those of its items. A class that no branch above knows ends here too.
    if (content.Phrases.empty() && content.Passages.empty() && content.Questions.empty())
        problems.push_back({section.Line, "the " + std::string(toolClass) + " tool " + section.ToolId +
                                              " has nothing to teach"});
    return content;
}

std::string ToolContent::SoundFileOf(std::string_view toolId, size_t phraseIndex) {
    // Indexes count from 0 and file names from 1: index 0 of the tool "A" gives "A-1.wav".
    return std::string(toolId) + "-" + std::to_string(phraseIndex + 1) + ".wav";
}

// Joins with single spaces, so an "order" line with uneven blanks comes back evened out, and no
// answers give an empty text.
std::string ToolContent::Question::Sentence() const {
    std::string sentence;
    for (const std::string& word : Answers)
        sentence += (sentence.empty() ? "" : " ") + word;
    return sentence;
}

} // namespace components
