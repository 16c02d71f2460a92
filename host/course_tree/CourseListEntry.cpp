#include "host/course_tree/CourseListEntry.h"

#include "core/Convert.h"
#include "core/Error.h"
#include "core/Text.h"
#include "host/course_tree/CourseIds.h"

#include <cmath>
#include <limits>

namespace host {

namespace {

float ToSingle(double number) {
    // The range is tested before the cast because a value such as 1e39 has no defined result as a
    // float.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        throw core::Error::Standard(core::ErrorNumber::kOverflow);
    }
    return static_cast<float>(number);
}

// The field up to the next "|" (or the whole text), and whether a "|" ended it.
struct Field {
    std::string_view text;
    bool hasBar;
    std::string_view rest;
};

Field NextField(std::string_view text) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) {
        return Field{core::TrimmedSpaces(text), false, {}};
    }
    return Field{core::TrimmedSpaces(text.substr(0, bar)), true, text.substr(bar + 1)};
}

} // namespace

void CourseListEntry::Split(std::string text) {
    // The text must be in the member before it is split, since the fields are views into it.
    m_text = std::move(text);
    SplitInPlace(m_text);
}

void CourseListEntry::SplitInPlace(std::string_view entry) {
    const size_t equals = entry.find('=');
    if (equals == std::string_view::npos) {
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    m_key = core::TrimmedSpaces(entry.substr(0, equals));
    m_remainder = entry.substr(equals + 1);

    const Field title = NextField(m_remainder);
    if (!title.hasBar) {
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    m_title = title.text;
    m_remainder = title.rest;

    const Field indexKey = NextField(m_remainder);
    m_indexKey = core::ToInteger32(core::TextToNumber(indexKey.text));
    m_remainder = indexKey.rest;
    if (!indexKey.hasBar) {
        return;
    }

    const Field toolNumber = NextField(m_remainder);
    m_toolNumber = ToSingle(core::TextToNumber(toolNumber.text));
    m_className = core::TrimmedSpaces(toolNumber.rest);
    m_remainder = {};
}

bool CourseListEntry::IsTool() const {
    return m_toolNumber > 0.0f;
}

bool CourseListEntry::IsLesson() const {
    return !IsTool() && LessonNumberOf(m_indexKey) > 0;
}

} // namespace host
