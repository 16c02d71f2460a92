/*
 * Wraps one FFmpeg decoder context. Open finds and starts the decoder; after that the caller feeds
 * it with Send and drains ReceiveFrame until it reports NeedsPacket, since a full decoder takes no
 * further packet. Failures in Open come back as a MediaError rather than an exception.
 */
#include "platform/media/StreamDecoder.h"

#include "platform/media/MediaLimits.h"

#include <string>

namespace platform::media {

MediaResult<std::unique_ptr<StreamDecoder>> StreamDecoder::Open(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    const char* kind = stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? "picture" : "sound";
    if (!codec)
        return MediaError{std::string("its ") + kind + " is in a format this program cannot decode (" +
                          avcodec_get_name(stream.codecpar->codec_id) + ")"};
    CodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0)
        return MediaError{"out of memory"};
    context->pkt_timebase = stream.time_base;
    // Must be set before avcodec_open2, which sets up the decoder's threads.
    context->thread_count = 1;
    context->max_pixels = MediaLimits::kMaxPixels;
    const int opened = avcodec_open2(context.get(), codec, nullptr);
    if (opened < 0)
        return MediaError{std::string("its ") + kind + " decoder does not start (" + ErrorText(opened) + ")"};
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<StreamDecoder>(new StreamDecoder(std::move(context), stream.time_base));
}

bool StreamDecoder::Send(const AVPacket* packet) {
    const int sent = avcodec_send_packet(m_context.get(), packet);
    return sent >= 0 || sent == AVERROR(EAGAIN) || sent == AVERROR_EOF;
}

StreamDecoder::Receive StreamDecoder::ReceiveFrame(AVFrame& frame) {
    const int received = avcodec_receive_frame(m_context.get(), &frame);
    if (received >= 0)
        return Receive::Frame;
    if (received == AVERROR(EAGAIN))
        return Receive::NeedsPacket;
    return received == AVERROR_EOF ? Receive::End : Receive::Failed;
}

// Also needed to decode again after a null packet: until it is flushed, a drained decoder keeps
// answering End.
void StreamDecoder::Flush() {
    avcodec_flush_buffers(m_context.get());
}

// Multiplies the stamp by the stream's time base: 180000 at 1/90000 gives 2.0. A frame with
// neither stamp gives -1.
double StreamDecoder::Seconds(const AVFrame& frame) const {
    const std::int64_t stamp =
        frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
    return stamp == AV_NOPTS_VALUE ? -1.0 : static_cast<double>(stamp) * av_q2d(m_timeBase);
}

} // namespace platform::media
