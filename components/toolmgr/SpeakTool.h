#pragma once

#include "components/common/ButtonPanel.h"
#include "components/common/ToolContent.h"
#include "components/toolmgr/PhraseCard.h"
#include "components/toolmgr/TeachingTool.h"

#include <memory>

namespace components {

// Speak: the phrase with its meaning and its model sound (Model plays it again); Say it asks the learner to
// speak and says plainly that on this platform the speech recogniser does nothing, so the attempt is
// neither recorded nor marked; Next phrase (or skipping with Next tool) goes on.
class SpeakTool final : public TeachingTool {
public:
    static constexpr const char* kModel = "Model";
    static constexpr const char* kSayIt = "SayIt";
    static constexpr const char* kNextPhrase = "NextPhrase";
    static constexpr const char* kNoRecognition =
        "The speech recogniser does nothing on Linux: your attempt is not recorded or marked. Compare it "
        "with the model by ear.";

    SpeakTool(const ToolPlace& place, ToolContent content);

    std::vector<ButtonRing::Stop> Stops() const override { return m_buttons.Stops(); }
    void Press(const std::string& button) override;
    void Scroll(platform::ScrollStep step) override { m_card.Scroll(step); }

private:
    void ShowPhrase(size_t index);

    ToolPlace m_place;
    ToolContent m_content;
    PhraseCard m_card;
    std::unique_ptr<platform::Label> m_lblSpeak;
    ButtonPanel m_buttons;
};

} // namespace components
