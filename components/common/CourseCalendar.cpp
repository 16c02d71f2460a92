/*
 * Turns a day written as text into an automation date, and makes a clock that asks the setting
 * Today anew at each call and falls back to the real date when DayOf rejects the value.
 */
#include "components/common/CourseCalendar.h"

#include "core/AutomationDate.h"
#include "platform/system/Settings.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

namespace components {

namespace {

std::optional<int> NumberAt(std::string_view text, size_t from, size_t length) {
    int value = 0;
    const char* begin = text.data() + from;
    const auto [end, error] = std::from_chars(begin, begin + length, value);
    // from_chars stops at the first character that is no digit without an error, so the end must
    // be checked too: "1x" reads as 1 but ends one short and is refused.
    if (error != std::errc() || end != begin + length)
        return std::nullopt;
    return value;
}

} // namespace

CourseCalendar::Clock CourseCalendar::SystemClock() {
    return [] {
        const double now = core::AutomationDateFromTimePoint(std::chrono::system_clock::now());
        const std::optional<std::string> today = platform::system::Settings::Process().Value("Today");
        const std::optional<double> day = today ? DayOf(*today) : std::nullopt;
        // The fraction of an automation date is the time of day: with Today 2027-01-04 (46391) at
        // 18:00 the result is 46391.75.
        return day ? *day + (now - std::floor(now)) : now;
    };
}

std::optional<double> CourseCalendar::DayOf(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = NumberAt(text, 0, 4);
    const std::optional<int> month = NumberAt(text, 5, 2);
    const std::optional<int> day = NumberAt(text, 8, 2);
    if (!year || !month || !day)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // 2027-02-30 has the right shape and is refused only here.
    if (!date.ok())
        return std::nullopt;
    return core::ToAutomationDate({*year, *month, *day, 0, 0, 0});
}

} // namespace components
