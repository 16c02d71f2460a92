/*
 * Serves a course item's properties to callers that know them only by name, matching names without
 * regard to letter case. Reads, writes and calls without arguments end in the typed accessors of
 * the class; a name not known here, or a call with arguments, goes on to Object.
 */
#include "host/course_tree/CourseItem.h"

#include "core/Error.h"
#include "core/Text.h"
#include "host/course_tree/MemberArguments.h"

namespace host {

core::Variant CourseItem::GetMember(std::string_view name) const {
    if (core::EqualsNoCase(name, "ItemType")) {
        return core::Variant::Integer32(ItemType());
    }
    if (core::EqualsNoCase(name, "ToolId")) {
        return core::Variant::Text(m_toolId);
    }
    if (core::EqualsNoCase(name, "Title")) {
        return core::Variant::Text(m_title);
    }
    if (core::EqualsNoCase(name, "IndexKey")) {
        return core::Variant::Integer32(m_indexKey);
    }
    // This read uses the virtual Entered, so a lesson or tool derives its answer here too, while a
    // write under the same name sets only the stored part.
    if (core::EqualsNoCase(name, "Entered")) {
        return core::Variant::Boolean(Entered());
    }
    return Object::GetMember(name);
}

// Properties without arguments may also be called, as late binding allows.
core::Variant CourseItem::CallMember(std::string_view name, std::span<const core::Variant> args) {
    if (args.empty()) {
        return GetMember(name);
    }
    return Object::CallMember(name, args);
}

void CourseItem::SetMember(std::string_view name, const core::Variant& value) {
    if (core::EqualsNoCase(name, "ToolId")) {
        SetToolId(TextArgument(value));
    } else if (core::EqualsNoCase(name, "Title")) {
        SetTitle(TextArgument(value));
    } else if (core::EqualsNoCase(name, "IndexKey")) {
        SetIndexKey(Integer32Argument(value));
    } else if (core::EqualsNoCase(name, "Entered")) {
        SetEntered(BooleanArgument(value));
    } else {
        Object::SetMember(name, value);
    }
}

} // namespace host
