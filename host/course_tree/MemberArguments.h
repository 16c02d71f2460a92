#pragma once

#include "core/Variant.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace host {

// Conversions of the values that outside readers pass to the course items by name, following the automation
// rules: numbers of any kind, booleans (-1 and 0), numeric text and empty (0) convert; anything else raises
// Error 13.
double NumberArgument(const core::Variant& value);
int16_t Integer16Argument(const core::Variant& value);
int32_t Integer32Argument(const core::Variant& value);
float SingleArgument(const core::Variant& value);
bool BooleanArgument(const core::Variant& value);
std::string TextArgument(const core::Variant& value);

// The argument at index; raises Error 449 when the caller passed too few or left it out.
const core::Variant& RequiredArgument(std::span<const core::Variant> args, size_t index);

} // namespace host
