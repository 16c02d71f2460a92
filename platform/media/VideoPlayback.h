#pragma once

#include "platform/media/MoviePlayback.h"
#include "platform/media/SoundOutput.h"
#include "platform/media/VideoFrame.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::media {

// The video control's behaviour, the same for every desktop backend: which movie is open, the errors of its
// operations, the play range, and MovieDone raised once when playback ends by itself (at the movie's end, at
// the given end, or early at a fault of the file). A backend's video control calls Tick from a timer of the
// user-interface thread while Playing, paints the frames it returns and raises MovieDone when it says so.
class VideoPlayback {
public:
    static constexpr std::int32_t kCannotPlayMovie = static_cast<std::int32_t>(0x80040265);

    struct Update {
        // The picture to paint now; null when the one painted stays.
        std::shared_ptr<const VideoFrame> Frame;
        bool MovieDone = false;
    };

    explicit VideoPlayback(SoundOutputDevice& sound) : m_sound(sound) {}

    // The engine is built into the program: movies can always be tried.
    bool VideoReady() const { return true; }
    // core::Error 53 for a missing file or a folder, kCannotPlayMovie with the reason for a file that is no
    // movie this program can play.
    void OpenMovie(const std::string& path, double start);
    double MovieLength() const;
    // kCannotPlayMovie when no movie is open. Plays from start to end, or to the movie's end when end is not
    // before it.
    void PlayMovie(double start, double end);
    // No MovieDone follows.
    void StopMovie();
    void CloseMovie();
    Update Tick();

    bool Open() const { return static_cast<bool>(m_movie); }
    bool Playing() const { return m_playing; }
    // Whether the playing movie's sound reaches a sound device.
    bool Heard() const { return m_movie && m_movie->Heard(); }
    const MoviePlayback* Movie() const { return m_movie.get(); }

private:
    SoundOutputDevice& m_sound;
    std::unique_ptr<MoviePlayback> m_movie;
    double m_start = 0;
    bool m_playing = false;
};

} // namespace platform::media
