// Checklist:
// - Present: Qt Multimedia knows a default audio output
// - Open: a QAudioSink on it in the engine's PCM format, pulling from a ring the decoding thread writes;
//   null without a device or when the sink does not start
// - PlayedFrames: the frames handed to the sink less those still in its buffer

#include "platform/qt/QtSoundOutputDevice.h"

#include "platform/media/PcmRing.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>

namespace platform::qt {

namespace {

// Half a second of sound waits for the sink: enough to ride out a busy user-interface thread.
constexpr double kRingSeconds = 0.5;

// What the sink pulls from. While the ring is empty it hands out silence, so that the sink keeps pulling;
// only real sound counts as played.
class RingDevice final : public QIODevice {
public:
    RingDevice(media::PcmRing& ring, int channels) : m_ring(ring), m_channels(channels) {}

    bool isSequential() const override { return true; }
    std::int64_t Handed() const { return m_handed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const std::size_t frameBytes = sizeof(std::int16_t) * m_channels;
        const std::size_t frames = static_cast<std::size_t>(maxSize) / frameBytes;
        auto* samples = reinterpret_cast<std::int16_t*>(data);
        const std::size_t read = m_ring.Read({samples, frames * m_channels});
        std::memset(samples + read * m_channels, 0, (frames - read) * frameBytes);
        m_handed += static_cast<std::int64_t>(read);
        return static_cast<qint64>(frames * frameBytes);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    media::PcmRing& m_ring;
    const int m_channels;
    std::int64_t m_handed = 0;
};

class QtSoundOutput final : public media::SoundOutput {
public:
    QtSoundOutput(const QAudioDevice& device, const QAudioFormat& format, const media::PcmFormat& pcm)
        : m_pcm(pcm), m_ring(static_cast<std::size_t>(pcm.Rate * kRingSeconds), pcm.Channels),
          m_device(m_ring, pcm.Channels), m_sink(device, format) {
        m_device.open(QIODevice::ReadOnly);
        QObject::connect(&m_sink, &QAudioSink::stateChanged, &m_sink, [this] { UpdatePlayed(); });
        m_sink.start(&m_device);
    }
    ~QtSoundOutput() override { m_sink.stop(); }

    bool Started() const { return m_sink.error() == QAudio::NoError; }

    std::size_t Write(std::span<const std::int16_t> samples) override { return m_ring.Write(samples); }
    std::int64_t PlayedFrames() const override {
        const_cast<QtSoundOutput*>(this)->UpdatePlayed();
        return m_played;
    }

private:
    // The sink lives on the user-interface thread; the decoding thread reads the last value it left.
    void UpdatePlayed() {
        if (m_sink.thread() != QThread::currentThread())
            return;
        const qint64 buffered = std::max<qint64>(m_sink.bufferSize() - m_sink.bytesFree(), 0);
        const std::int64_t inSink = buffered / static_cast<qint64>(sizeof(std::int16_t) * m_pcm.Channels);
        m_played = std::max<std::int64_t>(m_played, m_device.Handed() - inSink);
    }

    const media::PcmFormat m_pcm;
    media::PcmRing m_ring;
    RingDevice m_device;
    QAudioSink m_sink;
    std::atomic<std::int64_t> m_played{0};
};

} // namespace

bool QtSoundOutputDevice::Present() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<media::SoundOutput> QtSoundOutputDevice::Open(const media::PcmFormat& pcm) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(pcm.Rate);
    format.setChannelCount(pcm.Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return nullptr;
    auto output = std::make_unique<QtSoundOutput>(device, format, pcm);
    if (!output->Started())
        return nullptr;
    return output;
}

} // namespace platform::qt
