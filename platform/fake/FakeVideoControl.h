#pragma once

#include "platform/VideoControl.h"
#include "platform/fake/FakeControl.h"

#include <functional>
#include <optional>

namespace platform::fake {

// A video control that plays nothing: it keeps what it was told, is ready and has a sound device unless the
// test says otherwise, opens only files that exist (core::Error 53 otherwise) and reports a settable length
// (default 3). The movie ends when the test fires MovieDone.
class FakeVideoControl final : public FakeControl<VideoControl> {
public:
    FakeVideoControl(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name);

    void SetListener(VideoEvents* listener) override;
    void SetUseDirectDraw(bool use) override;
    bool VideoReady() const override { return m_ready; }
    bool SoundDevicePresent() const override { return m_soundDevice; }
    void OpenMovie(std::string& path, double start) override;
    double MovieLength() const override { return m_length; }
    void PlayMovie(double start, double& end, bool flag) override;
    void StopMovie() override;
    void CloseMovie() override;

    // Test side: state.
    // Empty until the host sets it.
    std::optional<bool> UseDirectDraw() const { return m_useDirectDraw; }
    // The movie open now; empty when none.
    const std::string& OpenPath() const { return m_openPath; }
    bool Playing() const { return m_playing; }
    double PlayStart() const { return m_playStart; }
    double PlayEnd() const { return m_playEnd; }

    // Test side: the engine and its events.
    void SetReady(bool ready) { m_ready = ready; }
    void SetSoundDevicePresent(bool present) { m_soundDevice = present; }
    void SetMovieLength(double length) { m_length = length; }
    // Playback reached the end: playing stops, then MovieDone.
    void FireMovieDone();
    void FireVideoClick();
    // Runs while OpenMovie loads the movie, as a real engine lets the desktop's events in meanwhile.
    void SetWhileLoading(std::function<void()> whileLoading) { m_whileLoading = std::move(whileLoading); }

private:
    VideoEvents* m_listener = nullptr;
    std::optional<bool> m_useDirectDraw;
    bool m_ready = true;
    bool m_soundDevice = true;
    double m_length = 3;
    std::string m_openPath;
    bool m_playing = false;
    double m_playStart = 0;
    double m_playEnd = 0;
    std::function<void()> m_whileLoading;
};

} // namespace platform::fake
