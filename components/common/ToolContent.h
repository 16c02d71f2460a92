#pragma once

#include "components/common/LessonFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace components {

// What one teaching tool teaches, read from its section of the lesson file by the tool's class:
// - "Listen" and "Speak": phrases, each started by "phrase = <Spanish>" and followed by "meaning =
// <English>",
//   "picture = <name>" (a drawing of the course's pictures folder, needed by Listen) and optionally
//   "sound = <file>" (a recording of the sounds folder; without it the build speaks the phrase into
//   "<tool id>-<n>.wav").
// - "Read": passages, each "text = <Spanish>" followed by "translation = <English>".
// - "Quiz": questions, either "choose = <question>" with one "right = <answer>" and one to three
//   "wrong = <answer>", or "order = <Spanish sentence>" (two to six words, put in order by the learner)
//   optionally followed by "meaning = <English>".
class ToolContent {
public:
    struct Phrase {
        std::string Text;
        std::string Meaning;
        std::string Picture;
        std::string Sound;
        int Line = 0;
    };
    struct Passage {
        std::string Text;
        std::string Translation;
        int Line = 0;
    };
    struct Question {
        enum class Kind { Choice, Order };
        Kind Type = Kind::Choice;
        std::string Prompt;
        // Choice: the right answer first, then the wrong ones. Order: the sentence's words in order.
        std::vector<std::string> Answers;
        std::string Meaning;
        int Line = 0;

        // Order: the sentence, its words joined by blanks.
        std::string Sentence() const;
    };

    static constexpr size_t kMostWrongAnswers = 3;
    static constexpr size_t kMostWords = 6;

    // The classes of tools the tool manager runs.
    static bool IsToolClass(std::string_view toolClass);

    // Reads the section; every fault found goes into problems with its line, and the faulty part is left
    // out. A tool without anything to teach is a problem at its heading.
    static ToolContent Read(const LessonFile::Section& section, std::string_view toolClass,
                            std::vector<LessonFile::Problem>& problems);

    // The file a phrase's sound is kept in, inside the course's sounds folder.
    static std::string SoundFileOf(std::string_view toolId, size_t phraseIndex);

    std::vector<Phrase> Phrases;
    std::vector<Passage> Passages;
    std::vector<Question> Questions;
};

} // namespace components
