/*
 * Shows the lesson's passages as one scrolling text and lets a single button switch the English on
 * and off, rebuilding the whole text from m_content at each switch.
 */
#include "components/toolmgr/ReadTool.h"

#include "components/common/LabelStyle.h"

namespace components {

ReadTool::ReadTool(const ToolPlace& place, ToolContent content)
    : m_content(std::move(content)),
      m_txtText(LabelStyle{50, 150, 540, 192, 13}.MakeText(place.Ui, place.Window, "txtText")),
      m_lblHint(LabelStyle{220, 356, 380, 30, 10, false, platform::RGB(200, 220, 255)}.Make(
          place.Ui, place.Window, "lblHint")),
      m_buttons(place.Ui, place.Window, "roseTool", place.Course / "components",
                ButtonPanel::Place{70, 350, 150, 40}, {{kTranslation, "translation.bmp", 0, 0, 140, 34}},
                [this](const std::string& button) { Press(button); }) {
    // Fills the text and the hint for the first time, with the English still hidden.
    ShowText();
}

void ReadTool::Press(const std::string& button) {
    if (button != kTranslation)
        return;
    m_translated = !m_translated;
    ShowText();
}

void ReadTool::ShowText() {
    std::string text;
    for (const ToolContent::Passage& passage : m_content.Passages) {
        // A passage "A" with the translation "B" gives "A" and a blank line, or, when translated,
        // "A", then "B" indented by six spaces, then the blank line.
        text += passage.Text + "\n";
        if (m_translated)
            text += "      " + passage.Translation + "\n";
        text += "\n";
    }
    m_txtText->SetText(text);
    m_lblHint->SetCaption(m_translated ? "The English is under each line. Translation hides it."
                                       : "Read it aloud. Translation shows the English.");
}

} // namespace components
