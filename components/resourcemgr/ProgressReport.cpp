/*
 * Walks the menu's flat item list once: a unit item opens a group, a lesson item starts a line,
 * and the tool items after it add their scores. A lesson's mastery depends on those scores, so
 * Read holds the line back in local variables until the next lesson, the next unit or the end of
 * the list. The text is joined last, because the unit headings carry counts that are known only
 * after their lessons.
 */
#include "components/resourcemgr/ProgressReport.h"

#include "components/common/LessonMastery.h"
#include "components/common/VariantNumber.h"
#include "components/resourcemgr/SpentTime.h"
#include "core/AutomationDate.h"
#include "core/Error.h"
#include "core/SecondsSpent.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace components {

namespace {

constexpr std::int32_t kLessonItem = 0;
constexpr std::int32_t kUnitItem = 1;
constexpr std::int32_t kToolItem = 2;

// A member that gives no number raises a type mismatch, so a wrong kind of object stops the report
// instead of counting as 0.
double NumberMember(const core::Object& item, std::string_view name) {
    const std::optional<double> number = VariantNumber::Of(item.GetMember(name));
    if (!number)
        throw core::Error::Standard(core::ErrorNumber::kTypeMismatch);
    return *number;
}

// A stored time that is no count of seconds is corrupt: it counts as none, and the learner is told why.
std::string TimeOf(double stored) {
    if (!core::SecondsSpent::IsValid(stored))
        return "time unreadable, counted as 0 min 0 s";
    return SpentTime::Text(stored);
}

// The due reviews of the days from today: "today: 3, 2 Jan: 1, ...", days without any left out.
std::string ForecastLine(const ReviewDeck& deck, double today) {
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::vector<int> due = deck.Forecast(today, ProgressReport::kForecastDays);
    std::string line;
    int total = 0;
    for (size_t day = 0; day < due.size(); ++day) {
        total += due[day];
        if (due[day] == 0)
            continue;
        // Entry 0 is today, so entry 3 is today's date plus 3; floor first drops the time of day
        // from today.
        const core::CalendarTime date =
            core::FromAutomationDate(std::floor(today) + static_cast<double>(day));
        const std::string name =
            day == 0 ? "today"
                     : std::to_string(date.day) + " " + kMonths[static_cast<size_t>(date.month - 1)];
        line += (line.empty() ? "" : ", ") + name + ": " + std::to_string(due[day]);
    }
    if (total == 0)
        return "Reviews due in the next 14 days: none.";
    return "Reviews due in the next 14 days: " + line + ".";
}

// One group while it is gathered: the finished lesson lines, and the counts that its heading will
// show.
struct UnitLines {
    std::string Heading;
    std::string Lessons;
    int Count = 0;
    int Practised = 0;
    int Mastered = 0;
};

} // namespace

ProgressReport ProgressReport::Read(const std::shared_ptr<core::Object>& menuList, const ReviewDeck& deck,
                                    double today) {
    if (!menuList)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    const auto count = static_cast<std::int32_t>(NumberMember(*menuList, "Count"));
    ProgressReport report;
    // The first group has no heading. It takes lessons listed before any unit and keeps
    // units.back() valid from the start.
    std::vector<UnitLines> units(1);
    std::string lesson;
    std::string lessonId;
    bool lessonEntered = false;
    std::optional<int> lessonBest;
    int lessons = 0;
    int entered = 0;
    double seconds = 0;
    // A lesson's line is written once its tools, which follow it, have told their scores.
    const auto endLesson = [&] {
        // An empty id stands for no lesson waiting, so a call before the first lesson or just
        // after another call does nothing.
        if (lessonId.empty())
            return;
        const Mastery mastery = LessonMastery::Of(lessonId, lessonEntered, lessonBest, deck);
        UnitLines& unit = units.back();
        ++unit.Count;
        unit.Practised += mastery == Mastery::Practised ? 1 : 0;
        unit.Mastered += mastery == Mastery::Mastered ? 1 : 0;
        // A lesson without time has no line but was counted above, so a heading may say "1 of 5
        // mastered" over only two lines.
        if (!lesson.empty())
            unit.Lessons +=
                lesson +
                (mastery >= Mastery::Practised ? ", " + std::string(LessonMastery::Name(mastery)) : "") +
                "\n";
        lesson.clear();
        lessonId.clear();
        lessonBest.reset();
    };
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::array<core::Variant, 1> index{core::Variant::Integer32(i)};
        const std::shared_ptr<core::Object> item = menuList->CallMember("Item", index).AsObject();
        const auto type = static_cast<std::int32_t>(NumberMember(*item, "ItemType"));
        const auto key = static_cast<std::int32_t>(NumberMember(*item, "IndexKey"));
        const std::string title = item->GetMember("Title").AsText();
        if (type == kUnitItem) {
            // Must come before the new group is pushed, or the last lesson of the old unit would
            // be counted in the new one.
            endLesson();
            // The key holds the unit in bits 16 to 23 and the lesson in the low 8 bits: 0x00030005
            // is unit 3, lesson 5.
            const int unit = (key >> 16) & 0xFF;
            units.push_back({"Unit " + std::to_string(unit) + ": " + title, "", 0, 0, 0});
            report.Bars.push_back({unit, 0});
            continue;
        }
        if (type == kToolItem) {
            if (!lessonId.empty() && NumberMember(*item, "NumScores") > 0) {
                const std::array<core::Variant, 1> best{core::Variant::Integer16(1)};
                const int score = item->CallMember("Score", best).AsInteger16();
                // Of several scored tools the highest counts towards mastery: 60 and then 80
                // leaves 80. value_or lets the first score stand for itself.
                lessonBest = std::max(lessonBest.value_or(score), score);
                if (!lesson.empty())
                    lesson += ", quiz best " + std::to_string(score) + " %";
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
        // Set before the skip below, so that a lesson without time still reaches endLesson and is
        // counted in its unit.
        lessonId = item->GetMember("ToolId").AsText();
        lessonEntered = done;
        entered += done ? 1 : 0;
        seconds += spent;
        // Time in lessons before the first unit has no bar to go to and counts only in the total.
        if (!report.Bars.empty())
            report.Bars.back().Seconds += spent;
        // A valid time of 0 gets no line, while an invalid one does, so that TimeOf can tell the
        // learner about it.
        if (spent <= 0 && core::SecondsSpent::IsValid(stored))
            continue;
        const std::array<core::Variant, 1> least{core::Variant::Double(kCompletedSeconds)};
        const bool completed = item->CallMember("Completed", least).AsBoolean();
        lesson = "    Lesson " + std::to_string(key & 0xFF) + ": " + title + ", " + TimeOf(stored) +
                 (done ? ", entered" : "") + (completed ? ", completed" : "");
    }
    // No later item closes the last lesson, so it is closed here.
    endLesson();
    std::string lines;
    for (const UnitLines& unit : units) {
        // The group without a heading adds just its lesson lines, if it has any.
        if (!unit.Heading.empty())
            lines += unit.Heading + " (" + std::to_string(unit.Mastered) + " of " +
                     std::to_string(unit.Count) + " mastered, " + std::to_string(unit.Practised) +
                     " practised)\n";
        lines += unit.Lessons;
    }
    report.Text = "Lessons entered: " + std::to_string(entered) + " of " + std::to_string(lessons) +
                  ". Time spent: " + SpentTime::Text(seconds) + ".\n" + ForecastLine(deck, today) + "\n\n" +
                  ProgressChart::Text(report.Bars) + "\n" + lines;
    return report;
}

} // namespace components
