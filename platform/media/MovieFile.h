#pragma once

#include "platform/media/FFmpegHandles.h"
#include "platform/media/MediaResult.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace platform::media {

// One opened movie or sound file: its container read and its picture and sound streams found. Used by one
// thread at a time.
class MovieFile {
public:
    enum class Read { Packet, End, Failed };

    // The file's best picture stream (unless soundOnly) and best sound stream; an error when it has neither,
    // is no movie, or its picture is too large.
    static MediaResult<std::unique_ptr<MovieFile>> Open(const std::filesystem::path& file, bool soundOnly);

    // Seconds; 0 when the file does not say.
    double Length() const { return m_length; }
    // Null when the file has no such stream.
    const AVStream* VideoStream() const { return Stream(m_video); }
    const AVStream* AudioStream() const { return Stream(m_audio); }

    Read ReadPacket(AVPacket& packet);
    // To the key frame at or before the time; the decoders are to be flushed after it.
    void Seek(double seconds);

private:
    using Deadline = std::chrono::steady_clock::time_point;

    MovieFile(FormatContextPtr context, std::unique_ptr<Deadline> deadline)
        : m_deadline(std::move(deadline)), m_context(std::move(context)) {}
    const AVStream* Stream(int index) const { return index < 0 ? nullptr : m_context->streams[index]; }
    double FindLength() const;

    // The file's reads, which FFmpeg's interrupt callback checks, end by it: opening has a time limit,
    // reading afterwards none. It outlives the context, whose reads look at it.
    std::unique_ptr<Deadline> m_deadline;
    FormatContextPtr m_context;
    int m_video = -1;
    int m_audio = -1;
    double m_length = 0;
};

} // namespace platform::media
