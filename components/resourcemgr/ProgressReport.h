#pragma once

#include "core/Object.h"

#include <memory>
#include <string>

namespace components {

// The text of the progress report, read from the main menu's course item list by member names only
// (Count, Item(i), and of each item ItemType, Title, IndexKey, Entered and TotalSeconds), as an outside
// reader that does not know the host's types.
class ProgressReport {
public:
    // Units in list order, each with the lessons that have time spent; a lesson whose time is no valid count
    // of seconds (core::SecondsSpent) counts as none and its line says so. Raises core::Error from the
    // list's members when the object is not such a list.
    static std::string Describe(const std::shared_ptr<core::Object>& menuList);
};

} // namespace components
