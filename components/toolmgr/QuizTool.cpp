/*
 * Runs the quiz as a set of states held in m_question, m_attempt, m_picked and m_answered. Clicks
 * on both panels and the digits taken by TakeKey meet in Press, which hands them to Choose,
 * PickWord or UndoWord, or moves on. Choose and the last PickWord of a sentence end in Answered,
 * which closes the question and opens Next question; after the last question Finish reports the
 * score. An answer's index in the question's list and its place on the screen are different
 * numbers: ShownPlace turns the first into the second, and m_picked holds places.
 */
#include "components/toolmgr/QuizTool.h"

#include "components/common/LabelStyle.h"

#include <cmath>

namespace components {

namespace {

constexpr platform::Colour kPale = platform::RGB(200, 220, 255);
constexpr platform::Colour kRightColour = platform::RGB(120, 230, 120);
constexpr platform::Colour kWrongColour = platform::RGB(255, 150, 120);
constexpr int kKeysLeft = 50;
constexpr int kKeysTop = 212;
constexpr int kRowHeight = 27;
constexpr int kColumnWidth = 270;
constexpr int kRowsPerColumn = 3;
constexpr int kKeyWidth = 36;
constexpr int kKeyHeight = 24;

// The keys stand in two columns of three, in the panel's pixels.
int KeyLeft(size_t place) {
    // The division comes first and drops the remainder, which gives the column: place 4 is in
    // column 4 / 3 = 1, so its left is 270. In KeyTop its row is 4 % 3 = 1, so its top is 27.
    return static_cast<int>(place) / kRowsPerColumn * kColumnWidth;
}

int KeyTop(size_t place) {
    return static_cast<int>(place) % kRowsPerColumn * kRowHeight;
}

std::vector<ButtonPanel::Button> KeyButtons() {
    std::vector<ButtonPanel::Button> keys;
    for (size_t place = 0; place < QuizTool::kMostKeys; ++place)
        keys.push_back({QuizTool::KeyName(place), "key" + std::to_string(place + 1) + ".bmp", KeyLeft(place),
                        KeyTop(place), kKeyWidth, kKeyHeight});
    return keys;
}

std::string Quoted(const std::string& text) {
    return "\u201C" + text + "\u201D";
}

} // namespace

QuizTool::QuizTool(const ToolPlace& place, ToolContent content)
    : m_place(place), m_content(std::move(content)),
      m_lblCounter(LabelStyle{50, 148, 540, 20, 10, false, kPale}.Make(place.Ui, place.Window, "lblCounter")),
      m_lblPrompt(LabelStyle{50, 168, 540, 42, 14, true}.Make(place.Ui, place.Window, "lblPrompt")),
      m_lblBuilt(LabelStyle{50, 296, 540, 22, 12, true, platform::RGB(255, 214, 64)}.Make(
          place.Ui, place.Window, "lblBuilt")),
      m_lblFeedback(LabelStyle{50, 320, 540, 26, 13, true}.Make(place.Ui, place.Window, "lblFeedback")),
      m_keys(place.Ui, place.Window, "roseAnswers", place.Course / "components",
             ButtonPanel::Place{kKeysLeft, kKeysTop, 2 * kColumnWidth, kRowsPerColumn * kRowHeight},
             KeyButtons(), [this](const std::string& button) { Press(button); }),
      m_buttons(place.Ui, place.Window, "roseTool", place.Course / "components",
                ButtonPanel::Place{70, 350, 460, 40},
                {{kNextQuestion, "nextquestion.bmp", 0, 0, 150, 34},
                 {kUndo, "undo.bmp", 170, 0, 100, 34},
                 {kTryAgain, "tryagain.bmp", 290, 0, 150, 34}},
                [this](const std::string& button) { Press(button); }) {
    // Six labels are made whatever the questions need, as ShowQuestion and Finish go through all
    // the places. These coordinates are the window's, so the panel's own left and top are added to
    // those of the key.
    for (size_t key = 0; key < kMostKeys; ++key)
        m_lblAnswers.push_back(LabelStyle{kKeysLeft + KeyLeft(key) + kKeyWidth + 10,
                                          kKeysTop + KeyTop(key) + 2, kColumnWidth - kKeyWidth - 14,
                                          kKeyHeight, 12}
                                   .Make(place.Ui, place.Window, "lblAnswer" + std::to_string(key + 1)));
    // Comes last because it shows the first question, which needs the panels and the answer labels
    // in place.
    StartAttempt();
}

std::string QuizTool::KeyName(size_t index) {
    return "Answer" + std::to_string(index + 1);
}

size_t QuizTool::ShownPlace(const ToolContent::Question& question, size_t questionIndex, size_t attempt,
                            size_t answerIndex) {
    // An Order step runs from 1 to count - 1, so no word keeps its own place; this needs at least
    // two words, or the remainder would divide by zero. A Choice step may be 0. With four answers
    // on the first attempt, question 0 has step 1 and shows the right answer, index 0, at place 1,
    // while question 3 has step 4 % 4 = 0 and shows it at place 0. Four words in question 2 on
    // attempt 1 get step 1 + 3 % 3 = 1, so the last word shows first.
    const size_t count = question.Answers.size();
    const size_t step = question.Type == ToolContent::Question::Kind::Order
                            ? 1 + (questionIndex + attempt) % (count - 1)
                            : (questionIndex + attempt + 1) % count;
    return (answerIndex + step) % count;
}

std::vector<ButtonRing::Stop> QuizTool::Stops() const {
    std::vector<ButtonRing::Stop> stops = m_keys.Stops();
    for (const ButtonRing::Stop& stop : m_buttons.Stops())
        stops.push_back(stop);
    return stops;
}

void QuizTool::Press(const std::string& button) {
    if (button == kNextQuestion) {
        if (!m_answered)
            return;
        // After the last question m_question equals the number of questions, so Current() must not
        // be used again until StartAttempt sets it back to 0.
        ++m_question;
        if (m_question >= m_content.Questions.size())
            Finish();
        else
            ShowQuestion();
    } else if (button == kUndo) {
        UndoWord();
    } else if (button == kTryAgain) {
        // Raised before the restart, as ShowQuestion takes the rotation from it.
        ++m_attempt;
        StartAttempt();
    } else {
        for (size_t place = 0; place < kMostKeys; ++place) {
            if (button != KeyName(place))
                continue;
            if (Current().Type == ToolContent::Question::Kind::Choice)
                Choose(place);
            else
                PickWord(place);
            break;
        }
    }
    // Reached after each press but a Next question that came before the answer, which returns
    // above.
    m_place.Events.ButtonsChanged();
}

// Returns true for the digits 1 to 6 even when that key is off or the quiz is done, and false for
// other codes. The digit 3 becomes index 2, whose button is Answer3.
bool QuizTool::TakeKey(int keyCode) {
    if (keyCode < '1' || keyCode >= '1' + static_cast<int>(kMostKeys))
        return false;
    const std::string key = KeyName(static_cast<size_t>(keyCode - '1'));
    if (m_finished || !m_keys.IsOn(key))
        return true;
    Press(key);
    return true;
}

void QuizTool::StartAttempt() {
    m_question = 0;
    m_right = 0;
    m_finished = false;
    ShowQuestion();
}

std::vector<std::string> QuizTool::ShownAnswers() const {
    const ToolContent::Question& question = Current();
    std::vector<std::string> shown(question.Answers.size());
    // The rotation gives each index a place of its own, so every slot is filled exactly once.
    for (size_t index = 0; index < question.Answers.size(); ++index)
        shown[ShownPlace(question, m_question, m_attempt, index)] = question.Answers[index];
    return shown;
}

void QuizTool::ShowQuestion() {
    const ToolContent::Question& question = Current();
    const bool order = question.Type == ToolContent::Question::Kind::Order;
    m_answered = false;
    m_picked.clear();
    ShowCounter();
    m_lblPrompt->SetCaption(
        order
            ? "Put the words in order" +
                  (question.Meaning.empty() ? std::string(":") : std::string(": ") + Quoted(question.Meaning))
            : question.Prompt);
    const std::vector<std::string> shown = ShownAnswers();
    for (size_t place = 0; place < kMostKeys; ++place) {
        const bool used = place < shown.size();
        m_keys.SetShown(KeyName(place), used);
        m_lblAnswers[place]->SetCaption(used ? shown[place] : "");
        m_lblAnswers[place]->SetVisible(used);
    }
    m_lblBuilt->SetCaption(order ? "Your sentence:" : "");
    m_lblFeedback->SetCaption("");
    m_buttons.SetShown(kNextQuestion, true);
    m_buttons.SetOn(kNextQuestion, false);
    m_buttons.SetShown(kUndo, order);
    // Nothing is picked yet, so Undo starts off; PickWord turns it on with the first word.
    if (order)
        m_buttons.SetOn(kUndo, false);
    m_buttons.SetShown(kTryAgain, false);
    m_place.Events.QuestionShown();
}

void QuizTool::ShowCounter() {
    m_lblCounter->SetCaption("Question " + std::to_string(m_question + 1) + " of " +
                             std::to_string(m_content.Questions.size()) +
                             "   \u00B7   right so far: " + std::to_string(m_right));
}

void QuizTool::Choose(size_t place) {
    if (m_answered)
        return;
    const std::vector<std::string> shown = ShownAnswers();
    // The content lists the right answer of a Choice question first. The test compares texts, not
    // places, so it holds whatever the rotation.
    const std::string& rightAnswer = Current().Answers.front();
    const bool right = shown[place] == rightAnswer;
    Answered(right, right ? "Right! " + Quoted(rightAnswer) + " is correct."
                          : "Not quite: the answer is " + Quoted(rightAnswer) + ".");
}

void QuizTool::PickWord(size_t place) {
    if (m_answered)
        return;
    m_picked.push_back(place);
    // A picked key goes off so that its word is not used twice. The number of places picked can
    // then tell when the sentence is complete.
    m_keys.SetOn(KeyName(place), false);
    const std::vector<std::string> shown = ShownAnswers();
    std::string built;
    for (const size_t picked : m_picked)
        built += (built.empty() ? "" : " ") + shown[picked];
    m_lblBuilt->SetCaption("Your sentence: " + built);
    m_buttons.SetOn(kUndo, true);
    if (m_picked.size() < shown.size())
        return;
    const std::string sentence = Current().Sentence();
    // Comparing the built text rather than the places lets two equal words, such as "the" twice,
    // be picked in either order.
    const bool right = built == sentence;
    Answered(right, right ? "Right! That is the sentence." : "Not quite: it is " + Quoted(sentence) + ".");
}

void QuizTool::UndoWord() {
    // The last word of a sentence sets m_answered at once, so it cannot be taken back; Undo works
    // only while words are left to pick.
    if (m_answered || m_picked.empty())
        return;
    m_keys.SetOn(KeyName(m_picked.back()), true);
    m_picked.pop_back();
    const std::vector<std::string> shown = ShownAnswers();
    std::string built;
    for (const size_t picked : m_picked)
        built += (built.empty() ? "" : " ") + shown[picked];
    m_lblBuilt->SetCaption("Your sentence: " + built);
    m_buttons.SetOn(kUndo, !m_picked.empty());
}

void QuizTool::Answered(bool right, const std::string& feedback) {
    // Choose, PickWord and UndoWord return early once this is set, so a question is counted once.
    // It stays set until ShowQuestion clears it for the next one.
    m_answered = true;
    m_right += right ? 1 : 0;
    m_place.Events.QuestionAnswered(Current(), right);
    ShowCounter();
    m_lblFeedback->SetForeColor(right ? kRightColour : kWrongColour);
    m_lblFeedback->SetCaption(feedback);
    for (size_t place = 0; place < Current().Answers.size(); ++place)
        m_keys.SetOn(KeyName(place), false);
    if (Current().Type == ToolContent::Question::Kind::Order)
        m_buttons.SetOn(kUndo, false);
    m_buttons.SetOn(kNextQuestion, true);
}

void QuizTool::Finish() {
    m_finished = true;
    const size_t total = m_content.Questions.size();
    // Rounds to the nearest whole percent, halves upwards: 2 of 3 gives 67, and 1 of 8, which is
    // 12.5, gives 13.
    const int percent =
        static_cast<int>(std::lround(100.0 * static_cast<double>(m_right) / static_cast<double>(total)));
    // An empty result means there is no best score to show, and the feedback below then tells the
    // learner that the score was not kept. The label of the built sentence is used again for the
    // best score.
    const std::optional<int> best = m_place.Events.QuizDone(percent);
    m_lblCounter->SetCaption("Quiz done");
    m_lblPrompt->SetCaption("Your score: " + std::to_string(percent) + " % (" + std::to_string(m_right) +
                            " of " + std::to_string(total) + " right).");
    for (size_t place = 0; place < kMostKeys; ++place) {
        m_keys.SetShown(KeyName(place), false);
        m_lblAnswers[place]->SetVisible(false);
    }
    m_lblBuilt->SetCaption(best ? "Your best score in this quiz: " + std::to_string(*best) + " %." : "");
    m_lblFeedback->SetForeColor(kPale);
    m_lblFeedback->SetCaption(best ? "Try again to better it, or go on with Next tool."
                                   : "Your score could not be kept in your records.");
    m_buttons.SetShown(kNextQuestion, false);
    m_buttons.SetShown(kUndo, false);
    m_buttons.SetShown(kTryAgain, true);
}

} // namespace components
