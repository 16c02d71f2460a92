#pragma once

#include "platform/SoundRecorder.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QByteArray>
#include <QIODevice>
#include <memory>

namespace platform::qt {

// The default audio input through Qt Multimedia, 16-bit mono at 16 kHz, collected while it runs.
class QtSoundRecorder final : public SoundRecorder {
public:
    QtSoundRecorder();
    ~QtSoundRecorder() override;

    bool Available() const override;
    bool Start() override;
    std::vector<float> Stop() override;
    int Rate() const override { return kRate; }

private:
    static constexpr int kRate = 16000;

    QAudioFormat m_format;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_device = nullptr;
    QByteArray m_bytes;
};

} // namespace platform::qt
