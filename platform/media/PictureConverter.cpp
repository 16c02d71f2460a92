/*
 * Repaints a decoded FFmpeg picture as BGRA pixels of the same size, keeping its swscale context
 * between calls so that a run of like pictures sets it up once.
 */
#include "platform/media/PictureConverter.h"

#include "platform/media/MediaLimits.h"

namespace platform::media {

std::optional<VideoFrame> PictureConverter::Convert(const AVFrame& frame, double time) {
    if (!MediaLimits::PictureFits(frame.width, frame.height))
        return std::nullopt;
    const auto format = static_cast<AVPixelFormat>(frame.format);
    // sws_getCachedContext takes over the old context and frees it when size or format differ, so
    // ownership is released first and the result is stored even when null.
    SwsContext* context =
        sws_getCachedContext(m_context.release(), frame.width, frame.height, format, frame.width,
                             frame.height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
    m_context.reset(context);
    if (!context)
        return std::nullopt;
    VideoFrame picture{frame.width, frame.height, time, {}};
    picture.Pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
    std::uint8_t* const target[4] = {reinterpret_cast<std::uint8_t*>(picture.Pixels.data()), nullptr, nullptr,
                                     nullptr};
    // Bytes per row: a picture 640 pixels wide has a stride of 2560.
    const int targetStride[4] = {frame.width * 4, 0, 0, 0};
    if (sws_scale(context, frame.data, frame.linesize, 0, frame.height, target, targetStride) != frame.height)
        return std::nullopt;
    return picture;
}

} // namespace platform::media
