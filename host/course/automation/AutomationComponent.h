#pragma once

#include "host/course/Component.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace host {

// Makes the in-process automation object registered under progId (its ProgID) and wraps it in the adapter
// of the interface the host wants. Raises core::Error 429 when the name is not registered or the object
// cannot be made, and 13 for an interface that has no adapter.
std::unique_ptr<Component> CreateAutomationComponent(std::string_view progId, const std::type_info& wanted);

} // namespace host
