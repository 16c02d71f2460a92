#pragma once

#include "platform/system/FileVersion.h"

#include <cstdint>
#include <string_view>

namespace checklib {

// A version requirement line: an optional comparison text (everything before the first decimal digit) and
// a dotted version. Versions compare as the pair (major * 65536 + minor, build * 65536 + revision) of
// unsigned 32-bit words. ">" asks for a newer file, "=" for the same version, anything else for at least
// that version.
class VersionRequirement {
public:
    explicit VersionRequirement(std::string_view line);

    bool IsMetBy(const platform::system::FileVersion& version) const;

private:
    enum class Comparison { AtLeast, Greater, Equal };

    static uint16_t ReadPart(std::string_view text);

    Comparison m_comparison = Comparison::AtLeast;
    uint32_t m_most = 0;
    uint32_t m_least = 0;
};

} // namespace checklib
