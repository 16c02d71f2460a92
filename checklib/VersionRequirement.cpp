/*
 * Reads a requirement line once into a comparison and two 32-bit words, then tests file versions
 * against them. Parsing never fails: what cannot be read counts as zero, and a comparison it does
 * not know means at least.
 */
#include "checklib/VersionRequirement.h"

#include "checklib/WhiteSpace.h"

#include <array>
#include <compare>

namespace checklib {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

VersionRequirement::VersionRequirement(std::string_view line) {
    auto number = line;
    std::string_view comparison;
    for (size_t at = 0; at < line.size(); ++at) {
        if (IsDigit(line[at])) {
            comparison = WhiteSpace::TrimTrailing(line.substr(0, at));
            number = line.substr(at);
            break;
        }
    }
    // The match is exact, so ">=" falls through to the default, at least.
    if (comparison == ">") {
        m_comparison = Comparison::Greater;
    } else if (comparison == "=") {
        m_comparison = Comparison::Equal;
    }

    // A part is read only when the dot that ends it exists; the fourth part is all that follows the third.
    std::array<uint16_t, 4> parts{};
    auto rest = number;
    for (size_t index = 0; index < parts.size(); ++index) {
        const auto dot = rest.find('.');
        if (dot == std::string_view::npos) {
            break;
        }
        parts[index] = ReadPart(rest.substr(0, dot));
        rest.remove_prefix(dot + 1);
        if (index == 2) {
            parts[3] = ReadPart(rest);
            break;
        }
    }
    // Each word holds two parts, the more important one in the high half: 4.72 becomes 4 * 65536 +
    // 72 = 262216.
    m_most = static_cast<uint32_t>(parts[0]) << 16 | parts[1];
    m_least = static_cast<uint32_t>(parts[2]) << 16 | parts[3];
}

bool VersionRequirement::IsMetBy(const platform::system::FileVersion& version) const {
    const uint32_t most = static_cast<uint32_t>(version.major) << 16 | version.minor;
    const uint32_t least = static_cast<uint32_t>(version.build) << 16 | version.revision;
    auto order = most <=> m_most;
    // The low word decides only when the high words are equal.
    if (order == 0) {
        order = least <=> m_least;
    }
    switch (m_comparison) {
    case Comparison::Greater:
        return order > 0;
    case Comparison::Equal:
        return order == 0;
    case Comparison::AtLeast:
        break;
    }
    return order >= 0;
}

uint16_t VersionRequirement::ReadPart(std::string_view text) {
    text = WhiteSpace::TrimLeading(text);
    // Only the low 16 bits count, so the digits are read modulo 65536 and never overflow.
    uint16_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            break;
        }
        // The cast does the wrapping: 70000 ends as 4464.
        value = static_cast<uint16_t>(value * 10 + (c - '0'));
    }
    return value;
}

} // namespace checklib
