#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace coursetool {

// Unpacks a zlib stream (RFC 1950 around the deflate blocks of RFC 1951), as PNG pictures hold their
// pixels. The Windows build has no zlib of the system to take, so the tool carries its own; the tests hold
// it against zlib's own output.
class Inflate {
public:
    // Nothing for a malformed stream, a wrong checksum, or more than mostBytes of output.
    static std::optional<std::vector<std::uint8_t>> Zlib(std::span<const std::uint8_t> stream,
                                                         size_t mostBytes);
};

} // namespace coursetool
