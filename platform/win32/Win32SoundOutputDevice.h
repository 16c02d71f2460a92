#pragma once

// Checklist:
// - Present: the system has a wave output device
// - Open: the wave mapper in the engine's PCM format, fed through a ring of headers by the decoding thread;
//   null without a device or when it refuses the format
// - PlayedFrames: the device's own position in samples

#include "platform/media/SoundOutput.h"

namespace platform::win32 {

class Win32SoundOutputDevice final : public media::SoundOutputDevice {
public:
    bool Present() const override;
    std::unique_ptr<media::SoundOutput> Open(const media::PcmFormat& format) override;
};

} // namespace platform::win32
