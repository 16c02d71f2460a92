#pragma once

#include "platform/media/MediaResult.h"
#include "platform/media/PlaybackClock.h"
#include "platform/media/SoundOutput.h"
#include "platform/media/VideoFrame.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform::media {

class MovieDecoding;

// One movie (or sound) being played. Opening reads the file's header on the calling thread; playing runs one
// decoding thread that reads the file, decodes both streams, feeds the sound to the sound output and queues
// the pictures. The user-interface thread only polls: Poll hands it the picture due now by the clock (the
// sound's, see PlaybackClock) and says when the movie has ended, and never waits on the decoder. Pictures
// late by more than one frame are dropped, by the thread before they are converted or by Poll.
class MoviePlayback {
public:
    struct Tick {
        // The picture to show now; null when the one shown stays.
        std::shared_ptr<const VideoFrame> Frame;
        // Playback has reached the end, the given end, or a fault of the file that ends it early.
        bool Ended = false;
    };
    struct Counts {
        int FramesShown = 0;
        int FramesDropped = 0;
        std::int64_t SoundFramesWritten = 0;
    };

    // soundOnly: the file's picture, if any, is not decoded (the components' sounds).
    static MediaResult<std::unique_ptr<MoviePlayback>> Open(const std::filesystem::path& file,
                                                            SoundOutputDevice& sound, bool soundOnly);
    ~MoviePlayback();
    MoviePlayback(const MoviePlayback&) = delete;
    MoviePlayback& operator=(const MoviePlayback&) = delete;

    // Seconds; 0 when the file does not say.
    double Length() const { return m_length; }
    bool HasPicture() const { return m_hasPicture; }
    bool HasSound() const { return m_hasSound; }

    // Plays from a time to a time (to <= from: to the end); a playback already running is stopped first.
    void Play(double from, double to);
    // Ends playback and its thread; the sound stops at once.
    void Stop();
    Tick Poll();
    // Whether the movie's sound reaches a sound output (false: no device, or a movie without sound).
    bool Heard() const { return static_cast<bool>(m_output); }
    // Why playback ended early; empty when it did not.
    std::optional<MediaError> Failure() const;
    Counts Statistics() const;

private:
    explicit MoviePlayback(SoundOutputDevice& sound);
    std::optional<double> SoundTime() const;
    void Decode(std::unique_ptr<MovieDecoding> decoding);

    friend class MovieDecoding;

    SoundOutputDevice& m_sound;
    double m_length = 0;
    bool m_hasPicture = false;
    bool m_hasSound = false;
    std::unique_ptr<MovieDecoding> m_prepared;

    double m_from = 0;
    double m_to = 0;
    PlaybackClock m_clock;
    bool m_soundEndSeen = false;
    std::unique_ptr<SoundOutput> m_output;
    std::thread m_thread;

    // Shared with the decoding thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<const VideoFrame>> m_frames;
    std::optional<MediaError> m_failure;
    Counts m_counts;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_decoded{false};
    std::atomic<bool> m_soundDecoded{false};
    std::atomic<double> m_now{0};
    std::atomic<std::int64_t> m_soundWritten{0};
    // When the last queued picture has had its time on the screen.
    std::atomic<double> m_pictureEnd{0};
};

} // namespace platform::media
