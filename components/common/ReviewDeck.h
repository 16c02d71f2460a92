#pragma once

#include "components/common/ReviewScheduler.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// One word or phrase the learner met, with its memory state.
struct ReviewItem {
    // The word or phrase in the language taught: the item's key, compared exactly.
    std::string Text;
    std::string Meaning;
    // The lesson that taught it.
    std::string LessonId;
    // Dates are automation dates; reviews count whole days.
    double Met = 0;
    // Nothing before the item's first answer.
    std::optional<MemoryState> Memory;
    double LastAnswer = 0;
    double Due = 0;
    int Answers = 0;
    int Lapses = 0;
    // Answers given at least a day after the answer before them (or after the item was met): the reviews
    // that show the item was remembered, not only just seen.
    int SpacedAnswers = 0;

    friend bool operator==(const ReviewItem&, const ReviewItem&) = default;
};

// The learner's review file: every word and phrase met, one a line of UTF-8 text in the learner's folder,
// beside the progress file and never inside it. A line that cannot be read (torn, or edited by hand into
// something else) is no item, but is kept as it stands, so that writing the file loses nothing; every
// other item keeps its state. Each change reads the file, changes it and writes it whole through the
// durable writer, so the tool manager and the resource manager can both change it.
class ReviewDeck {
public:
    static constexpr const char* kFileName = "Review.txt";

    // Nothing read: an empty deck.
    ReviewDeck() = default;
    // The deck of the learner's folder (which ends with the path separator, as student folders do). A
    // missing file is an empty deck; a file that cannot be read raises core::Error 75 naming it.
    static ReviewDeck Read(const std::filesystem::path& file);
    static std::filesystem::path FileIn(const std::string& studentFolder);
    // Throws core::Error 75 naming the file when it cannot be written; it then stays as it was.
    void Write(const std::filesystem::path& file) const;

    static ReviewDeck Parse(std::string_view content);
    std::string Format() const;

    // Notes an item met on that date; an item met before keeps its state (and its lesson).
    void Meet(std::string_view text, std::string_view meaning, std::string_view lessonId, double date);
    // Takes an answer to the item on that date; false when there is no such item.
    bool Answer(std::string_view text, Rating rating, double date,
                const ReviewScheduler& scheduler = ReviewScheduler());

    const ReviewItem* Find(std::string_view text) const;
    const std::vector<ReviewItem>& Items() const { return m_items; }
    // The items due on the date's day or before, the longest due first.
    std::vector<ReviewItem> DueOn(double date) const;
    // The number of items due on each of the days from the date's on (the first day counts what is due by
    // then, overdue included).
    std::vector<int> Forecast(double date, int days) const;
    // The lines that are no item, as they stand.
    const std::vector<std::string>& UnreadLines() const { return m_unread; }

private:
    std::vector<ReviewItem> m_items;
    std::vector<std::string> m_unread;
};

} // namespace components
