/*
 * Imitates a movie player by recording the host's calls as state that a test can read. Opening,
 * playing, stopping and closing change only the open path, the playing flag and the play range; no
 * time passes, so the end of a movie comes from FireMovieDone.
 */
#include "platform/fake/FakeVideoControl.h"

#include "core/Error.h"

#include <filesystem>
#include <system_error>

namespace platform::fake {

FakeVideoControl::FakeVideoControl(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface,
                                   std::string name)
    : FakeControl(std::move(desktop), surface, std::move(name)) {}

void FakeVideoControl::SetListener(VideoEvents* listener) {
    m_listener = listener;
}

void FakeVideoControl::SetUseDirectDraw(bool use) {
    LogCall("SetUseDirectDraw", use);
    m_useDirectDraw = use;
}

void FakeVideoControl::OpenMovie(std::string& path, double start) {
    LogCall("OpenMovie", path, start);
    std::error_code error;
    // With an error code the check does not throw itself: a missing file, a folder or a failed
    // query all end in the same error, and the state stays as it was.
    if (!std::filesystem::is_regular_file(path, error))
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    // Runs before the new path is stored, so code called from here still sees the previous movie's
    // state.
    if (m_whileLoading)
        m_whileLoading();
    m_openPath = path;
    m_playing = false;
}

void FakeVideoControl::PlayMovie(double start, double& end, bool flag) {
    LogCall("PlayMovie", start, end, flag);
    m_playing = true;
    m_playStart = start;
    m_playEnd = end;
}

void FakeVideoControl::StopMovie() {
    LogCall("StopMovie");
    m_playing = false;
}

void FakeVideoControl::CloseMovie() {
    LogCall("CloseMovie");
    m_playing = false;
    m_openPath.clear();
}

void FakeVideoControl::FireMovieDone() {
    // Cleared before the listener is told, so a handler that starts the next movie leaves
    // Playing() true.
    m_playing = false;
    LogEvent("MovieDone");
    if (m_listener)
        m_listener->OnMovieDone();
}

void FakeVideoControl::FireVideoClick() {
    LogEvent("VideoClick");
    if (m_listener)
        m_listener->OnVideoClick();
}

} // namespace platform::fake
