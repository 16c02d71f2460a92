#include "platform/qt/QtSoundRecorder.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <cstdint>
#include <cstring>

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
    if (m_device != nullptr)
        m_bytes.append(m_device->readAll());
    m_source->stop();
    m_source.reset();
    m_device = nullptr;
    std::vector<float> samples(static_cast<size_t>(m_bytes.size()) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, m_bytes.constData() + 2 * i, 2);
        samples[i] = static_cast<float>(sample) / 32768.0f;
    }
    m_bytes.clear();
    return samples;
}

} // namespace platform::qt
