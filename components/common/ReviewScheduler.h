#pragma once

#include <array>
#include <cstddef>

namespace components {

// How well an item was recalled, from a failure to an effortless answer.
enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// What the learner's memory holds of one item: how hard it is to learn (1 to 10) and how long it stays
// (in days: after this long the chance of recalling it has fallen to 90 %).
struct MemoryState {
    double Difficulty = 0;
    double Stability = 0;

    friend bool operator==(const MemoryState&, const MemoryState&) = default;
};

// The spacing of reviews after a memory model with three parts: difficulty, stability and retrievability
// (the chance of recall some days after the last review, falling along a power curve). Each answer moves
// difficulty and stability; the next review is due when retrievability has fallen to the retention wanted.
// The default weights are the published ones fitted to many learners' reviews.
class ReviewScheduler {
public:
    using Weights = std::array<double, 19>;

    static constexpr Weights kDefaultWeights = {0.40255, 1.18385, 3.173,  15.69105, 7.1949, 0.5345, 1.4604,
                                                0.0046,  1.54575, 0.1192, 1.01925,  1.9395, 0.11,   0.29605,
                                                2.2698,  0.2315,  2.9898, 0.51655,  0.6621};
    static constexpr double kDesiredRetention = 0.9;
    static constexpr double kLongestIntervalDays = 36500;

    explicit ReviewScheduler(const Weights& weights = kDefaultWeights,
                             double desiredRetention = kDesiredRetention);

    // The chance of recalling an item of that stability that many days after its last review.
    static double Retrievability(double elapsedDays, double stability);

    // The state after the first answer to an item.
    MemoryState First(Rating rating) const;
    // The state after an answer given elapsedDays after the item's last answer. Answers on the same day
    // (less than a day apart) move stability only a little, as the memory has not had time to fade.
    MemoryState Next(const MemoryState& state, double elapsedDays, Rating rating) const;
    // Whole days until the next review of an item of that stability: at least 1, at most 100 years.
    double IntervalDays(double stability) const;

private:
    double InitialDifficulty(Rating rating) const;
    double NextDifficulty(double difficulty, Rating rating) const;
    double StabilityAfterRecall(const MemoryState& state, double retrievability, Rating rating) const;
    double StabilityAfterLapse(const MemoryState& state, double retrievability) const;
    double SameDayStability(double stability, Rating rating) const;

    Weights m_w;
    double m_desiredRetention;
};

// The rating of a quiz's answer: a wrong answer is Again; a right one is Good in an ordinary time and Hard
// when it took long. Picking the right one of the answers offered is recognition, which a guess can hit, so
// only a sentence put in order (recall of its words, `words` of them) can be Easy, when it came quickly.
// Longer sentences are given more time.
Rating RatingOfChoice(bool right, double seconds);
Rating RatingOfOrder(bool right, double seconds, std::size_t words);

} // namespace components
