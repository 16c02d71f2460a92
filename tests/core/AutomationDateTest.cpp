/*
 * Pins the conversion between a calendar time and a date held as a double, whose whole part counts
 * days from 1899-12-30 and whose fraction is the time of day. A table runs both directions, a
 * sweep goes out and back through the times of five days, and the other tests cover rounding,
 * range and time points. Below zero the fraction still runs forward from midnight, so these
 * doubles do not form a straight line through time.
 */
#include "core/AutomationDate.h"

#include "core/Error.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace core {

// GoogleTest finds this through the namespace of the argument, so it has to stay outside the
// unnamed namespace below.
void PrintTo(const CalendarTime& time, std::ostream* stream) {
    *stream << time.year << "-" << time.month << "-" << time.day << " " << time.hour << ":" << time.minute
            << ":" << time.second;
}

namespace {

struct DateCase {
    double automationDate;
    CalendarTime time;
};

// -1.25 is day -1, 1899-12-29, plus a quarter of a day: 06:00 on that day, not 18:00 on the day
// before.
constexpr DateCase kDates[] = {
    {kZeroDate, {1899, 12, 30, 0, 0, 0}}, {1.0, {1899, 12, 31, 0, 0, 0}},
    {2.0, {1900, 1, 1, 0, 0, 0}},         {60.0, {1900, 2, 28, 0, 0, 0}},
    {61.0, {1900, 3, 1, 0, 0, 0}},        {0.5, {1899, 12, 30, 12, 0, 0}},
    {45000.5, {2023, 3, 15, 12, 0, 0}},   {-1.25, {1899, 12, 29, 6, 0, 0}},
    {-1.0, {1899, 12, 29, 0, 0, 0}},      {-2.75, {1899, 12, 28, 18, 0, 0}},
    {-657434.0, {100, 1, 1, 0, 0, 0}},    {2958465.0, {9999, 12, 31, 0, 0, 0}},
    {36526.0, {2000, 1, 1, 0, 0, 0}},     {36585.0, {2000, 2, 29, 0, 0, 0}},
};

TEST(AutomationDateTest, ConvertsBothWays) {
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(c.automationDate);
        EXPECT_EQ(FromAutomationDate(c.automationDate), c.time);
        EXPECT_DOUBLE_EQ(ToAutomationDate(c.time), c.automationDate);
    }
}

TEST(AutomationDateTest, EveryTimeOfDayRoundTripsOnBothSidesOfTheZeroDate) {
    for (const double day : {-400.0, -1.0, 0.0, 1.0, 45000.0}) {
        const CalendarTime midnight = FromAutomationDate(day);
        // 7 shares no factor with 60, so seconds and minutes both run through all their values.
        for (int second = 0; second < 86400; second += 7) {
            const CalendarTime time{midnight.year, midnight.month,   midnight.day,
                                    second / 3600, second / 60 % 60, second % 60};
            SCOPED_TRACE(testing::Message() << day << " + " << second << " s");
            const double date = ToAutomationDate(time);
            EXPECT_EQ(std::trunc(date), day);
            EXPECT_EQ(FromAutomationDate(date), time);
        }
    }
}

TEST(AutomationDateTest, RoundsToTheNearestSecondAcrossMidnight) {
    EXPECT_EQ(FromAutomationDate(1.0 - 0.4 / 86400), (CalendarTime{1899, 12, 31, 0, 0, 0}));
    EXPECT_EQ(FromAutomationDate(1.0 - 0.6 / 86400), (CalendarTime{1899, 12, 30, 23, 59, 59}));
    // Day -1 at 23:59:59.6 rounds up into day 0, although the double itself lies next to -2.
    EXPECT_EQ(FromAutomationDate(-1.0 - (86400 - 0.4) / 86400), (CalendarTime{1899, 12, 30, 0, 0, 0}));
}

TEST(AutomationDateTest, DatesOutsideTheRangeOverflow) {
    // The two numbers lie one day beyond either end. NaN compares false with both ends, so a plain
    // "below or above" check would let it through.
    for (const double bad : {-657435.0, 2958466.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        try {
            FromAutomationDate(bad);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::kOverflow);
        }
    }
}

TEST(AutomationDateTest, TimePointsAreReadInUtc) {
    using namespace std::chrono;
    const sys_days day = year{2026} / December / 21;
    EXPECT_DOUBLE_EQ(AutomationDateFromTimePoint(day + hours{8}), ToAutomationDate({2026, 12, 21, 8, 0, 0}));
    EXPECT_DOUBLE_EQ(AutomationDateFromTimePoint(sys_days{year{1970} / January / 1}), 25569.0);
    const sys_days beforeZero = year{1899} / December / 29;
    // Plain elapsed days would give -0.75 here, which reads back as 1899-12-30 18:00.
    EXPECT_DOUBLE_EQ(AutomationDateFromTimePoint(beforeZero + hours{6}), -1.25);
}

} // namespace
} // namespace core
