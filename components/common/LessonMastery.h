#pragma once

#include "components/common/ReviewDeck.h"

#include <optional>
#include <string_view>

namespace components {

// How far a learner has come with a lesson: not entered; entered (time in it, as the menu colours it);
// practised (its quiz taken); mastered (the quiz's best score at least 80 % and every word and phrase of the
// lesson reviewed at least once a day or more after it was last answered), so that entering a lesson alone
// never counts as knowing it.
enum class Mastery { NotEntered, Entered, Practised, Mastered };

struct LessonMastery {
    static constexpr int kMasteredScore = 80;

    // bestQuiz: the best score of the lesson's quiz, nothing when it was never taken.
    static Mastery Of(std::string_view lessonId, bool entered, std::optional<int> bestQuiz,
                      const ReviewDeck& deck);
    static std::string_view Name(Mastery mastery);
};

} // namespace components
