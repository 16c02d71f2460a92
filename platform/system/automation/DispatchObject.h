#pragma once

#include "core/Object.h"
#include "core/Text.h"
#include "platform/system/automation/ComPointer.h"

#include <map>
#include <ole2.h>
#include <span>
#include <string>

namespace platform::system {

// An automation object seen as a program object: members are called late bound by name, each name looked
// up once (GetIDsOfNames) and its id kept. A member the object lacks is Error 438; an exception it raises
// becomes core::Error with the object's own number and description.
class DispatchObject final : public core::Object {
public:
    explicit DispatchObject(ComPointer<IDispatch> dispatch);

    IDispatch* Interface() const { return m_dispatch.Get(); }

    std::string TypeName() const override;
    // A property read.
    core::Variant GetMember(std::string_view name) const override;
    // A method call (or a read of a property with arguments).
    core::Variant CallMember(std::string_view name, std::span<const core::Variant> arguments) override;
    // A property write.
    void SetMember(std::string_view name, const core::Variant& value) override;
    // A method call passing every argument by reference; what the member writes into them comes back.
    core::Variant CallWithReferences(std::string_view name, std::span<core::Variant> arguments);

private:
    DISPID IdOf(std::string_view name) const;
    core::Variant Invoke(std::string_view name, WORD flags, DISPPARAMS& parameters) const;

    ComPointer<IDispatch> m_dispatch;
    mutable std::map<std::string, DISPID, core::NoCaseLess> m_ids;
};

} // namespace platform::system
