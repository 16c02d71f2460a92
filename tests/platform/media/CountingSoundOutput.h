#pragma once

#include "platform/media/SoundOutput.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// The tests' sound device: each output counts the PCM frames it was given. It takes them as a real device
// does, at the format's rate with a quarter of a second of room ahead; or, when fast, as quickly as they
// come, so that the sound's clock races ahead of the picture.
class CountingSoundOutputDevice final : public platform::media::SoundOutputDevice {
public:
    enum class Pace { RealTime, Fast };

    explicit CountingSoundOutputDevice(Pace pace = Pace::RealTime, bool present = true)
        : m_pace(pace), m_present(present) {}

    bool Present() const override { return m_present; }
    std::unique_ptr<platform::media::SoundOutput> Open(const platform::media::PcmFormat& format) override;

    // Frames given to each output opened so far, in the order they were opened; they stay after an output has
    // gone.
    std::vector<std::int64_t> Given() const;

private:
    const Pace m_pace;
    const bool m_present;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<std::atomic<std::int64_t>>> m_given;
};
