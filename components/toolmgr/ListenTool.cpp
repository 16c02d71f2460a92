/*
 * Steps through a list of phrases on a PhraseCard. A press reaches Press, which has the card
 * replay or show the meaning, or moves it on by one.
 */
#include "components/toolmgr/ListenTool.h"

namespace components {

// The card keeps a reference to m_content.Phrases, so m_content must stay declared before m_card.
ListenTool::ListenTool(const ToolPlace& place, ToolContent content)
    : m_place(place), m_content(std::move(content)), m_card(place, m_content.Phrases),
      m_buttons(place.Ui, place.Window, "roseTool", place.Course / "components",
                ButtonPanel::Place{270, 300, 340, 40},
                {{kReplay, "replay.bmp", 0, 0, 100, 34},
                 {kMeaning, "meaning.bmp", 120, 0, 100, 34},
                 {kNextPhrase, "nextphrase.bmp", 240, 0, 100, 34}},
                [this](const std::string& button) { Press(button); }) {
    // Needs at least one phrase, as the card indexes the list unchecked.
    ShowPhrase(0);
}

void ListenTool::Press(const std::string& button) {
    if (button == kReplay) {
        m_card.PlaySound();
    } else if (button == kMeaning) {
        m_card.ShowMeaning();
    } else if (button == kNextPhrase && !m_card.IsLast()) {
        ShowPhrase(m_card.Index() + 1);
        m_place.Events.ButtonsChanged();
    }
}

void ListenTool::ShowPhrase(size_t index) {
    m_card.Show(index, false);
    m_buttons.SetOn(kNextPhrase, !m_card.IsLast());
}

} // namespace components
