#pragma once

#include "components/common/ButtonPanel.h"
#include "components/common/ToolContent.h"
#include "components/toolmgr/PhraseCard.h"
#include "components/toolmgr/TeachingTool.h"

namespace components {

// Listen: one phrase after the other, each with its picture and its sound, played when it shows and again
// with Replay or a click on the picture; Meaning shows the English; Next phrase goes on, and on the last
// phrase the lesson's Next tool does.
class ListenTool final : public TeachingTool {
public:
    static constexpr const char* kReplay = "Replay";
    static constexpr const char* kMeaning = "Meaning";
    static constexpr const char* kNextPhrase = "NextPhrase";

    ListenTool(const ToolPlace& place, ToolContent content);

    std::vector<ButtonRing::Stop> Stops() const override { return m_buttons.Stops(); }
    void Press(const std::string& button) override;
    void Scroll(platform::ScrollStep step) override { m_card.Scroll(step); }

private:
    void ShowPhrase(size_t index);

    ToolPlace m_place;
    ToolContent m_content;
    PhraseCard m_card;
    ButtonPanel m_buttons;
};

} // namespace components
