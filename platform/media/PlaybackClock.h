#pragma once

#include <chrono>
#include <optional>

namespace platform::media {

// The time of a playing movie, which its picture follows. While the sound moves, the sound's position is the
// time; when there is no sound, when it has ended, or when it has not moved for a while (a device that
// stalls, a stream that starves), the wall clock runs on from where the sound left it. The time never goes
// back, so a frame once shown is never shown again.
class PlaybackClock {
public:
    using Steady = std::chrono::steady_clock;
    // How long a sound may stand still before the wall clock takes over.
    static constexpr std::chrono::milliseconds kSoundStall{300};

    void Start(double from, Steady::time_point now);
    // soundTime: where the sound is, when the movie has sound that has not ended.
    double Now(std::optional<double> soundTime, Steady::time_point now);

private:
    double m_anchorTime = 0;
    Steady::time_point m_anchorAt;
    std::optional<double> m_lastSound;
    Steady::time_point m_soundMovedAt;
    double m_last = 0;
};

} // namespace platform::media
