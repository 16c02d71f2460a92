/*
 * Lets unique_ptr own FFmpeg's objects, so that an early return frees whatever was made up to
 * then. Each deleter gets the pointer by value; where FFmpeg wants its address in order to null
 * it, only that local copy is nulled. The unique_ptr calls no deleter for a null pointer.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace platform::media {

// Owners of FFmpeg's objects, each freed by the call FFmpeg gives for it.
struct FormatContextFree {
    // Closes the input file along with the context.
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecContextFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree {
    // Drops the frame's references to its buffers too, not just the struct.
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleContextFree {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResampleContextFree {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using FormatContextPtr = std::unique_ptr<AVFormatContext, FormatContextFree>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using ScaleContextPtr = std::unique_ptr<SwsContext, ScaleContextFree>;
using ResampleContextPtr = std::unique_ptr<SwrContext, ResampleContextFree>;

// FFmpeg's words for an error code.
std::string ErrorText(int code);

} // namespace platform::media
