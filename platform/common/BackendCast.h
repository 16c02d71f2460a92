#pragma once

// Checklist:
// - the Qt object behind a platform interface reference
// - "Object required" (424) for an object of another backend

#include "core/Error.h"

namespace platform::common {

// The Qt object behind an interface reference; an object of another backend is an "Object required" error.
template <class Backend, class Interface> Backend& BackendCast(Interface& object) {
    auto* backend = dynamic_cast<Backend*>(&object);
    if (!backend)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    return *backend;
}

} // namespace platform::common
