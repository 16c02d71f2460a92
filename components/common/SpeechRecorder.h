#pragma once

#include "components/common/SpokenSound.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>

namespace components {

// The learner's microphone for the Speak tool. The setting MicrophoneFile (COURSEHOST_MICROPHONE_FILE),
// naming a WAV file, stands in for the microphone: every recording is that file's sound, so that the tool can
// be tried on a machine without one.
class SpeechRecorder {
public:
    explicit SpeechRecorder(platform::Platform& ui);

    bool Available() const;
    bool Start();
    // What was recorded; nothing when no recording ran.
    std::optional<SpokenSound> Stop();
    bool Recording() const { return m_recording; }

private:
    std::unique_ptr<platform::SoundRecorder> m_recorder;
    std::optional<SpokenSound> m_standIn;
    bool m_recording = false;
};

} // namespace components
