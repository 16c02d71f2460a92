/*
 * Opens a media file, chooses its best picture and sound streams, and hands out their packets one
 * by one. Open puts a time limit on FFmpeg's reads while it opens and probes, then lifts it for
 * playback. Streams that were not chosen are set to be discarded, and the length is worked out
 * once. After that, ReadPacket and Seek move the one read position that both streams share.
 */
#include "platform/media/MovieFile.h"

#include "platform/media/MediaLimits.h"
#include "platform/system/Utf8Path.h"

#include <chrono>
#include <string>

namespace platform::media {

namespace {

using Clock = std::chrono::steady_clock;

// Ends a read that takes longer than the open may: a file that makes the prober read forever.
int PastDeadline(void* deadline) {
    // A nonzero answer makes FFmpeg abandon the read it is waiting in.
    return Clock::now() > *static_cast<Clock::time_point*>(deadline) ? 1 : 0;
}

} // namespace

MediaResult<std::unique_ptr<MovieFile>> MovieFile::Open(const std::filesystem::path& file, bool soundOnly) {
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw)
        return MediaError{"out of memory"};
    // Kept on the heap because FFmpeg holds its address, which must stay the same when ownership
    // passes to the MovieFile. Being declared before the context, it is also destroyed after it on
    // an early return.
    auto deadline = std::make_unique<Deadline>(Clock::now() + MediaLimits::kOpenTime);
    raw->interrupt_callback = AVIOInterruptCB{&PastDeadline, deadline.get()};
    // FFmpeg takes UTF-8 file names on every system.
    const int opened = avformat_open_input(&raw, system::Utf8FromPath(file).c_str(), nullptr, nullptr);
    // A failed avformat_open_input has already freed the context, so it gets an owner only after
    // this check.
    if (opened < 0)
        return MediaError{"the file is no movie (" + ErrorText(opened) + ")"};
    FormatContextPtr context(raw);
    const int probed = avformat_find_stream_info(context.get(), nullptr);
    if (probed < 0)
        return MediaError{"its streams cannot be read (" + ErrorText(probed) + ")"};
    *deadline = Deadline::max();

    std::unique_ptr<MovieFile> movie(new MovieFile(std::move(context), std::move(deadline)));
    AVFormatContext& format = *movie->m_context;
    // A negative result means no such stream, which the stream getters turn into null.
    if (!soundOnly)
        movie->m_video = av_find_best_stream(&format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    movie->m_audio = av_find_best_stream(&format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (movie->m_video < 0 && movie->m_audio < 0)
        return MediaError{soundOnly ? "the file holds no sound" : "the file holds neither picture nor sound"};
    if (const AVStream* video = movie->VideoStream()) {
        const int width = video->codecpar->width;
        const int height = video->codecpar->height;
        // Checked before a decoder is opened for it. 4096 x 2160 is refused although both sides
        // fit, as its 8847360 pixels exceed the 8294400 allowed.
        if (!MediaLimits::PictureFits(width, height))
            return MediaError{"its picture size " + std::to_string(width) + " x " + std::to_string(height) +
                              " cannot be shown"};
    }
    // With soundOnly the picture stream falls under this too, its index still being -1.
    for (unsigned i = 0; i < format.nb_streams; ++i)
        if (static_cast<int>(i) != movie->m_video && static_cast<int>(i) != movie->m_audio)
            format.streams[i]->discard = AVDISCARD_ALL;
    movie->m_length = movie->FindLength();
    return movie;
}

double MovieFile::FindLength() const {
    if (m_context->duration > 0)
        return static_cast<double>(m_context->duration) / AV_TIME_BASE;
    double length = 0;
    // Without a length for the whole file, the longer stream counts: 450000 ticks of 1/90000 s
    // make 5 s. An unknown duration is negative in FFmpeg and is passed over.
    for (const AVStream* stream : {VideoStream(), AudioStream()})
        if (stream && stream->duration > 0)
            length = std::max(length, static_cast<double>(stream->duration) * av_q2d(stream->time_base));
    return length;
}

MovieFile::Read MovieFile::ReadPacket(AVPacket& packet) {
    const int read = av_read_frame(m_context.get(), &packet);
    if (read == AVERROR_EOF)
        return Read::End;
    return read < 0 ? Read::Failed : Read::Packet;
}

void MovieFile::Seek(double seconds) {
    // With -1 for the stream, FFmpeg takes the time in units of AV_TIME_BASE: 2.5 s becomes
    // 2500000.
    const auto timestamp = static_cast<std::int64_t>(seconds * AV_TIME_BASE);
    av_seek_frame(m_context.get(), -1, timestamp, AVSEEK_FLAG_BACKWARD);
}

} // namespace platform::media
