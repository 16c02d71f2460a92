#include "components/resourcemgr/ReviewSession.h"

#include "core/Text.h"

#include <algorithm>

namespace components {

namespace {

// Wrong choices: meanings of other items, none like the right one (letter case aside) nor like each other,
// starting at a place that moves with the question so that each item meets other neighbours.
std::vector<std::string> WrongChoices(const std::vector<ReviewItem>& items, const ReviewItem& item,
                                      size_t seed) {
    std::vector<std::string> wrong;
    for (size_t step = 0; step < items.size() && wrong.size() + 1 < ReviewSession::kMostChoices; ++step) {
        const std::string& meaning = items[(seed + step) % items.size()].Meaning;
        const auto alike = [&](const std::string& other) { return core::EqualsNoCase(other, meaning); };
        if (meaning.empty() || alike(item.Meaning) || std::ranges::any_of(wrong, alike))
            continue;
        wrong.push_back(meaning);
    }
    return wrong;
}

ReviewSession::Question QuestionOf(const std::vector<ReviewItem>& items, const ReviewItem& item,
                                   size_t index) {
    ReviewSession::Question question{item.Text, "What does \u201C" + item.Text + "\u201D mean?", {}, 0};
    question.Choices = WrongChoices(items, item, index * 7 + item.Text.size());
    // The right answer's place turns with the question, so that it gives nothing away.
    question.Right = (index * 3 + item.Text.size()) % (question.Choices.size() + 1);
    question.Choices.insert(question.Choices.begin() + static_cast<std::ptrdiff_t>(question.Right),
                            item.Meaning);
    return question;
}

} // namespace

ReviewSession::ReviewSession(const ReviewDeck& deck, double today) {
    const std::vector<ReviewItem> due = deck.DueOn(today);
    m_dueToday = due.size();
    for (size_t index = 0; index < due.size() && index < kMostItems; ++index)
        m_questions.push_back(QuestionOf(deck.Items(), due[index], index));
}

bool ReviewSession::Answer(size_t choice, double seconds, ReviewDeck& deck, double today) {
    const bool right = choice == Current().Right;
    m_right += right ? 1 : 0;
    m_seconds += seconds;
    deck.Answer(Current().Text, RatingOfChoice(right, seconds), today);
    return right;
}

} // namespace components
