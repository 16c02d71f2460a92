/*
 * Reads and writes fixed-width numbers byte by byte, lowest byte first, at an offset the caller
 * has already checked against the span.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace host {

// The byte order of the progress and score files, whatever the machine's own.
inline int16_t ReadLittleInt16(std::span<const char> bytes, size_t offset) {
    // Going through unsigned char keeps a byte above 0x7F from sign-extending over the other one;
    // bytes FE FF give 0xFFFE, which reads as -2.
    const auto low = static_cast<unsigned char>(bytes[offset]);
    const auto high = static_cast<unsigned char>(bytes[offset + 1]);
    return std::bit_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
}

inline double ReadLittleDouble(std::span<const char> bytes, size_t offset) {
    uint64_t bits = 0;
    for (size_t i = 0; i < 8; ++i) {
        bits |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

inline void WriteLittleDouble(std::span<char> bytes, size_t offset, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    for (size_t i = 0; i < 8; ++i) {
        bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

} // namespace host
