#include "components/common/SpeechRecorder.h"

#include "core/Error.h"
#include "core/Guard.h"
#include "platform/system/FileContent.h"
#include "platform/system/Settings.h"

namespace components {

namespace {

std::optional<SpokenSound> StandIn() {
    const std::optional<std::string> file = platform::system::Settings::Process().Value("MicrophoneFile");
    if (!file || file->empty())
        return std::nullopt;
    std::optional<std::string> bytes;
    // The error ends here and leaves bytes unset, so a file that cannot be read falls back to the
    // real microphone.
    core::Guard([&] { bytes = platform::system::ReadFileContent(*file); }, [](const core::Error&) {});
    return bytes ? SpokenSound::FromWave(*bytes) : std::nullopt;
}

} // namespace

SpeechRecorder::SpeechRecorder(platform::Platform& ui)
    : m_recorder(ui.CreateSoundRecorder()), m_standIn(StandIn()) {}

bool SpeechRecorder::Available() const {
    return m_standIn || m_recorder->Available();
}

bool SpeechRecorder::Start() {
    m_recording = m_standIn || m_recorder->Start();
    return m_recording;
}

std::optional<SpokenSound> SpeechRecorder::Stop() {
    if (!m_recording)
        return std::nullopt;
    m_recording = false;
    if (m_standIn)
        return m_standIn;
    return SpokenSound{m_recorder->Rate(), m_recorder->Stop()};
}

} // namespace components
