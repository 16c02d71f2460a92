#pragma once

#include "platform/media/FFmpegHandles.h"
#include "platform/media/VideoFrame.h"

#include <optional>

namespace platform::media {

// Turns decoded pictures of any pixel format (8-bit palettes, YUV 4:1:0, RGB 555 ...) into 32-bit pixels of
// the decoded size; the backends scale while painting.
class PictureConverter {
public:
    // Empty when the frame is larger than the media limits or its format cannot be converted.
    std::optional<VideoFrame> Convert(const AVFrame& frame, double time);

private:
    ScaleContextPtr m_context;
};

} // namespace platform::media
