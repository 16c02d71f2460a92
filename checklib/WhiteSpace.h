#pragma once

#include <string_view>

namespace checklib {

// White space as the check script knows it: space, tab, carriage return, line feed, vertical tab, form feed.
class WhiteSpace {
public:
    static bool Is(char c);
    static std::string_view Trim(std::string_view text);
    static std::string_view TrimLeading(std::string_view text);
    static std::string_view TrimTrailing(std::string_view text);
};

} // namespace checklib
