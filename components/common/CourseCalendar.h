#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace components {

// The date the components count reviews by, as an automation date. Tests give a clock of their own;
// the course's runs take the system's, which the setting Today (COURSEHOST_TODAY) (a day written 2027-01-04)
// moves to that day at the same time of day, so that a teacher can try the reviews of several days in one
// sitting.
class CourseCalendar {
public:
    using Clock = std::function<double()>;

    static Clock SystemClock();
    // The day that text names as an automation date (at midnight); nothing when it names no day.
    static std::optional<double> DayOf(std::string_view text);
};

} // namespace components
