/*
 * Runs a playback by joining three parties: the decoding thread that fills the picture queue, the
 * sound output, and the caller that polls. Play stops any earlier run, resets the shared state and
 * starts the thread last. Poll derives the time from the sound while there is some, publishes it
 * in m_now for the decoder to judge lateness by, and takes the pictures due. Stop joins the thread
 * before the output goes away; the prepared decoding stays for the next Play.
 */
#include "platform/media/MoviePlayback.h"

#include "platform/media/MovieDecoding.h"

#include <algorithm>
#include <utility>

extern "C" {
#include <libavutil/log.h>
}

namespace platform::media {

// Only a reference is kept, so the device must outlive the playback.
MoviePlayback::MoviePlayback(SoundOutputDevice& sound) : m_sound(sound) {}

MoviePlayback::~MoviePlayback() {
    Stop();
}

MediaResult<std::unique_ptr<MoviePlayback>> MoviePlayback::Open(const std::filesystem::path& file,
                                                                SoundOutputDevice& sound, bool soundOnly) {
    // A damaged file is reported to the learner once, as the control's error or an early end, not as lines
    // of FFmpeg's own on the terminal.
    av_log_set_level(AV_LOG_QUIET);
    MediaResult<std::unique_ptr<MovieDecoding>> decoding = MovieDecoding::Open(file, soundOnly);
    if (!decoding.Ok())
        return decoding.Error();
    std::unique_ptr<MoviePlayback> playback(new MoviePlayback(sound));
    playback->m_length = decoding.Value()->File().Length();
    playback->m_hasPicture = decoding.Value()->HasPicture();
    playback->m_hasSound = decoding.Value()->HasSound();
    playback->m_prepared = std::move(decoding.Value());
    return playback;
}

void MoviePlayback::Play(double from, double to) {
    Stop();
    m_from = std::max(from, 0.0);
    m_to = to;
    // Null when there is no sound to play or the device gives no output; the movie then runs
    // silent.
    m_output = m_hasSound ? m_sound.Open(PcmFormat{}) : nullptr;
    m_prepared->Rewind(m_from, m_to, static_cast<bool>(m_output));
    {
        const std::scoped_lock lock(m_mutex);
        m_frames.clear();
        m_failure.reset();
        m_counts = {};
    }
    m_stop = false;
    m_decoded = false;
    m_soundDecoded = !m_output;
    m_soundEndSeen = false;
    m_soundWritten = 0;
    m_pictureEnd = 0;
    // Has to be reset before the thread starts: a later time left from the last run would make the
    // decoder drop the new pictures as late.
    m_now = m_from;
    m_clock.Start(m_from, PlaybackClock::Steady::now());
    m_thread = std::thread([this] { m_prepared->Run(*this); });
}

void MoviePlayback::Stop() {
    if (m_thread.joinable()) {
        m_stop = true;
        m_wake.notify_all();
        m_thread.join();
    }
    // Only after the join, since the thread writes to the output without a lock.
    m_output.reset();
    const std::scoped_lock lock(m_mutex);
    m_frames.clear();
}

std::optional<double> MoviePlayback::SoundTime() const {
    if (!m_output)
        return std::nullopt;
    const std::int64_t played = m_output->PlayedFrames();
    // Having played all that was written is the end only once decoding is through; before that the
    // output has merely run dry for a moment. The flag is read first because it is set after the
    // last write was counted.
    if (m_soundDecoded && played >= m_soundWritten)
        return std::nullopt;
    // Starting at 10 s with a rate of 1000, 500 played frames give 10.5 s.
    return m_from + static_cast<double>(played) / PcmFormat{}.Rate;
}

MoviePlayback::Tick MoviePlayback::Poll() {
    Tick tick;
    // The thread stays joinable after its work is done, so polling goes on until Stop.
    if (!m_thread.joinable())
        return tick;
    const double soundEnd = m_from + static_cast<double>(m_soundWritten) / PcmFormat{}.Rate;
    const PlaybackClock::Steady::time_point at = PlaybackClock::Steady::now();
    std::optional<double> soundTime = SoundTime();
    // The sound may end between two polls: the clock goes on from its end, not from the last poll's time.
    if (!soundTime && m_output && !std::exchange(m_soundEndSeen, true))
        soundTime = soundEnd;
    const double now = m_clock.Now(soundTime, at);
    m_now = now;
    int taken = 0;
    {
        const std::scoped_lock lock(m_mutex);
        // Takes everything due and keeps the newest. At 1.0 s with pictures for 0.9, 0.95 and 1.1
        // s, the second is shown, the first counts as dropped and the third waits.
        while (!m_frames.empty() && m_frames.front()->Time <= now) {
            tick.Frame = std::move(m_frames.front());
            m_frames.pop_front();
            ++taken;
        }
        if (taken > 0) {
            ++m_counts.FramesShown;
            m_counts.FramesDropped += taken - 1;
        }
        const bool pastEnd = m_to > m_from && now >= m_to;
        // The last picture and the last sound both get their full time before the end is reported.
        const double end = std::max(m_output ? soundEnd : 0.0, m_pictureEnd.load());
        tick.Ended = pastEnd || (m_decoded && m_frames.empty() && now >= end);
    }
    if (taken > 0)
        m_wake.notify_all();
    return tick;
}

std::optional<MediaError> MoviePlayback::Failure() const {
    const std::scoped_lock lock(m_mutex);
    return m_failure;
}

MoviePlayback::Counts MoviePlayback::Statistics() const {
    const std::scoped_lock lock(m_mutex);
    Counts counts = m_counts;
    // The decoding thread counts sound in its own atomic, not in m_counts.
    counts.SoundFramesWritten = m_soundWritten;
    return counts;
}

} // namespace platform::media
