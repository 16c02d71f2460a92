#pragma once

#include "core/Variant.h"

#include <span>
#include <string>
#include <string_view>

namespace core {

// Anything a Variant carries as an object (course items, component objects). Members are read and called
// by name, compared without regard to letter case; a member the object lacks raises Error 438.
class Object {
public:
    virtual ~Object();

    virtual std::string TypeName() const = 0;
    virtual Variant GetMember(std::string_view name) const;
    virtual Variant CallMember(std::string_view name, std::span<const Variant> args);
    virtual void SetMember(std::string_view name, const Variant& value);

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace core
