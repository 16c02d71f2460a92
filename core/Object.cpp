/*
 * Supplies refusing defaults for access by name, so a subclass overrides only the operations it
 * supports and the others raise Error 438.
 */
#include "core/Object.h"

#include "core/Error.h"

namespace core {

Object::~Object() = default;

Variant Object::GetMember(std::string_view) const {
    throw Error::Standard(ErrorNumber::kNoSuchMember);
}

Variant Object::CallMember(std::string_view, std::span<const Variant>) {
    throw Error::Standard(ErrorNumber::kNoSuchMember);
}

void Object::SetMember(std::string_view, const Variant&) {
    throw Error::Standard(ErrorNumber::kNoSuchMember);
}

} // namespace core
