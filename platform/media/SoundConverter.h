#pragma once

#include "platform/media/FFmpegHandles.h"
#include "platform/media/SoundOutput.h"

#include <cstdint>
#include <vector>

namespace platform::media {

// Turns decoded sound of any sample format, rate and channel layout into the one PCM format of the sound
// outputs, appended to a buffer. Follows a stream whose format changes on the way.
class SoundConverter {
public:
    explicit SoundConverter(PcmFormat format) : m_format(format) {}
    ~SoundConverter() { av_channel_layout_uninit(&m_inLayout); }
    SoundConverter(const SoundConverter&) = delete;
    SoundConverter& operator=(const SoundConverter&) = delete;

    // False when the frame's sound cannot be converted.
    bool Convert(const AVFrame& frame, std::vector<std::int16_t>& samples);

private:
    bool Prepare(const AVFrame& frame);

    PcmFormat m_format;
    ResampleContextPtr m_context;
    int m_inRate = 0;
    int m_inFormat = -1;
    AVChannelLayout m_inLayout{};
};

} // namespace platform::media
