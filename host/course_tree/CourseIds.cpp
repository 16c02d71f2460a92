#include "host/course_tree/CourseIds.h"

#include "core/Convert.h"
#include "core/Error.h"
#include "core/Text.h"

#include <array>

namespace host {

namespace {

// The places of an id's first four dots; count stops at four.
struct FirstDots {
    // Only the first count entries hold dot places; the others are zero.
    std::array<size_t, 4> at;
    size_t count;
};

FirstDots FirstDotsOf(std::string_view id) {
    FirstDots dots{{}, 0};
    for (size_t dot = id.find('.'); dot != std::string_view::npos && dots.count < dots.at.size();
         dot = id.find('.', dot + 1)) {
        dots.at[dots.count++] = dot;
    }
    return dots;
}

} // namespace

std::string UnitIdOf(std::string_view id) {
    const FirstDots dots = FirstDotsOf(id);
    if (dots.count == 0) {
        return {};
    }
    const size_t end = dots.count >= 2 ? dots.at[1] : dots.at[0];
    return core::TrimSpaces(id.substr(0, end));
}

std::string LessonIdOf(std::string_view id) {
    return std::string(LessonIdViewOf(id));
}

std::string_view LessonIdViewOf(std::string_view id) {
    const FirstDots dots = FirstDotsOf(id);
    if (dots.count < 3) {
        return {};
    }
    const size_t end = dots.count >= 4 ? dots.at[3] : dots.at[2];
    return core::TrimmedSpaces(id.substr(0, end));
}

// Drops the last component: "1.2.3" gives "1.2". An id without a dot raises an error, unlike the
// two functions above.
std::string ParentIdOf(std::string_view id) {
    const size_t last = id.rfind('.');
    if (last == std::string_view::npos) {
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    return core::TrimSpaces(id.substr(0, last));
}

// Reads the second component, so "1.12.3" gives 12; without a dot the result is -1.
int16_t UnitNumberFromId(std::string_view id) {
    const size_t first = id.find('.');
    if (first == std::string_view::npos) {
        return -1;
    }
    const std::string_view rest = id.substr(first + 1);
    const std::string_view component = rest.substr(0, rest.find('.'));
    return core::ToInteger16(core::LeadingNumber(component));
}

int32_t UnitNumberOf(int32_t IndexKey) {
    // Takes bits 16 to 23: key 196610 is 3 * 65536 + 2, so the unit is 3 and the lesson 2. The
    // mask drops the higher bits, including a negative key's sign.
    return (IndexKey >> 16) & 255;
}

int32_t LessonNumberOf(int32_t IndexKey) {
    return IndexKey & 255;
}

} // namespace host
