#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::system {

enum class LocaleItem {
    DecimalSeparator,
    ThousandsSeparator,
    MonetaryDecimalSeparator,
    MonetaryThousandsSeparator
};

// The number separators of the system's default locale, as the course manager reads, changes and restores
// them. On Linux the number format in force is the host's own (core::NumberFormat::Host(), which every
// conversion uses) together with the C library's numeric locale (printf, strtod):
//
// - InitialiseFromEnvironment, once at program start, takes the environment's locale (LC_ALL, LC_NUMERIC,
//   LC_MONETARY, LANG) into the C library and copies its four separators into the host format; an item the
//   locale leaves empty (the C locale has no thousands separator) keeps the host's default, "." or ",".
// - Get and Set work on the host format. Set also keeps the C library's decimal point the same as the
//   host's: setting "." selects the "C" numeric locale, and setting the environment's own decimal point
//   selects the environment's numeric locale again, so restoring the old values restores both. A system
//   that already uses "." and "," is thus never changed.
//
// Not thread-safe, as setlocale is not: call from the user-interface thread only.
class LocaleSettings {
public:
    static void InitialiseFromEnvironment();

    // Nothing when the value is empty or longer than kMaxCharacters characters.
    static std::optional<std::string> Get(LocaleItem item);
    // False, changing nothing, for an empty value or one longer than kMaxCharacters characters.
    static bool Set(LocaleItem item, std::string_view value);

    static constexpr size_t kMaxCharacters = 10;

    // Not empty and at most kMaxCharacters characters of UTF-8 (continuation bytes are no characters).
    static constexpr bool IsAcceptable(std::string_view value) {
        size_t characters = 0;
        for (const char byte : value) {
            if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
                ++characters;
        }
        return !value.empty() && characters <= kMaxCharacters;
    }
};

} // namespace platform::system
