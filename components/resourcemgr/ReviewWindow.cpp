/*
 * Runs a review sitting inside a resource window. Open reads the deck and starts a session;
 * ShowQuestion and Choose then take turns, with the next button between them, until ShowEnd. Mouse
 * and number keys meet in Press, which goes by button name. m_answered splits each question in
 * two: while it is false a choice is accepted and the next button ignored, and while it is true
 * the other way round. Each choice is written to the file at once, so closing halfway does not
 * wait for a final save.
 */
#include "components/resourcemgr/ReviewWindow.h"

#include "components/common/LabelStyle.h"
#include "core/Error.h"
#include "core/Guard.h"

namespace components {

namespace {

constexpr int kKeysLeft = 30;
constexpr int kKeysTop = 120;
constexpr int kRowHeight = 28;
constexpr int kKeyWidth = 36;
constexpr int kKeyHeight = 24;
constexpr int kTextHeight = 64;
constexpr platform::Colour kInk = platform::RGB(30, 30, 30);
constexpr platform::Colour kRightColour = platform::RGB(20, 110, 30);
constexpr platform::Colour kWrongColour = platform::RGB(170, 40, 30);

// Positions count from the panel's own corner: place 2 gets key3.bmp at 2 * 28 = 56 pixels down.
std::vector<ButtonPanel::Button> KeyButtons() {
    std::vector<ButtonPanel::Button> keys;
    for (size_t place = 0; place < ReviewSession::kMostChoices; ++place)
        keys.push_back({ReviewWindow::KeyName(place), "key" + std::to_string(place + 1) + ".bmp", 0,
                        static_cast<int>(place) * kRowHeight, kKeyWidth, kKeyHeight});
    return keys;
}

std::string Quoted(const std::string& text) {
    return "\u201C" + text + "\u201D";
}

std::string DueTitle(size_t due) {
    return "Review: " + std::to_string(due) + " due";
}

} // namespace

// The button callbacks hold this, so the object has to stay at its address as long as its panels
// can call back.
ReviewWindow::ReviewWindow(platform::Platform& ui, ResourceWindow& window,
                           const std::filesystem::path& pictures, Clock clock, CourseCalendar::Clock calendar)
    : m_window(window), m_clock(std::move(clock)), m_calendar(std::move(calendar)),
      m_lblFeedback(LabelStyle{30, 236, 260, 20, 10, true, kInk}.Make(ui, window.Window(), "lblFeedback")),
      m_keys(ui, window.Window(), "roseAnswers", pictures,
             ButtonPanel::Place{kKeysLeft, kKeysTop, kKeyWidth,
                                static_cast<int>(ReviewSession::kMostChoices) * kRowHeight},
             KeyButtons(), [this](const std::string& button) { Press(button); }),
      m_buttons(ui, window.Window(), "roseReview", pictures, ButtonPanel::Place{30, 256, 150, 34},
                {{kNext, "nextquestion.bmp", 0, 0, 150, 34}},
                [this](const std::string& button) { Press(button); }) {
    // The window's text starts at 50, so with 64 pixels it ends at 114, just above the first
    // answer key at 120.
    m_window.SetTextArea(kTextHeight, 11);
    // One label for each possible choice is made once, beside its key: the second is at 30 + 36 +
    // 10 = 76 across and 120 + 28 + 3 = 151 down. ShowChoices hides those that a question leaves
    // unused.
    for (size_t place = 0; place < ReviewSession::kMostChoices; ++place)
        m_lblChoices.push_back(LabelStyle{kKeysLeft + kKeyWidth + 10,
                                          kKeysTop + static_cast<int>(place) * kRowHeight + 3, 320,
                                          kKeyHeight, 11, false, kInk}
                                   .Make(ui, window.Window(), "lblChoice" + std::to_string(place + 1)));
}

ReviewWindow::~ReviewWindow() = default;

// KeyButtons, Press, Key and the showing of choices all rely on this one form of name; place 0 is
// "Answer1".
std::string ReviewWindow::KeyName(size_t index) {
    return "Answer" + std::to_string(index + 1);
}

void ReviewWindow::Open(const std::filesystem::path& reviewFile, StudentFolders::WriteCheck check) {
    m_file = reviewFile;
    m_check = std::move(check);
    // Dropped before the read, so that after a failure no earlier session remains and Press
    // ignores the buttons.
    m_session.reset();
    std::string problem;
    core::Guard([&] { m_deck = ReviewDeck::Read(m_file); },
                [&](const core::Error& error) { problem = error.Description(); });
    if (!problem.empty()) {
        m_window.SetTitle("Review");
        m_window.SetText("Your review file cannot be read: " + problem);
        ShowChoices({});
        m_buttons.SetShown(kNext, false);
        return;
    }
    m_session.emplace(m_deck, m_calendar());
    // The title counts everything due, such as 35, although the session asks at most 20 of them.
    m_window.SetTitle(DueTitle(m_session->DueToday()));
    // With nothing due the session is done at once, and Current would have no question to return.
    if (m_session->Done()) {
        ShowEnd();
        return;
    }
    ShowQuestion();
}

void ReviewWindow::Press(const std::string& button) {
    if (!m_session)
        return;
    if (button == kNext) {
        // Without an answer the item is not passed over.
        if (!m_answered)
            return;
        m_session->Next();
        if (m_session->Done())
            ShowEnd();
        else
            ShowQuestion();
        return;
    }
    for (size_t place = 0; place < ReviewSession::kMostChoices; ++place) {
        if (button == KeyName(place)) {
            Choose(place);
            return;
        }
    }
}

void ReviewWindow::Key(int& keyCode) {
    // Only '1' to '4' are handled. Any other key keeps its code, so that the resource window can
    // still scroll with it. '3' - '1' = 2 leads to "Answer3".
    if (keyCode < '1' || keyCode >= '1' + static_cast<int>(ReviewSession::kMostChoices))
        return;
    const std::string key = KeyName(static_cast<size_t>(keyCode - '1'));
    keyCode = 0;
    // Choose switches the keys off after an answer, so a second press of a number goes nowhere.
    if (m_keys.IsOn(key))
        Press(key);
}

void ReviewWindow::ShowQuestion() {
    const ReviewSession::Question& question = m_session->Current();
    m_answered = false;
    m_window.SetText("Item " + std::to_string(m_session->Index() + 1) + " of " +
                     std::to_string(m_session->Questions().size()) + "\n" + question.Prompt);
    ShowChoices(question.Choices);
    m_lblFeedback->SetCaption("");
    m_buttons.SetShown(kNext, true);
    m_buttons.SetOn(kNext, false);
    // Read last, once the question is on show, so that the measured time is the learner's own.
    m_shownAt = m_clock();
}

void ReviewWindow::ShowChoices(const std::vector<std::string>& choices) {
    // Goes through all the places, not just the choices, so that nothing stays from a question
    // that had more. An empty list hides them all.
    for (size_t place = 0; place < ReviewSession::kMostChoices; ++place) {
        const bool used = place < choices.size();
        m_keys.SetShown(KeyName(place), used);
        m_lblChoices[place]->SetCaption(used ? choices[place] : "");
        m_lblChoices[place]->SetVisible(used);
    }
}

void ReviewWindow::Choose(size_t choice) {
    // A question has fewer than four choices when the deck offers too few different meanings.
    if (m_answered || choice >= m_session->Current().Choices.size())
        return;
    // Set before the write, so that a failed write does not let the same question be answered
    // twice.
    m_answered = true;
    const double seconds = std::chrono::duration<double>(m_clock() - m_shownAt).count();
    const ReviewSession::Question question = m_session->Current();
    // The answer goes into a copy, which replaces m_deck only after the write has returned. On an
    // error m_deck stays as it was.
    ReviewDeck deck = m_deck;
    std::string problem;
    // Read anew, so that what a lesson wrote since the window opened stays.
    core::Guard(
        [&] {
            deck = ReviewDeck::Read(m_file);
            m_session->Answer(choice, seconds, deck, m_calendar());
            // Comes right before the write, so that a check that throws leaves the file untouched.
            if (m_check)
                m_check();
            deck.Write(m_file);
            m_deck = deck;
        },
        [&](const core::Error& error) { problem = error.Description(); });
    const bool right = choice == question.Right;
    for (size_t place = 0; place < question.Choices.size(); ++place)
        m_keys.SetOn(KeyName(place), false);
    m_lblFeedback->SetForeColor(right ? kRightColour : kWrongColour);
    // A failed write takes the place of the result in words; the colour still tells right from
    // wrong.
    m_lblFeedback->SetCaption(!problem.empty() ? "Your answer could not be kept: " + problem
                              : right          ? "Right!"
                                      : "It means " + Quoted(question.Choices[question.Right]) + ".");
    m_buttons.SetOn(kNext, true);
}

void ReviewWindow::ShowEnd() {
    ShowChoices({});
    m_buttons.SetShown(kNext, false);
    m_lblFeedback->SetCaption("");
    // Next is possible only after an answer, so the index equals the number answered. It is 0 here
    // only when the session had nothing to ask.
    const size_t asked = m_session->Index();
    // Counted anew from the deck, so it includes items beyond the sitting's 20 and those cut off
    // by its time limit.
    const size_t left = m_deck.DueOn(m_calendar()).size();
    std::string text = asked == 0 ? "Nothing is due today. Come back tomorrow, or learn a new lesson."
                                  : "Review done: " + std::to_string(m_session->RightSoFar()) + " of " +
                                        std::to_string(asked) + " right.";
    if (asked > 0)
        text += left == 0 ? " Nothing more is due today." : " Still due today: " + std::to_string(left) + ".";
    m_window.SetText(text);
    m_window.SetTitle(DueTitle(left));
}

} // namespace components
