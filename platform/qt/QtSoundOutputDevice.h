#pragma once

// Checklist:
// - Present: Qt Multimedia knows a default audio output
// - Open: a QAudioSink on it in the engine's PCM format, pulling from a ring the decoding thread writes;
//   null without a device or when the sink does not start
// - PlayedFrames: the frames handed to the sink less those still in its buffer

#include "platform/media/SoundOutput.h"

namespace platform::qt {

class QtSoundOutputDevice final : public media::SoundOutputDevice {
public:
    bool Present() const override;
    std::unique_ptr<media::SoundOutput> Open(const media::PcmFormat& format) override;
};

} // namespace platform::qt
