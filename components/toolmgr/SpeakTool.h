#pragma once

#include "components/common/ButtonPanel.h"
#include "components/common/SoundPlayer.h"
#include "components/common/SpeechAnalysis.h"
#include "components/common/SpeechRecorder.h"
#include "components/common/ToolContent.h"
#include "components/toolmgr/PhraseCard.h"
#include "components/toolmgr/TeachingTool.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace components {

// Speak: the phrase with its meaning and its model sound (Model plays it again). Record starts the
// microphone and Stop ends it; the attempt is refused when it is silence or too short, else aligned to the
// model and drawn under it, both as loudness with their pitch on it, the attempt on the model's time, with a
// word on how close it came; then the model plays and after it the attempt (Yours plays it again). The last
// attempt is kept in the learner's folder. Without a microphone the tool says so and offers listening and
// repeating after the model. Next phrase (or skipping with Next tool) goes on.
class SpeakTool final : public TeachingTool, private platform::TimerEvents {
public:
    static constexpr const char* kModel = "Model";
    static constexpr const char* kRecord = "Record";
    static constexpr const char* kStop = "Stop";
    static constexpr const char* kYours = "Yours";
    static constexpr const char* kNextPhrase = "NextPhrase";
    static constexpr const char* kNoMicrophone =
        "There is no microphone on this computer, so nothing can be recorded. Listen to the model and repeat "
        "it aloud after it: Model plays it again.";
    static constexpr size_t kWaveColumns = 44;
    static constexpr size_t kWaveRows = 5;

    SpeakTool(const ToolPlace& place, ToolContent content);
    ~SpeakTool() override;

    std::vector<ButtonRing::Stop> Stops() const override { return m_buttons.Stops(); }
    void Press(const std::string& button) override;
    void Scroll(platform::ScrollStep step) override { m_card.Scroll(step); }

private:
    void ShowPhrase(size_t index);
    void StartRecording();
    void StopRecording();
    // The attempt set against the model and drawn; false with the reason said when it cannot be.
    bool Compare(const SpokenSound& attempt);
    void ShowWaves(bool shown);
    void KeepRecording(const SpokenSound& attempt);
    void OnTimer() override;

    ToolPlace m_place;
    ToolContent m_content;
    PhraseCard m_card;
    SpeechRecorder m_recorder;
    SoundPlayer m_yours;
    std::unique_ptr<platform::Timer> m_tmrYours;
    std::unique_ptr<platform::Label> m_lblSpeak;
    std::unique_ptr<platform::Label> m_lblModelWave;
    std::unique_ptr<platform::Label> m_lblYourWave;
    std::unique_ptr<platform::Label> m_lblModelTitle;
    std::unique_ptr<platform::Label> m_lblYourTitle;
    std::optional<std::filesystem::path> m_kept;
    ButtonPanel m_buttons;
};

} // namespace components
