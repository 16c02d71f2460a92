/*
 * Leads the learner through the phrases one at a time, with the card holding the position. Each
 * step puts the note back to its first text and turns the next button off at the last phrase, then
 * the lesson is told to take the keyboard's stops anew.
 */
#include "components/toolmgr/SpeakTool.h"

#include "components/common/LabelStyle.h"

#include <algorithm>

namespace components {

namespace {

// Beside the picture when the phrases have one, else in the picture's place.
LabelStyle NoteStyle(const ToolContent& content) {
    constexpr platform::Colour kGold = platform::RGB(255, 214, 64);
    // One phrase with a picture settles the place for all of them, since the label is made only
    // once.
    const bool pictures = std::ranges::any_of(
        content.Phrases, [](const ToolContent::Phrase& phrase) { return !phrase.Picture.empty(); });
    return pictures ? LabelStyle{280, 288, 320, 54, 9, false, kGold}
                    : LabelStyle{50, 160, 215, 150, 11, false, kGold};
}

} // namespace

SpeakTool::SpeakTool(const ToolPlace& place, ToolContent content)
    : m_place(place), m_content(std::move(content)), m_card(place, m_content.Phrases),
      m_lblSpeak(NoteStyle(m_content).Make(place.Ui, place.Window, "lblSpeak")),
      m_buttons(place.Ui, place.Window, "roseTool", place.Course / "components",
                ButtonPanel::Place{270, 346, 340, 40},
                {{kModel, "model.bmp", 0, 0, 100, 34},
                 {kSayIt, "sayit.bmp", 120, 0, 100, 34},
                 {kNextPhrase, "nextphrase.bmp", 240, 0, 100, 34}},
                [this](const std::string& button) { Press(button); }) {
    ShowPhrase(0);
}

void SpeakTool::Press(const std::string& button) {
    if (button == kModel) {
        m_card.PlaySound();
    } else if (button == kSayIt) {
        m_lblSpeak->SetCaption("Now say it aloud. " + std::string(kNoRecognition));
    } else if (button == kNextPhrase && !m_card.IsLast()) {
        ShowPhrase(m_card.Index() + 1);
        // Comes after ShowPhrase, which may have turned the button off; the constructor needs no
        // such call, as the lesson collects the stops when it shows the tool.
        m_place.Events.ButtonsChanged();
    }
}

void SpeakTool::ShowPhrase(size_t index) {
    m_card.Show(index, true);
    m_lblSpeak->SetCaption("Listen to the model, then press Say it.");
    m_buttons.SetOn(kNextPhrase, !m_card.IsLast());
}

} // namespace components
