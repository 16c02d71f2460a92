/*
 * Grades a learner's progress in a lesson from whether it was entered, its best quiz score and the
 * review deck.
 */
#include "components/common/LessonMastery.h"

#include <algorithm>

namespace components {

Mastery LessonMastery::Of(std::string_view lessonId, bool entered, std::optional<int> bestQuiz,
                          const ReviewDeck& deck) {
    // Without a quiz score the deck is not looked at, so reviews alone never lift a lesson past
    // Entered.
    if (!bestQuiz)
        return entered ? Mastery::Entered : Mastery::NotEntered;
    // A lesson that taught no item to review is mastered by its quiz alone.
    const bool allReviewed = std::ranges::all_of(deck.Items(), [&](const ReviewItem& item) {
        // Items of other lessons pass, so they cannot hold this one back.
        return item.LessonId != lessonId || item.SpacedAnswers > 0;
    });
    // A score of 80 is enough and 79 is not; one item of the lesson without a spaced answer also
    // keeps it at Practised.
    return *bestQuiz >= kMasteredScore && allReviewed ? Mastery::Mastered : Mastery::Practised;
}

std::string_view LessonMastery::Name(Mastery mastery) {
    switch (mastery) {
    case Mastery::NotEntered:
        return "not entered";
    case Mastery::Entered:
        return "entered";
    case Mastery::Practised:
        return "practised";
    case Mastery::Mastered:
        return "mastered";
    }
    return "";
}

} // namespace components
