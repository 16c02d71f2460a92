#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// Records 2 and up of the progress file, 56 bytes each: the item's key (38 bytes, blank-padded, system code
// page), the score marks, the date of last use and the seconds spent; little-endian.
struct ProgressRecord {
    static constexpr size_t kLength = 56;
    static constexpr size_t kKeyLength = 38;
    static constexpr char kYes = 'Y';

    std::array<char, kKeyLength> KeyBytes{};
    char HasScores = ' ';
    char ScoresChanged = ' ';
    double LastDate = 0.0;
    double TotalSeconds = 0.0;

    // The key decoded from the system code page, trailing blanks kept.
    std::string StoredKey() const;
    // The key without its trailing blanks.
    std::string Key() const;
    // As Key, decoded from that code page.
    std::string Key(int codePage) const;

private:
    std::string_view StoredBytes() const;
};

} // namespace host
