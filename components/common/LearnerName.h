#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace components {

// What may be a learner's name, the same on every system: each learner is a folder of that name, and a lab's
// share may serve Linux and Windows seats at once, so a name either system cannot store as a folder is
// refused on both. Refused: the empty name, more than 64 bytes, a dot first, a dot or a space last, a path
// separator, one of < > : " | ? *, a control character, and the names Windows keeps for devices (CON, PRN,
// AUX, NUL, COM0 to COM9, LPT0 to LPT9, also with an extension such as "nul.txt").
class LearnerName {
public:
    static constexpr std::size_t kLongestName = 64;

    // Why the name cannot be a learner's, as a sentence for the learner; nothing when it can.
    static std::optional<std::string> Problem(std::string_view name);
    static bool IsUsable(std::string_view name) { return !Problem(name).has_value(); }
};

} // namespace components
