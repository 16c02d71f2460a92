/*
 * Turns the course item list into a text report and the bars of the chart in a single pass. The
 * list is flat: a unit is followed by its lessons, and a lesson by its tools, so Read keeps the
 * lesson's line open and appends quiz scores until the next lesson, unit or the end closes it.
 * Totals gathered on the way go into the heading, which is therefore put in front last.
 */
#include "components/resourcemgr/ProgressReport.h"

#include "components/common/VariantNumber.h"
#include "core/Error.h"
#include "core/SecondsSpent.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace components {

namespace {

constexpr std::int32_t kLessonItem = 0;
constexpr std::int32_t kUnitItem = 1;
constexpr std::int32_t kToolItem = 2;

// Reads a member that must be numeric; a value without a number raises a type mismatch, which ends
// the whole report.
double NumberMember(const core::Object& item, std::string_view name) {
    const std::optional<double> number = VariantNumber::Of(item.GetMember(name));
    if (!number)
        throw core::Error::Standard(core::ErrorNumber::kTypeMismatch);
    return *number;
}

std::string Minutes(double seconds) {
    // Rounding comes before the split, so the seconds never read 60: 119.6 becomes 120 and gives 2
    // min 0 s.
    const auto whole = static_cast<long>(std::lround(seconds));
    const long minutes = whole / 60;
    return std::to_string(minutes) + " min " + std::to_string(whole % 60) + " s";
}

// A stored time that is no count of seconds is corrupt: it counts as none, and the learner is told why.
std::string TimeOf(double stored) {
    if (!core::SecondsSpent::IsValid(stored))
        return "time unreadable, counted as 0 min 0 s";
    return Minutes(stored);
}

} // namespace

ProgressReport ProgressReport::Read(const std::shared_ptr<core::Object>& menuList) {
    if (!menuList)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    const auto count = static_cast<std::int32_t>(NumberMember(*menuList, "Count"));
    ProgressReport report;
    std::string lines;
    std::string lesson;
    int lessons = 0;
    int entered = 0;
    double seconds = 0;
    // A lesson's line is written once its tools, which follow it, have told their scores.
    const auto endLesson = [&] {
        // An empty line means no lesson is open, as at the start, after a unit, or after a lesson
        // left out for having no time.
        if (!lesson.empty())
            lines += lesson + "\n";
        lesson.clear();
    };
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::array<core::Variant, 1> index{core::Variant::Integer32(i)};
        const std::shared_ptr<core::Object> item = menuList->CallMember("Item", index).AsObject();
        const auto type = static_cast<std::int32_t>(NumberMember(*item, "ItemType"));
        const auto key = static_cast<std::int32_t>(NumberMember(*item, "IndexKey"));
        const std::string title = item->GetMember("Title").AsText();
        if (type == kUnitItem) {
            endLesson();
            // The key holds the unit in bits 16 to 23 and the lesson in the lowest byte: 0x030002
            // is unit 3, lesson 2.
            const int unit = (key >> 16) & 0xFF;
            lines += "Unit " + std::to_string(unit) + ": " + title + "\n";
            report.Bars.push_back({unit, 0});
            continue;
        }
        if (type == kToolItem) {
            // Tools of a lesson that was left out find no open line, so their score cannot land on
            // the lesson before.
            if (!lesson.empty() && NumberMember(*item, "NumScores") > 0) {
                const std::array<core::Variant, 1> best{core::Variant::Integer16(1)};
                lesson +=
                    ", quiz best " + std::to_string(item->CallMember("Score", best).AsInteger16()) + " %";
            }
            continue;
        }
        if (type != kLessonItem)
            continue;
        endLesson();
        ++lessons;
        const double stored = NumberMember(*item, "TotalSeconds");
        const double spent = core::SecondsSpent::OrZero(stored);
        const bool done = item->GetMember("Entered").AsBoolean();
        entered += done ? 1 : 0;
        seconds += spent;
        // Lessons listed before the first unit count in the totals but have no bar to add to.
        if (!report.Bars.empty())
            report.Bars.back().Minutes += spent / 60;
        // Lessons with a valid time of zero get no line, though they are already counted above. An
        // invalid time also gives spent 0, but goes on so that its line can say so.
        if (spent <= 0 && core::SecondsSpent::IsValid(stored))
            continue;
        const std::array<core::Variant, 1> least{core::Variant::Double(kCompletedSeconds)};
        const bool completed = item->CallMember("Completed", least).AsBoolean();
        lesson = "    Lesson " + std::to_string(key & 0xFF) + ": " + title + ", " + TimeOf(stored) +
                 (done ? ", entered" : "") + (completed ? ", completed" : "");
    }
    endLesson();
    report.Text = "Lessons entered: " + std::to_string(entered) + " of " + std::to_string(lessons) +
                  ". Time spent: " + Minutes(seconds) + ".\n\n" + lines;
    return report;
}

} // namespace components
