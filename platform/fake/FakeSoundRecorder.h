#pragma once

#include "platform/SoundRecorder.h"

#include <memory>
#include <vector>

namespace platform::fake {

// What the fake's microphone hears: a test sets whether there is one and what the next recording holds.
struct FakeMicrophone {
    bool Present = true;
    int Rate = 16000;
    std::vector<float> Samples;
    int Starts = 0;
};

class FakeSoundRecorder final : public SoundRecorder {
public:
    explicit FakeSoundRecorder(std::shared_ptr<FakeMicrophone> microphone);

    bool Available() const override { return m_microphone->Present; }
    bool Start() override;
    std::vector<float> Stop() override;
    int Rate() const override { return m_microphone->Rate; }

private:
    std::shared_ptr<FakeMicrophone> m_microphone;
    bool m_recording = false;
};

} // namespace platform::fake
