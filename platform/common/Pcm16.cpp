/*
 * Joins byte pairs, low byte first, into signed samples and scales them.
 */
#include "platform/common/Pcm16.h"

#include <cstdint>

namespace platform::common {

std::vector<float> SamplesOfPcm16(const char* bytes, std::size_t length) {
    // An odd last byte is dropped.
    std::vector<float> samples(length / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
        // Bytes 00 80 are -32768 and give -1; 32767 stays just below 1.
        samples[i] = static_cast<float>(sample) / 32768.0f;
    }
    return samples;
}

} // namespace platform::common
