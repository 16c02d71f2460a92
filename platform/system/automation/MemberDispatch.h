#pragma once

#include "platform/system/automation/ComPointer.h"
#include "platform/system/automation/DispatchServer.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::system {

// One member of an automation object: called (a method, or a property read) with its arguments, some of
// which it may change for a caller that passed them by reference; written, for a property that can be set.
struct DispatchMember {
    std::string name;
    std::function<core::Variant(std::span<core::Variant> arguments)> call;
    std::function<void(const core::Variant& value)> put = {};
};

// An automation object whose members are a fixed table of names, found without regard to case; their ids
// are their places in the table, from 1.
class MemberDispatch final : public DispatchServer {
public:
    static ComPointer<IDispatch> Create(std::string source, std::vector<DispatchMember> members);

private:
    MemberDispatch(std::string source, std::vector<DispatchMember> members);

    DISPID IdOf(std::string_view name) override;
    core::Variant Call(DISPID id, InvokeKind kind, std::span<core::Variant> arguments) override;
    std::string Source() const override { return m_source; }

    std::string m_source;
    std::vector<DispatchMember> m_members;
};

} // namespace platform::system
