/*
 * Stands in for a sound device by counting frames instead of playing them. Open gives each output
 * a counter that the device also keeps, so Given can read it while the output is writing or after
 * it has gone. In real time an output accepts frames only as the steady clock makes room; when
 * fast it accepts everything at once.
 */
#include "CountingSoundOutput.h"

#include <algorithm>

namespace {

class CountingSoundOutput final : public platform::media::SoundOutput {
public:
    CountingSoundOutput(CountingSoundOutputDevice::Pace pace, platform::media::PcmFormat format,
                        std::shared_ptr<std::atomic<std::int64_t>> given)
        : m_pace(pace), m_format(format), m_given(std::move(given)) {}

    std::size_t Write(std::span<const std::int16_t> samples) override {
        std::int64_t frames = static_cast<std::int64_t>(samples.size()) / m_format.Channels;
        // At a rate of 44100 the first call can take 11025 frames; after one second 44100 more
        // fit.
        if (m_pace == CountingSoundOutputDevice::Pace::RealTime)
            frames = std::min(frames, Heard() + m_format.Rate / 4 - m_given->load());
        // A negative count would turn into a huge one in the unsigned result.
        frames = std::max<std::int64_t>(frames, 0);
        *m_given += frames;
        // Frames, not samples: a stereo caller has moved on by twice this number of samples.
        return static_cast<std::size_t>(frames);
    }
    // The clock runs on when the writer stalls, so the frames given cap what can have been played.
    std::int64_t PlayedFrames() const override { return std::min(Heard(), m_given->load()); }

private:
    std::int64_t Heard() const {
        if (m_pace == CountingSoundOutputDevice::Pace::Fast)
            return m_given->load();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_start;
        return static_cast<std::int64_t>(elapsed.count() * m_format.Rate);
    }

    const CountingSoundOutputDevice::Pace m_pace;
    const platform::media::PcmFormat m_format;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::shared_ptr<std::atomic<std::int64_t>> m_given;
};

} // namespace

std::unique_ptr<platform::media::SoundOutput>
CountingSoundOutputDevice::Open(const platform::media::PcmFormat& format) {
    if (!m_present)
        return nullptr;
    auto given = std::make_shared<std::atomic<std::int64_t>>(0);
    // The lock guards the list; the counters are atomic, because outputs add to them without it.
    const std::scoped_lock lock(m_mutex);
    m_given.push_back(given);
    return std::make_unique<CountingSoundOutput>(m_pace, format, std::move(given));
}

std::vector<std::int64_t> CountingSoundOutputDevice::Given() const {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::int64_t> given;
    for (const auto& count : m_given)
        given.push_back(count->load());
    return given;
}
