/*
 * Collects 16-bit sound from the default audio input in one byte buffer, which Start empties and
 * readyRead fills, until Stop turns it into float samples.
 */
#include "platform/qt/QtSoundRecorder.h"

#include "platform/common/Pcm16.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace platform::qt {

QtSoundRecorder::QtSoundRecorder() {
    m_format.setSampleRate(kRate);
    m_format.setChannelCount(1);
    m_format.setSampleFormat(QAudioFormat::Int16);
}

QtSoundRecorder::~QtSoundRecorder() {
    if (m_source)
        m_source->stop();
}

bool QtSoundRecorder::Available() const {
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    return !input.isNull() && input.isFormatSupported(m_format);
}

bool QtSoundRecorder::Start() {
    if (!Available())
        return false;
    m_bytes.clear();
    m_source = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), m_format);
    m_device = m_source->start();
    // Dropping the source after a failed start makes a later Stop return an empty vector.
    if (m_device == nullptr) {
        m_source.reset();
        return false;
    }
    QObject::connect(m_device, &QIODevice::readyRead, [this] { m_bytes.append(m_device->readAll()); });
    return true;
}

std::vector<float> QtSoundRecorder::Stop() {
    if (!m_source)
        return {};
    // Fetches what arrived since the last readyRead; this must precede stop and reset, because the
    // source owns the device.
    if (m_device != nullptr)
        m_bytes.append(m_device->readAll());
    m_source->stop();
    m_source.reset();
    m_device = nullptr;
    // The size is in bytes, two a sample: one second at 16 kHz is 32000 bytes.
    std::vector<float> samples =
        common::SamplesOfPcm16(m_bytes.constData(), static_cast<std::size_t>(m_bytes.size()));
    m_bytes.clear();
    return samples;
}

} // namespace platform::qt
