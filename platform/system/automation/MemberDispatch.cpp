/*
 * Serves automation calls from a fixed table of named functions. IdOf turns a name into a table
 * position plus one and Call turns that number back into the entry, so the table's order must not
 * change while a caller may still hold an id.
 */
#include "platform/system/automation/MemberDispatch.h"

#include "core/Error.h"
#include "core/Text.h"

namespace platform::system {

ComPointer<IDispatch> MemberDispatch::Create(std::string source, std::vector<DispatchMember> members) {
    return ComPointer<IDispatch>::Adopt(new MemberDispatch(std::move(source), std::move(members)));
}

MemberDispatch::MemberDispatch(std::string source, std::vector<DispatchMember> members)
    : m_source(std::move(source)), m_members(std::move(members)) {}

DISPID MemberDispatch::IdOf(std::string_view name) {
    // The first match wins, so a later entry whose name differs only in case can't be reached.
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (core::EqualsNoCase(m_members[i].name, name))
            return static_cast<DISPID>(i + 1);
    }
    return DISPID_UNKNOWN;
}

core::Variant MemberDispatch::Call(DISPID id, InvokeKind kind, std::span<core::Variant> arguments) {
    // With three members, ids 1 to 3 pass; 0, 4 and DISPID_UNKNOWN (-1) raise the error.
    if (id < 1 || static_cast<size_t>(id) > m_members.size())
        throw core::Error::Standard(core::ErrorNumber::kNoSuchMember);
    const DispatchMember& member = m_members[static_cast<size_t>(id - 1)];
    if (kind != InvokeKind::PropertyPut)
        return member.call(arguments);
    // A property without a put function is read-only, and writing it fails just like an unknown
    // member.
    if (!member.put || arguments.size() != 1)
        throw core::Error::Standard(core::ErrorNumber::kNoSuchMember);
    member.put(arguments[0]);
    return {};
}

} // namespace platform::system
