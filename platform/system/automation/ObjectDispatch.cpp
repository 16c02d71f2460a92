/*
 * Forwards automation calls to a program object by name. The object has no numbered members, so
 * IdOf hands out an id the first time it meets a name and Call looks the name up again by that id.
 * The list of names only grows, which keeps earlier ids valid for the object's life.
 */
#include "platform/system/automation/ObjectDispatch.h"

#include "core/Error.h"
#include "core/Object.h"
#include "core/Text.h"

namespace platform::system {

ComPointer<IDispatch> ObjectDispatch::Create(std::shared_ptr<core::Object> object) {
    return ComPointer<IDispatch>::Adopt(new ObjectDispatch(std::move(object)));
}

ObjectDispatch::ObjectDispatch(std::shared_ptr<core::Object> object) : m_object(std::move(object)) {}

DISPID ObjectDispatch::IdOf(std::string_view name) {
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (core::EqualsNoCase(m_names[i], name))
            return static_cast<DISPID>(i + 1);
    }
    // An unknown name is accepted here, so a missing member can only show up in Call. If "Caption"
    // comes first it gets 1, "caption" then finds 1 again, and "Width" gets 2. The first spelling
    // is the one passed on to the object.
    m_names.emplace_back(name);
    return static_cast<DISPID>(m_names.size());
}

core::Variant ObjectDispatch::Call(DISPID id, InvokeKind kind, std::span<core::Variant> arguments) {
    if (id < 1 || static_cast<size_t>(id) > m_names.size())
        throw core::Error::Standard(core::ErrorNumber::kNoSuchMember);
    const std::string& name = m_names[static_cast<size_t>(id - 1)];
    switch (kind) {
    case InvokeKind::PropertyGet:
        return m_object->GetMember(name);
    case InvokeKind::Method:
        return m_object->CallMember(name, arguments);
    case InvokeKind::PropertyPut:
        if (arguments.size() != 1)
            throw core::Error::Standard(core::ErrorNumber::kNoSuchMember);
        m_object->SetMember(name, arguments[0]);
        return {};
    }
    // Reached only by a kind outside the enumeration.
    return {};
}

std::string ObjectDispatch::Source() const {
    return m_object->TypeName();
}

} // namespace platform::system
