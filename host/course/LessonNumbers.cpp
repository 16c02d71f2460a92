/*
 * Cuts a dotted lesson id into texts by finding three dots, each search starting just after the
 * last hit.
 */
#include "host/course/LessonNumbers.h"

namespace host {

std::optional<LessonNumbers> ParseLessonID(std::string_view LessonID) {
    const size_t first = LessonID.find('.');
    if (first == std::string_view::npos)
        return std::nullopt;
    const size_t second = LessonID.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const size_t third = LessonID.find('.', second + 1);
    if (third == std::string_view::npos)
        return std::nullopt;
    // Neighbouring dots give an empty text: "2..1.3" yields "", "1" and "3".
    return LessonNumbers{
        std::string(LessonID.substr(first + 1, second - first - 1)),
        std::string(LessonID.substr(second + 1, third - second - 1)),
        std::string(LessonID.substr(third + 1)),
    };
}

} // namespace host
