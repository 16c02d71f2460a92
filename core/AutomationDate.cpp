/*
 * Converts between calendar fields, clock moments and automation dates by way of a whole day
 * number counted from 1970. The civil-day helpers do the calendar arithmetic, and Compose joins
 * day and time under the sign rule for negative dates. FromAutomationDate undoes that rule before
 * it splits the seconds.
 */
#include "core/AutomationDate.h"

#include "core/Error.h"

#include <cmath>
#include <cstdint>

namespace core {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// The automation date of 1 January 1970, the origin of the civil-day arithmetic below.
constexpr int64_t kUnixEpochInAutomationDays = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // The year is made to start in March, which puts the leap day at its very end.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first: year -1 gives -400 /
    // 400, era -1.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Months count from March as 0: 1 April gives (153 + 2) / 5 = 31, the length of March.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, CalendarTime& time) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that 365 divides evenly. The era's last day, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999, which gives year 399, not 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
}

// Whole days are counted back for dates before the zero date, while the time of day always runs forward.
double Compose(int64_t days, double dayFraction) {
    const double whole = static_cast<double>(days);
    // Day -1 at 06:00 becomes -1 - 0.25 = -1.25.
    return days < 0 ? whole - dayFraction : whole + dayFraction;
}

} // namespace

double ToAutomationDate(const CalendarTime& time) {
    const int64_t days = DaysFromCivil(time.year, time.month, time.day) + kUnixEpochInAutomationDays;
    const int64_t seconds = int64_t{time.hour} * 3600 + int64_t{time.minute} * 60 + time.second;
    return Compose(days, static_cast<double>(seconds) / kSecondsPerDay);
}

CalendarTime FromAutomationDate(double automationDate) {
    // Written as a negated range because every comparison with NaN is false, so NaN is refused
    // too.
    if (!(automationDate >= kMinAutomationDate && automationDate <= kMaxAutomationDate)) {
        throw Error::Standard(ErrorNumber::kOverflow);
    }
    // Truncation, not floor, undoes Compose: -1.25 gives day -1 and 0.25 of a day, 21600 seconds.
    int64_t days = static_cast<int64_t>(std::trunc(automationDate));
    int64_t seconds = std::llround(std::fabs(automationDate - static_cast<double>(days)) * kSecondsPerDay);
    // A time within half a second of midnight rounds up to a full day, which would otherwise show
    // as hour 24.
    if (seconds == kSecondsPerDay) {
        ++days;
        seconds = 0;
    }
    CalendarTime time;
    CivilFromDays(days - kUnixEpochInAutomationDays, time);
    time.hour = static_cast<int>(seconds / 3600);
    time.minute = static_cast<int>(seconds / 60 % 60);
    time.second = static_cast<int>(seconds % 60);
    return time;
}

double AutomationDateFromTimePoint(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(moment.time_since_epoch());
    // Floor keeps the fraction from going negative before 1970: one millisecond before the epoch
    // is day -1 with a fraction just under 1.
    const auto wholeDays = floor<days>(sinceEpoch);
    const double dayFraction = duration<double, days::period>(sinceEpoch - wholeDays).count();
    return Compose(wholeDays.count() + kUnixEpochInAutomationDays, dayFraction);
}

} // namespace core
