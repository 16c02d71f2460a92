/*
 * Holds at most one MoviePlayback and a flag that says it is playing. OpenMovie replaces the
 * movie, PlayMovie sets the flag, and Tick polls the movie until it ends or StopMovie clears the
 * flag.
 */
#include "platform/media/VideoPlayback.h"

#include "core/Error.h"
#include "platform/system/Utf8Path.h"

#include <filesystem>
#include <system_error>

namespace platform::media {

void VideoPlayback::OpenMovie(const std::string& path, double start) {
    const std::filesystem::path file = system::PathFromUtf8(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    // Comes after the file check, so a missing file leaves the open movie as it was, while a file
    // that cannot be played leaves none open.
    CloseMovie();
    MediaResult<std::unique_ptr<MoviePlayback>> opened = MoviePlayback::Open(file, m_sound, false);
    if (!opened.Ok())
        throw core::Error(kCannotPlayMovie,
                          "Cannot play back the file " + path + ": " + opened.Error().Reason);
    m_movie = std::move(opened.Value());
    m_start = start > 0 ? start : 0;
}

double VideoPlayback::MovieLength() const {
    return m_movie ? m_movie->Length() : 0.0;
}

void VideoPlayback::PlayMovie(double start, double end) {
    if (!m_movie)
        throw core::Error(kCannotPlayMovie, "No movie is open");
    // A start of 0 or less means the one given to OpenMovie. With that at 10 and a length of 60,
    // PlayMovie(0, 30) plays from 10 to 30, while an end of 5 is passed on as 0.
    const double from = start > 0 ? start : m_start;
    const double length = MovieLength();
    const bool beforeEnd = end > from && length > 0 && end < length;
    m_movie->Play(from, beforeEnd ? end : 0);
    m_playing = true;
}

void VideoPlayback::StopMovie() {
    m_playing = false;
    if (m_movie)
        m_movie->Stop();
}

void VideoPlayback::CloseMovie() {
    StopMovie();
    m_movie.reset();
}

VideoPlayback::Update VideoPlayback::Tick() {
    if (!m_playing)
        return {};
    // m_movie is set whenever m_playing is, because CloseMovie stops before it resets the pointer.
    MoviePlayback::Tick tick = m_movie->Poll();
    Update update{std::move(tick.Frame), false};
    if (tick.Ended) {
        m_playing = false;
        update.MovieDone = true;
    }
    return update;
}

} // namespace platform::media
