#pragma once

#include "platform/media/FFmpegHandles.h"
#include "platform/media/MediaResult.h"

#include <memory>

namespace platform::media {

// The decoder of one stream of a movie: packets in, frames out, on the movie's one decoding thread (FFmpeg's
// own decoding threads are not used). A picture decoder refuses frames larger than the media limits.
class StreamDecoder {
public:
    enum class Receive { Frame, NeedsPacket, End, Failed };

    static MediaResult<std::unique_ptr<StreamDecoder>> Open(const AVStream& stream);

    // False when the decoder rejects the packet; null flushes it at the end of the stream.
    bool Send(const AVPacket* packet);
    Receive ReceiveFrame(AVFrame& frame);
    // Forgets what it holds, after a seek.
    void Flush();
    // Seconds of a frame's time stamp from the stream's start.
    double Seconds(const AVFrame& frame) const;
    const AVCodecContext& Context() const { return *m_context; }

private:
    StreamDecoder(CodecContextPtr context, AVRational timeBase)
        : m_context(std::move(context)), m_timeBase(timeBase) {}

    CodecContextPtr m_context;
    AVRational m_timeBase;
};

} // namespace platform::media
