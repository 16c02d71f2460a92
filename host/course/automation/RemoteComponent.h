#pragma once

#include "core/Variant.h"
#include "host/course/automation/ListenerConnection.h"
#include "platform/system/automation/DispatchObject.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace host {

class ICourseMgrListen;

// What the adapters of the component interfaces share: the component's automation object, called by member
// name, and the connection of the course manager handed to it by Attach.
class RemoteComponent {
public:
    explicit RemoteComponent(platform::system::ComPointer<IDispatch> dispatch);

    core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID);
    core::Variant Call(std::string_view member, std::initializer_list<core::Variant> arguments);
    core::Variant Get(std::string_view member) const;
    void Put(std::string_view member, const core::Variant& value);
    core::Variant CallWithReferences(std::string_view member, std::span<core::Variant> arguments);

private:
    std::optional<ListenerConnection> m_listener;
    platform::system::DispatchObject m_object;
};

} // namespace host
