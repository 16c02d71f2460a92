#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Lower-cases ASCII and the Latin, Greek and Cyrillic letters of UTF-8 text; other characters and bytes that
// are not valid UTF-8 stay as they are. Comparisons "without regard to case" compare folded texts.
std::string FoldCase(std::string_view text);
bool EqualsNoCase(std::string_view left, std::string_view right);
bool ContainsNoCase(std::string_view haystack, std::string_view needle);
// Byte offset in haystack of the first case-blind match of needle, std::string_view::npos when absent.
size_t FindNoCase(std::string_view haystack, std::string_view needle);

// Comparators for maps keyed without regard to case; transparent, so string_view keys look up directly.
struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};
struct NoCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const;
};
struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const { return EqualsNoCase(left, right); }
};

// Removes the space character (only it) at both ends.
std::string TrimSpaces(std::string_view text);
// The same, as a view into text.
std::string_view TrimmedSpaces(std::string_view text);
// The pieces between separators, empty pieces kept: "a..b" -> {"a", "", "b"}; an empty text gives {""}.
std::vector<std::string> Split(std::string_view text, char separator);

} // namespace core
