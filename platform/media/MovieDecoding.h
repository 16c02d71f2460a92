#pragma once

#include "platform/media/FFmpegHandles.h"
#include "platform/media/MediaResult.h"
#include "platform/media/MovieFile.h"
#include "platform/media/PacketQueue.h"
#include "platform/media/PictureConverter.h"
#include "platform/media/SoundConverter.h"
#include "platform/media/StreamDecoder.h"
#include "platform/media/VideoFrame.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::media {

class MoviePlayback;

// The decoding thread's side of a playing movie: the file, a decoder per stream, the packets read ahead for
// each, the picture and the sound waiting for room. One step does whatever work has room (write sound, decode
// a picture, read a packet); the thread runs steps until the movie is decoded or stopped, and sleeps briefly
// when no step has room.
class MovieDecoding {
public:
    static MediaResult<std::unique_ptr<MovieDecoding>> Open(const std::filesystem::path& file,
                                                            bool soundOnly);

    const MovieFile& File() const { return *m_file; }
    bool HasPicture() const { return static_cast<bool>(m_video); }
    bool HasSound() const { return static_cast<bool>(m_audio); }

    // Back to the start of a playback from a time to a time (to <= from: to the end), with or without sound.
    void Rewind(double from, double to, bool withSound);
    // Runs on the decoding thread until the movie is decoded, fails or is stopped.
    void Run(MoviePlayback& playback);

private:
    struct Stream {
        explicit Stream(std::unique_ptr<StreamDecoder> decoder) : Decoder(std::move(decoder)) {}

        std::unique_ptr<StreamDecoder> Decoder;
        PacketQueue Packets;
        bool Flushed = false;
        bool Finished = false;
    };

    explicit MovieDecoding(std::unique_ptr<MovieFile> file) : m_file(std::move(file)) {}
    bool Step(MoviePlayback& playback);
    bool ReadPacket();
    bool FeedDecoder(Stream& stream);
    // The stream's next frame, in m_frame; empty when there is one, else whether the step did work instead
    // (fed a packet, met the end or an error).
    std::optional<bool> NextFrame(Stream& stream);
    bool WriteSound(MoviePlayback& playback);
    bool DecodeSound();
    bool QueuePicture(MoviePlayback& playback);
    bool DecodePicture(MoviePlayback& playback);
    bool WantsPackets() const;
    void Failed();
    bool Done() const;
    bool SoundDone() const;

    std::unique_ptr<MovieFile> m_file;
    std::optional<Stream> m_video;
    std::optional<Stream> m_audio;
    PictureConverter m_pictures;
    SoundConverter m_sounds{PcmFormat{}};
    FramePtr m_frame{av_frame_alloc()};
    PacketPtr m_packet{av_packet_alloc()};
    double m_frameDuration = 1.0 / 15;

    double m_from = 0;
    double m_to = 0;
    bool m_started = false;
    bool m_fileEnded = false;
    int m_errorsInARow = 0;
    bool m_broken = false;
    double m_lastPictureTime = 0;
    std::optional<VideoFrame> m_picture;
    std::vector<std::int16_t> m_pcm;
    std::size_t m_pcmWritten = 0;
    std::int64_t m_soundFrames = 0;
};

} // namespace platform::media
