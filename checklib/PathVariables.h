#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace checklib {

// Named folders that search paths refer to as $name$. Names are stored trimmed and in lower case, values
// trimmed and always ending with the path separator; lookups are exact, so a reference must be written in
// lower case to be found.
class PathVariables {
public:
    void Set(std::string_view name, std::string_view value);
    std::optional<std::string> Value(std::string_view name) const;

    // Values put into one line at most, so that references that multiply (each variable naming the next
    // twice) cannot take time and memory without bound.
    static constexpr size_t kMaxExpansionBytes = 1024 * 1024;

    // Replaces the first $name$ by its value and starts again on the whole new line until no pair of dollar
    // signs is left. Fails on an undefined name, on a name met again inside its own expansion, which would
    // otherwise go on without end, and when the values put in would pass kMaxExpansionBytes. The cost is
    // linear in the output.
    std::optional<std::string> Expand(std::string_view line) const;
    // The first $name$ the line refers to itself that names no variable; nothing when each is defined.
    std::optional<std::string> FirstUndefined(std::string_view line) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace checklib
