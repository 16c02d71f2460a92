/*
 * Stands in for recording: Start only counts and flags it, and Stop hands back the shared
 * microphone's samples as they stand at that moment.
 */
#include "platform/fake/FakeSoundRecorder.h"

namespace platform::fake {

FakeSoundRecorder::FakeSoundRecorder(std::shared_ptr<FakeMicrophone> microphone)
    : m_microphone(std::move(microphone)) {}

bool FakeSoundRecorder::Start() {
    if (!m_microphone->Present)
        return false;
    ++m_microphone->Starts;
    m_recording = true;
    return true;
}

std::vector<float> FakeSoundRecorder::Stop() {
    if (!m_recording)
        return {};
    m_recording = false;
    return m_microphone->Samples;
}

} // namespace platform::fake
