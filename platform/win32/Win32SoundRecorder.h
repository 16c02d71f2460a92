#pragma once

#include "platform/SoundRecorder.h"

#include <memory>
#include <vector>

namespace platform::win32 {

// The default wave input, 16-bit mono at 16 kHz, into one buffer of a minute that the system fills while
// recording runs.
class Win32SoundRecorder final : public SoundRecorder {
public:
    Win32SoundRecorder();
    ~Win32SoundRecorder() override;
    Win32SoundRecorder(const Win32SoundRecorder&) = delete;
    Win32SoundRecorder& operator=(const Win32SoundRecorder&) = delete;

    bool Available() const override;
    bool Start() override;
    std::vector<float> Stop() override;
    int Rate() const override { return kRate; }

private:
    static constexpr int kRate = 16000;
    struct Device;

    std::unique_ptr<Device> m_device;
};

} // namespace platform::win32
