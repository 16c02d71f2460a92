#include "host/course_tree/CourseIds.h"

#include "core/Convert.h"
#include "core/Error.h"
#include "core/Text.h"

#include <vector>

namespace host {

namespace {

std::vector<size_t> DotPositions(std::string_view id) {
    std::vector<size_t> dots;
    for (size_t i = 0; i < id.size(); ++i) {
        if (id[i] == '.') {
            dots.push_back(i);
        }
    }
    return dots;
}

} // namespace

std::string UnitIdOf(std::string_view id) {
    const std::vector<size_t> dots = DotPositions(id);
    if (dots.empty()) {
        return {};
    }
    const size_t end = dots.size() >= 2 ? dots[1] : dots[0];
    return core::TrimSpaces(id.substr(0, end));
}

std::string LessonIdOf(std::string_view id) {
    const std::vector<size_t> dots = DotPositions(id);
    if (dots.size() < 3) {
        return {};
    }
    const size_t end = dots.size() >= 4 ? dots[3] : dots[2];
    return core::TrimSpaces(id.substr(0, end));
}

std::string ParentIdOf(std::string_view id) {
    const size_t last = id.rfind('.');
    if (last == std::string_view::npos) {
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    return core::TrimSpaces(id.substr(0, last));
}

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
    return (IndexKey >> 16) & 255;
}

int32_t LessonNumberOf(int32_t IndexKey) {
    return IndexKey & 255;
}

} // namespace host
