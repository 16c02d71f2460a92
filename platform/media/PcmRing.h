#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace platform::media {

// A bounded FIFO of interleaved PCM frames between a movie's decoding thread, which writes, and a sound
// device's pull, which reads. Either side takes what there is room or data for and never waits.
class PcmRing {
public:
    PcmRing(std::size_t frames, int channels);

    // Frames taken.
    std::size_t Write(std::span<const std::int16_t> samples);
    // Frames read into the buffer (whole frames only).
    std::size_t Read(std::span<std::int16_t> samples);

private:
    const int m_channels;
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::size_t m_head = 0;
    std::size_t m_size = 0;
};

} // namespace platform::media
