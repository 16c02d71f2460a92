#pragma once

#include "platform/system/automation/ComPointer.h"
#include "platform/system/automation/DispatchServer.h"

#include <memory>
#include <vector>

namespace core {
class Object;
}

namespace platform::system {

// Shows a program object to automation callers: any name is taken (the object itself decides which members
// it has), a read without arguments is GetMember, a call or a read with arguments CallMember, a write
// SetMember.
class ObjectDispatch final : public DispatchServer {
public:
    static ComPointer<IDispatch> Create(std::shared_ptr<core::Object> object);

private:
    explicit ObjectDispatch(std::shared_ptr<core::Object> object);

    DISPID IdOf(std::string_view name) override;
    core::Variant Call(DISPID id, InvokeKind kind, std::span<core::Variant> arguments) override;
    std::string Source() const override;

    std::shared_ptr<core::Object> m_object;
    std::vector<std::string> m_names;
};

} // namespace platform::system
