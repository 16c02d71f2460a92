#pragma once

#include "components/common/ReviewDeck.h"
#include "components/resourcemgr/ProgressChart.h"
#include "core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace components {

// The progress report, read from the main menu's course item list by member names only (Count, Item(i), and
// of each item ItemType, Title, IndexKey, Entered and TotalSeconds; Completed of lessons, NumScores and
// Score of tools), as an outside reader that does not know the host's types.
struct ProgressReport {
    // A lesson is completed once more than this many seconds were spent in each of its tools.
    static constexpr double kCompletedSeconds = 20;

    // Units in list order, each with the lessons that have time spent: their time, entered and completed
    // marks and the best score of their quiz (score slot 1). A lesson whose time is no valid count of seconds
    // (core::SecondsSpent) counts as none and its line says so. Raises core::Error from the list's members
    // when the object is not such a list. Each lesson's mastery comes from its quiz and the learner's
    // review deck, which also gives the review forecast for the 14 days from today.
    static ProgressReport Read(const std::shared_ptr<core::Object>& menuList, const ReviewDeck& deck = {},
                               double today = 0);

    static constexpr int kForecastDays = 14;

    // The totals, the chart of time per unit, then the units and their lessons.
    std::string Text;
    // The seconds spent in each unit, in list order.
    std::vector<ProgressChart::Bar> Bars;
};

} // namespace components
