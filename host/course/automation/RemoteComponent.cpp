/*
 * Calls a component's members by name and owns the listener connection the component calls back
 * through.
 */
#include "host/course/automation/RemoteComponent.h"

#include <memory>

namespace host {

// m_object is declared after m_listener and so is destroyed first: this side lets go of the
// component before its listener is cut off.
RemoteComponent::RemoteComponent(platform::system::ComPointer<IDispatch> dispatch)
    : m_object(std::move(dispatch)) {}

core::Variant RemoteComponent::Attach(ICourseMgrListen& listener, const std::string& ObjID) {
    // Made before the call, so the component can already use the listener while its Attach runs. A
    // second Attach destroys the earlier connection, and objects handed out from it then fail.
    m_listener.emplace(listener);
    const auto connection = std::make_shared<platform::system::DispatchObject>(
        platform::system::ComPointer<IDispatch>::Share(m_listener->Dispatch()));
    return Call("Attach", {core::Variant::FromObject(connection), core::Variant::Text(ObjID)});
}

core::Variant RemoteComponent::Call(std::string_view member, std::initializer_list<core::Variant> arguments) {
    // The span only points at the list's elements, which live until the caller's full expression
    // ends.
    return m_object.CallMember(member, std::span<const core::Variant>(arguments.begin(), arguments.size()));
}

core::Variant RemoteComponent::Get(std::string_view member) const {
    return m_object.GetMember(member);
}

void RemoteComponent::Put(std::string_view member, const core::Variant& value) {
    m_object.SetMember(member, value);
}

core::Variant RemoteComponent::CallWithReferences(std::string_view member,
                                                  std::span<core::Variant> arguments) {
    return m_object.CallWithReferences(member, arguments);
}

} // namespace host
