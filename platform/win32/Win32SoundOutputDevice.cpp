// Checklist:
// - Present: the system has a wave output device
// - Open: the wave mapper in the engine's PCM format, fed through a ring of headers by the decoding thread;
//   null without a device or when it refuses the format
// - PlayedFrames: the device's own position in samples

#include "platform/win32/Win32SoundOutputDevice.h"

#include "platform/win32/WindowsApi.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform::win32 {

namespace {

// Eight headers of a twentieth of a second each: the device holds up to 0.4 s ahead of the listener.
constexpr std::size_t kHeaders = 8;
constexpr int kHeadersPerSecond = 20;

class Win32SoundOutput final : public media::SoundOutput {
public:
    Win32SoundOutput(HWAVEOUT device, const media::PcmFormat& format)
        : m_device(device), m_format(format),
          m_frames(static_cast<std::size_t>(format.Rate / kHeadersPerSecond)) {
        for (std::size_t i = 0; i < kHeaders; ++i)
            m_buffers[i].resize(m_frames * format.Channels);
    }
    ~Win32SoundOutput() override {
        const std::scoped_lock lock(m_mutex);
        waveOutReset(m_device);
        for (WAVEHDR& header : m_headers)
            if (header.dwFlags & WHDR_PREPARED)
                waveOutUnprepareHeader(m_device, &header, sizeof header);
        waveOutClose(m_device);
    }

    std::size_t Write(std::span<const std::int16_t> samples) override {
        const std::scoped_lock lock(m_mutex);
        const std::size_t channels = static_cast<std::size_t>(m_format.Channels);
        std::size_t taken = 0;
        const std::size_t frames = samples.size() / channels;
        while (taken < frames) {
            WAVEHDR& header = m_headers[m_next];
            if ((header.dwFlags & WHDR_PREPARED) && !(header.dwFlags & WHDR_DONE))
                break;
            if (header.dwFlags & WHDR_PREPARED)
                waveOutUnprepareHeader(m_device, &header, sizeof header);
            std::vector<std::int16_t>& buffer = m_buffers[m_next];
            const std::size_t count = std::min(m_frames, frames - taken);
            std::memcpy(buffer.data(), samples.data() + taken * channels,
                        count * channels * sizeof(std::int16_t));
            header = WAVEHDR{};
            header.lpData = reinterpret_cast<LPSTR>(buffer.data());
            header.dwBufferLength = static_cast<DWORD>(count * channels * sizeof(std::int16_t));
            if (waveOutPrepareHeader(m_device, &header, sizeof header) != MMSYSERR_NOERROR ||
                waveOutWrite(m_device, &header, sizeof header) != MMSYSERR_NOERROR)
                break;
            taken += count;
            m_next = (m_next + 1) % kHeaders;
        }
        return taken;
    }

    std::int64_t PlayedFrames() const override {
        const std::scoped_lock lock(m_mutex);
        MMTIME time{};
        time.wType = TIME_SAMPLES;
        if (waveOutGetPosition(m_device, &time, sizeof time) != MMSYSERR_NOERROR ||
            time.wType != TIME_SAMPLES)
            return m_played;
        // The position is a 32-bit count of samples: it wraps after a day at this rate, long after any movie.
        m_played = std::max<std::int64_t>(m_played, time.u.sample);
        return m_played;
    }

private:
    const HWAVEOUT m_device;
    const media::PcmFormat m_format;
    const std::size_t m_frames;
    mutable std::mutex m_mutex;
    std::array<WAVEHDR, kHeaders> m_headers{};
    std::array<std::vector<std::int16_t>, kHeaders> m_buffers;
    std::size_t m_next = 0;
    mutable std::int64_t m_played = 0;
};

} // namespace

bool Win32SoundOutputDevice::Present() const {
    return waveOutGetNumDevs() > 0;
}

std::unique_ptr<media::SoundOutput> Win32SoundOutputDevice::Open(const media::PcmFormat& format) {
    if (!Present())
        return nullptr;
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = static_cast<WORD>(format.Channels);
    wave.nSamplesPerSec = static_cast<DWORD>(format.Rate);
    wave.wBitsPerSample = 16;
    wave.nBlockAlign = static_cast<WORD>(format.Channels * 2);
    wave.nAvgBytesPerSec = wave.nSamplesPerSec * wave.nBlockAlign;
    HWAVEOUT device = nullptr;
    if (waveOutOpen(&device, WAVE_MAPPER, &wave, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return nullptr;
    return std::make_unique<Win32SoundOutput>(device, format);
}

} // namespace platform::win32
