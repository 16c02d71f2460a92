#pragma once

#include "components/common/SoundPlayer.h"
#include "components/common/ToolContent.h"
#include "components/toolmgr/TeachingTool.h"

#include <memory>

namespace components {

class ButtonPanel;

// What Listen and Speak show of a phrase: its picture (a click on it plays the sound again), the phrase, how
// far the learner is, its meaning when asked for, and a line about the sound when it cannot be played.
class PhraseCard {
public:
    PhraseCard(const ToolPlace& place, const std::vector<ToolContent::Phrase>& phrases);
    ~PhraseCard();
    PhraseCard(const PhraseCard&) = delete;
    PhraseCard& operator=(const PhraseCard&) = delete;

    // Shows the phrase at that index and plays its sound.
    void Show(size_t index, bool withMeaning);
    void ShowMeaning();
    void PlaySound();
    size_t Index() const { return m_index; }
    bool IsLast() const { return m_index + 1 >= m_phrases.size(); }
    platform::Label& Note() { return *m_lblNote; }
    void Scroll(platform::ScrollStep step);
    // The phrase's size in points: smaller for a longer phrase, so that most fit their place unscrolled.
    static float PhraseSize(std::string_view phrase);
    const ToolContent::Phrase& Phrase() const { return m_phrases[m_index]; }
    // The picture gives its place to what the tool draws there.
    void ShowPicture(bool shown);

private:
    ToolPlace m_place;
    const std::vector<ToolContent::Phrase>& m_phrases;
    size_t m_index = 0;
    SoundPlayer m_sound;
    std::unique_ptr<ButtonPanel> m_picture;
    std::unique_ptr<platform::Label> m_lblCounter;
    std::unique_ptr<platform::TextBox> m_txtPhrase;
    std::unique_ptr<platform::TextBox> m_txtMeaning;
    std::unique_ptr<platform::Label> m_lblNote;
};

} // namespace components
