#pragma once

#include "core/Variant.h"

#include <optional>

namespace components {

// Reads the values that the host and the main menu send as numbers, whatever numeric kind they come in.
class VariantNumber {
public:
    // The value of a 16- or 32-bit integer, a single or a double; nothing for any other kind.
    static std::optional<double> Of(const core::Variant& value);
};

} // namespace components
