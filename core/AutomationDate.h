#pragma once

#include <chrono>

namespace core {

// A calendar date and time of day, as shown to people (month and day count from 1).
struct CalendarTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarTime&) const = default;
};

// Automation dates count days since 30 December 1899 with the time of day as the fraction. For negative
// dates the integer part counts days back while the fraction still runs forward: -1.25 is 29 Dec 1899 06:00.
inline constexpr double kZeroDate = 0.0;
// Range of representable dates: 1 January 100 to 31 December 9999.
inline constexpr double kMinAutomationDate = -657434.0;
inline constexpr double kMaxAutomationDate = 2958465.99999;

double ToAutomationDate(const CalendarTime& time);
// Rounded to the nearest second; a value outside the representable dates (or not a number) raises Error 6.
CalendarTime FromAutomationDate(double automationDate);
// The moment in UTC, e.g. for "now".
double AutomationDateFromTimePoint(std::chrono::system_clock::time_point moment);

} // namespace core
