#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host::bench {

// The floor of any menu build, written with the standard library alone and none of the host's classes: each
// line of the course list split at its "=" and first three "|" into its trimmed key, title, index key, tool
// number and class name, the texts kept, and all of it sorted by unit, lesson and tool number.
struct PlainLine {
    std::string key;
    std::string title;
    std::string className;
    uint64_t order = 0;
};

std::vector<PlainLine> PlainReadAndSort(const std::vector<std::string>& lines);

} // namespace host::bench
