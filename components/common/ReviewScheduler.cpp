/*
 * Computes how an answer changes an item's difficulty and stability, and how many days may pass
 * before the next review. First needs only the rating; Next chooses among three stability formulas
 * by the days passed and the rating; IntervalDays turns the resulting stability into a wait. The
 * scheduler holds only its weights and the retention wanted, so the caller keeps each item's state
 * and passes it back in. Two free functions derive the rating from correctness and time.
 */
#include "components/common/ReviewScheduler.h"

#include <algorithm>
#include <cmath>

namespace components {

namespace {

constexpr double kDecay = -0.5;
// Chosen so that retrievability is 90 % after as many days as the stability.
constexpr double kFactor = 19.0 / 81.0;
constexpr double kLeastDifficulty = 1;
constexpr double kMostDifficulty = 10;
// Stability is a divisor and the base of a negative power, so it must stay above zero.
constexpr double kLeastStability = 0.01;

// Answer times in seconds: reading a question and its answers takes some seconds; a sentence's words are
// found one by one.
constexpr double kSlowChoiceSeconds = 15;
constexpr double kQuickSecondsPerWord = 1.5;
constexpr double kSlowSecondsPerWord = 5;

double Grade(Rating rating) {
    return static_cast<double>(rating);
}

double ClampDifficulty(double difficulty) {
    return std::clamp(difficulty, kLeastDifficulty, kMostDifficulty);
}

} // namespace

ReviewScheduler::ReviewScheduler(const Weights& weights, double desiredRetention)
    : m_w(weights), m_desiredRetention(desiredRetention) {}

double ReviewScheduler::Retrievability(double elapsedDays, double stability) {
    // When the days equal the stability, the base is 1 + 19/81 = 100/81, and its power -0.5 is
    // 9/10.
    return std::pow(1 + kFactor * std::max(elapsedDays, 0.0) / stability, kDecay);
}

// The first four weights are the starting stabilities in the order of the ratings: Again takes
// 0.40255 and Good 3.173.
MemoryState ReviewScheduler::First(Rating rating) const {
    return {ClampDifficulty(InitialDifficulty(rating)),
            std::max(m_w[static_cast<size_t>(rating) - 1], kLeastStability)};
}

MemoryState ReviewScheduler::Next(const MemoryState& state, double elapsedDays, Rating rating) const {
    double stability = 0;
    if (elapsedDays < 1) {
        stability = SameDayStability(state.Stability, rating);
    } else {
        const double retrievability = Retrievability(elapsedDays, state.Stability);
        stability = rating == Rating::Again ? StabilityAfterLapse(state, retrievability)
                                            : StabilityAfterRecall(state, retrievability, rating);
    }
    return {NextDifficulty(state.Difficulty, rating), std::max(stability, kLeastStability)};
}

double ReviewScheduler::IntervalDays(double stability) const {
    // Solves Retrievability for the days. At a retention of 0.9 the factors cancel and the wait is
    // the stability itself; at 0.8 it is about 2.4 times that.
    const double days = stability / kFactor * (std::pow(m_desiredRetention, 1 / kDecay) - 1);
    return std::clamp(std::round(days), 1.0, kLongestIntervalDays);
}

double ReviewScheduler::InitialDifficulty(Rating rating) const {
    return m_w[4] - std::exp(m_w[5] * (Grade(rating) - 1)) + 1;
}

double ReviewScheduler::NextDifficulty(double difficulty, Rating rating) const {
    // The step shrinks as difficulty nears its top, and the result is pulled a little towards the
    // difficulty of an easy first answer, so that items do not stay hard for ever.
    const double step = -m_w[6] * (Grade(rating) - 3);
    // Good leaves moved at the old difficulty. Again at difficulty 5 adds 2.9208 * 5 / 9, which
    // makes about 6.62, and the pull then brings it to about 6.61.
    const double moved = difficulty + step * (kMostDifficulty - difficulty) / 9;
    return ClampDifficulty(m_w[7] * InitialDifficulty(Rating::Easy) + (1 - m_w[7]) * moved);
}

double ReviewScheduler::StabilityAfterRecall(const MemoryState& state, double retrievability,
                                             Rating rating) const {
    const double hardPenalty = rating == Rating::Hard ? m_w[15] : 1;
    const double easyBonus = rating == Rating::Easy ? m_w[16] : 1;
    // Growth is larger for easier items, for less stable ones and for those closer to being
    // forgotten. Stability 3.173 and difficulty 5.28, answered Good after 3 days, grow to about
    // 10.7.
    const double growth = std::exp(m_w[8]) * (11 - state.Difficulty) * std::pow(state.Stability, -m_w[9]) *
                          (std::exp(m_w[10] * (1 - retrievability)) - 1) * hardPenalty * easyBonus;
    return state.Stability * (growth + 1);
}

double ReviewScheduler::StabilityAfterLapse(const MemoryState& state, double retrievability) const {
    const double stability = m_w[11] * std::pow(state.Difficulty, -m_w[12]) *
                             (std::pow(state.Stability + 1, m_w[13]) - 1) *
                             std::exp(m_w[14] * (1 - retrievability));
    // Forgetting never makes a memory last longer than it did.
    return std::min(stability, state.Stability);
}

double ReviewScheduler::SameDayStability(double stability, Rating rating) const {
    // With the default weights Good multiplies stability by about 1.41 and Again halves it.
    return stability * std::exp(m_w[17] * (Grade(rating) - 3 + m_w[18]));
}

Rating RatingOfChoice(bool right, double seconds) {
    if (!right)
        return Rating::Again;
    return seconds <= kSlowChoiceSeconds ? Rating::Good : Rating::Hard;
}

Rating RatingOfOrder(bool right, double seconds, std::size_t words) {
    if (!right)
        return Rating::Again;
    // A sentence of no words counts as one, which avoids dividing by zero. Eight words in 12
    // seconds are Easy, in 24 Good and in 48 Hard.
    const double perWord = seconds / static_cast<double>(std::max<std::size_t>(words, 1));
    if (perWord <= kQuickSecondsPerWord)
        return Rating::Easy;
    return perWord <= kSlowSecondsPerWord ? Rating::Good : Rating::Hard;
}

} // namespace components
