/*
 * Converts between WAV bytes and mono samples. FromWave walks the file's chunks, taking the format
 * from one and the samples from a later one, while ToWave writes a fixed header of 44 bytes and
 * then the samples. Both go through the little-endian helpers, so the result does not depend on
 * the machine's byte order.
 */
#include "components/common/SpokenSound.h"

#include <algorithm>
#include <cstdint>

namespace components {

namespace {

// The caller must make sure that offset + length lies within bytes. The cast to unsigned char
// keeps a byte of 0x80 or more from spreading its sign over the higher bits; the bytes 0x10 0x27
// give 0x2710, which is 10000.
std::uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t length) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < length; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kBitsPerSample = 16;

void PutLittleEndian(std::string& bytes, std::uint32_t value, size_t length) {
    for (size_t i = 0; i < length; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string SpokenSound::ToWave() const {
    const auto dataLength = static_cast<std::uint32_t>(2 * Samples.size());
    std::string bytes = "RIFF";
    // The size counts what follows these first 8 bytes: 100 samples are 200 bytes of data, so 236
    // is written.
    PutLittleEndian(bytes, 36 + dataLength, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, kPcm, 2);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(Rate), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(Rate) * 2, 4);
    PutLittleEndian(bytes, 2, 2);
    PutLittleEndian(bytes, kBitsPerSample, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataLength, 4);
    for (const float sample : Samples) {
        // The upper bound is one step below 1, as 1.0 would scale to 32768, which does not fit 16
        // signed bits.
        const float clamped = std::clamp(sample, -1.0f, 32767.0f / 32768.0f);
        PutLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(clamped * 32768.0f)), 2);
    }
    return bytes;
}

std::optional<SpokenSound> SpokenSound::FromWave(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(offset, 4);
        // A chunk that claims more than the file holds ends at the file's end, as a recorder cut off does.
        const size_t length = std::min<size_t>(LittleEndian(bytes, offset + 4, 4), bytes.size() - offset - 8);
        const size_t body = offset + 8;
        if (id == "fmt " && length >= 16) {
            if (LittleEndian(bytes, body, 2) != kPcm || LittleEndian(bytes, body + 14, 2) != kBitsPerSample)
                return std::nullopt;
            channels = LittleEndian(bytes, body + 2, 2);
            rate = LittleEndian(bytes, body + 4, 4);
        } else if (id == "data") {
            // The samples cannot be read without their layout, so a data chunk ahead of the format
            // is refused.
            if (channels == 0 || rate == 0)
                return std::nullopt;
            SpokenSound sound{static_cast<int>(rate), {}};
            const size_t frameBytes = 2 * channels;
            sound.Samples.reserve(length / frameBytes);
            // An incomplete frame at the end is dropped: 10 bytes of stereo give two frames of 4
            // bytes.
            for (size_t frame = body; frame + frameBytes <= body + length; frame += frameBytes) {
                float sum = 0;
                for (size_t channel = 0; channel < channels; ++channel)
                    sum += static_cast<float>(
                        static_cast<std::int16_t>(LittleEndian(bytes, frame + 2 * channel, 2)));
                sound.Samples.push_back(sum / static_cast<float>(channels) / 32768.0f);
            }
            return sound;
        }
        // Chunks start at even offsets, so one of 5 bytes is followed by a padding byte that its
        // length leaves out.
        offset = body + length + (length % 2);
    }
    return std::nullopt;
}

} // namespace components
