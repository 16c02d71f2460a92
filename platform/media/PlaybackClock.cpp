/*
 * Chooses between the sound's position and the wall clock on each call, moving the wall clock's
 * anchor along while the sound is believed.
 */
#include "platform/media/PlaybackClock.h"

#include <algorithm>

namespace platform::media {

void PlaybackClock::Start(double from, Steady::time_point now) {
    m_anchorTime = from;
    m_anchorAt = now;
    m_lastSound.reset();
    m_soundMovedAt = now;
    m_last = from;
}

double PlaybackClock::Now(std::optional<double> soundTime, Steady::time_point now) {
    if (soundTime && soundTime != m_lastSound) {
        m_lastSound = soundTime;
        m_soundMovedAt = now;
    }
    double time = 0;
    if (soundTime && now - m_soundMovedAt < kSoundStall) {
        time = *soundTime;
        // Anchoring on each such call avoids a jump at the switch: a sound stuck at 2.0 s and last
        // believed after 290 ms gives 2.01 s at 300 ms.
        m_anchorTime = std::max(time, m_last);
        m_anchorAt = now;
    } else {
        time = m_anchorTime + std::chrono::duration<double>(now - m_anchorAt).count();
    }
    m_last = std::max(m_last, time);
    return m_last;
}

} // namespace platform::media
