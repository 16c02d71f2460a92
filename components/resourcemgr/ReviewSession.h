#pragma once

#include "components/common/ReviewDeck.h"

#include <cstddef>
#include <string>
#include <vector>

namespace components {

// One sitting of review: the items due, the longest due first, asked one after the other as a choice of
// their meaning among the meanings of other items. A sitting holds at most 20 items (some 5 to 10 minutes
// at the pace of a quiz) and ends early once 10 minutes are spent, so that a long absence comes back in
// sittings, not one wall of items.
class ReviewSession {
public:
    static constexpr size_t kMostItems = 20;
    static constexpr double kLongestSeconds = 600;
    static constexpr size_t kMostChoices = 4;

    struct Question {
        std::string Text;
        std::string Prompt;
        // The answers in the order shown; never two alike, and only one the item's meaning.
        std::vector<std::string> Choices;
        size_t Right = 0;
    };

    ReviewSession(const ReviewDeck& deck, double today);

    // The number due today, all of them, not only those of this sitting.
    size_t DueToday() const { return m_dueToday; }
    const std::vector<Question>& Questions() const { return m_questions; }
    // The question on show; done when none is left or the sitting's time is spent.
    bool Done() const { return m_current >= m_questions.size() || m_seconds >= kLongestSeconds; }
    const Question& Current() const { return m_questions[m_current]; }
    size_t Index() const { return m_current; }
    size_t RightSoFar() const { return m_right; }

    // Takes the learner's choice, made in that many seconds, into the deck; true when it was right.
    bool Answer(size_t choice, double seconds, ReviewDeck& deck, double today);
    void Next() { ++m_current; }

private:
    std::vector<Question> m_questions;
    size_t m_dueToday = 0;
    size_t m_current = 0;
    size_t m_right = 0;
    double m_seconds = 0;
};

} // namespace components
