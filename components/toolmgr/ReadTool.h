#pragma once

#include "components/common/ButtonPanel.h"
#include "components/common/ToolContent.h"
#include "components/toolmgr/TeachingTool.h"

#include <memory>

namespace components {

// Read: a short Spanish text, line by line; Translation shows each line's English under it, and hides it
// again.
class ReadTool final : public TeachingTool {
public:
    static constexpr const char* kTranslation = "Translation";

    ReadTool(const ToolPlace& place, ToolContent content);

    std::vector<ButtonRing::Stop> Stops() const override { return m_buttons.Stops(); }
    void Press(const std::string& button) override;
    void Scroll(platform::ScrollStep step) override { m_txtText->Scroll(step); }
    bool TranslationShown() const { return m_translated; }

private:
    void ShowText();

    ToolContent m_content;
    bool m_translated = false;
    std::unique_ptr<platform::TextBox> m_txtText;
    std::unique_ptr<platform::Label> m_lblHint;
    ButtonPanel m_buttons;
};

} // namespace components
