#pragma once

#include "components/common/ButtonPanel.h"
#include "components/common/ToolContent.h"
#include "components/toolmgr/TeachingTool.h"

#include <memory>
#include <optional>
#include <vector>

namespace components {

// Quiz: the lesson's questions one after the other. A multiple-choice question offers its answers behind the
// keys 1 to 4; a word-order question offers the sentence's words, shuffled, behind the keys 1 to 6, to be
// picked in order (Undo takes the last one back). The first answer to a question counts; feedback follows
// it, and Next question goes on. At the end the score, the share of questions answered right, in percent,
// goes to the learner's records, and Try again starts the quiz anew.
//
// The answers are shown rotated, by a step that depends on the question and the attempt, so that the right
// answer does not always sit in the same place and a sentence never shows in its own order.
class QuizTool final : public TeachingTool {
public:
    static constexpr const char* kNextQuestion = "NextQuestion";
    static constexpr const char* kUndo = "Undo";
    static constexpr const char* kTryAgain = "TryAgain";
    static constexpr size_t kMostKeys = 6;

    QuizTool(const ToolPlace& place, ToolContent content);

    std::vector<ButtonRing::Stop> Stops() const override;
    void Press(const std::string& button) override;
    bool TakeKey(int keyCode) override;

    // The name of the button of the answer or word shown at that place, from 0.
    static std::string KeyName(size_t index);
    // Where the answer or word of that index of the question's list shows, for a question and an attempt
    // counted from 0.
    static size_t ShownPlace(const ToolContent::Question& question, size_t questionIndex, size_t attempt,
                             size_t answerIndex);

    size_t Right() const { return m_right; }
    bool Finished() const { return m_finished; }

private:
    void StartAttempt();
    void ShowQuestion();
    // The count includes the question just answered.
    void ShowCounter();
    void Choose(size_t place);
    void PickWord(size_t place);
    void UndoWord();
    void Answered(bool right, const std::string& feedback);
    void Finish();
    const ToolContent::Question& Current() const { return m_content.Questions[m_question]; }
    // The answers in the order shown.
    std::vector<std::string> ShownAnswers() const;

    ToolPlace m_place;
    ToolContent m_content;
    size_t m_attempt = 0;
    size_t m_question = 0;
    size_t m_right = 0;
    bool m_answered = false;
    bool m_finished = false;
    std::vector<size_t> m_picked; // places of the words picked, in order
    std::unique_ptr<platform::Label> m_lblCounter;
    std::unique_ptr<platform::Label> m_lblPrompt;
    std::vector<std::unique_ptr<platform::Label>> m_lblAnswers;
    std::unique_ptr<platform::Label> m_lblBuilt;
    std::unique_ptr<platform::Label> m_lblFeedback;
    ButtonPanel m_keys;
    ButtonPanel m_buttons;
};

} // namespace components
