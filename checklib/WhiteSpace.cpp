/*
 * Trims by narrowing the view without copying, so a result points into the caller's text and must
 * not outlive it; text of nothing but white space gives an empty view.
 */
#include "checklib/WhiteSpace.h"

namespace checklib {

bool WhiteSpace::Is(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view WhiteSpace::Trim(std::string_view text) {
    return TrimTrailing(TrimLeading(text));
}

std::string_view WhiteSpace::TrimLeading(std::string_view text) {
    while (!text.empty() && Is(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view WhiteSpace::TrimTrailing(std::string_view text) {
    while (!text.empty() && Is(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace checklib
