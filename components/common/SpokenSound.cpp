#include "components/common/SpokenSound.h"

#include <cstdint>

namespace components {

namespace {

std::uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t length) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < length; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kBitsPerSample = 16;

} // namespace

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
            if (channels == 0 || rate == 0)
                return std::nullopt;
            SpokenSound sound{static_cast<int>(rate), {}};
            const size_t frameBytes = 2 * channels;
            sound.Samples.reserve(length / frameBytes);
            for (size_t frame = body; frame + frameBytes <= body + length; frame += frameBytes) {
                float sum = 0;
                for (size_t channel = 0; channel < channels; ++channel)
                    sum += static_cast<float>(
                        static_cast<std::int16_t>(LittleEndian(bytes, frame + 2 * channel, 2)));
                sound.Samples.push_back(sum / static_cast<float>(channels) / 32768.0f);
            }
            return sound;
        }
        offset = body + length + (length % 2);
    }
    return std::nullopt;
}

} // namespace components
