/*
 * Gives automation callers access by name to a unit's completed flag and lesson count, with other
 * names going on to CourseItem.
 */
#include "host/course_tree/CUnitItem.h"

#include "core/Text.h"
#include "host/course_tree/MemberArguments.h"

namespace host {

core::Variant CUnitItem::GetMember(std::string_view name) const {
    if (core::EqualsNoCase(name, "Completed")) {
        return core::Variant::Boolean(m_completed);
    }
    if (core::EqualsNoCase(name, "NumLessons")) {
        // The count is a stored number that changes only through SetNumLessons; it is not taken
        // from any list of lessons.
        return core::Variant::Integer16(m_numLessons);
    }
    return CourseItem::GetMember(name);
}

void CUnitItem::SetMember(std::string_view name, const core::Variant& value) {
    if (core::EqualsNoCase(name, "Completed")) {
        SetCompleted(BooleanArgument(value));
    } else if (core::EqualsNoCase(name, "NumLessons")) {
        SetNumLessons(Integer16Argument(value));
    } else {
        CourseItem::SetMember(name, value);
    }
}

} // namespace host
