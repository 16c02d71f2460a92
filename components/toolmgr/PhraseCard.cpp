/*
 * Lays out one phrase at a time on widgets made once in the constructor; the picture panel alone
 * is rebuilt by Show. Show sets m_index, and the sound, the meaning and the last-phrase test are
 * then taken from that index. The phrases are held by reference, so the caller's list must outlive
 * the card and keep at least the index shown.
 */
#include "components/toolmgr/PhraseCard.h"

#include "components/common/ButtonPanel.h"
#include "components/common/LabelStyle.h"

#include <algorithm>

namespace components {

namespace {

constexpr platform::Colour kPale = platform::RGB(200, 220, 255);
constexpr platform::Colour kGold = platform::RGB(255, 214, 64);
constexpr int kPictureLeft = 50;
constexpr int kPictureTop = 158;
constexpr int kTextLeft = 280;
constexpr float kPhraseSize = 22;

} // namespace

PhraseCard::PhraseCard(const ToolPlace& place, const std::vector<ToolContent::Phrase>& phrases)
    : m_place(place), m_phrases(phrases), m_sound(place.Ui, place.Window, "ctlSound") {
    m_lblCounter =
        LabelStyle{kTextLeft, 150, 310, 20, 10, false, kPale}.Make(place.Ui, place.Window, "lblCounter");
    m_txtPhrase =
        LabelStyle{kTextLeft, 172, 310, 70, kPhraseSize, true}.MakeText(place.Ui, place.Window, "txtPhrase");
    m_txtMeaning =
        LabelStyle{kTextLeft, 244, 310, 44, 14, false, kGold}.MakeText(place.Ui, place.Window, "txtMeaning");
    m_lblNote =
        LabelStyle{kPictureLeft, 314, 230, 74, 9, false, kPale}.Make(place.Ui, place.Window, "lblNote");
}

PhraseCard::~PhraseCard() = default;

void PhraseCard::Show(size_t index, bool withMeaning) {
    // Set before anything else, as PlaySound below and a later click on the picture both read
    // m_index to find the sound.
    m_index = index;
    const ToolContent::Phrase& phrase = m_phrases[index];
    m_place.Events.PhraseShown(phrase);
    // A picture button of its own, as each phrase's picture is a file of the pictures folder.
    m_picture.reset();
    if (!phrase.Picture.empty())
        m_picture = std::make_unique<ButtonPanel>(
            m_place.Ui, m_place.Window, "rosePicture", m_place.Course / "pictures",
            ButtonPanel::Place{kPictureLeft, kPictureTop, 200, 150},
            std::vector<ButtonPanel::Button>{{"Picture", phrase.Picture + ".bmp", 0, 0, 200, 150}},
            [this](const std::string&) { PlaySound(); });
    m_lblCounter->SetCaption("Phrase " + std::to_string(index + 1) + " of " +
                             std::to_string(m_phrases.size()));
    m_txtPhrase->SetFont(platform::Font{.Name = "Arial", .Size = PhraseSize(phrase.Text), .Bold = true});
    m_txtPhrase->SetText(phrase.Text);
    m_txtPhrase->Scroll(platform::ScrollStep::Top);
    m_txtMeaning->SetText(withMeaning ? phrase.Meaning : "");
    m_txtMeaning->Scroll(platform::ScrollStep::Top);
    PlaySound();
}

void PhraseCard::ShowPicture(bool shown) {
    // A phrase without a picture has no panel, so there is nothing to hide or show.
    if (m_picture)
        m_picture->SetShown("Picture", shown);
}

void PhraseCard::ShowMeaning() {
    m_txtMeaning->SetText(m_phrases[m_index].Meaning);
}

void PhraseCard::Scroll(platform::ScrollStep step) {
    m_txtPhrase->Scroll(step);
    m_txtMeaning->Scroll(step);
}

// Two lines of 22 points hold about 36 characters in the phrase's place; a longer phrase steps down in size
// before it has to scroll.
float PhraseCard::PhraseSize(std::string_view phrase) {
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so "né" is three bytes but counts as 2.
    const auto length = std::ranges::count_if(phrase, [](char c) { return (c & 0xC0) != 0x80; });
    if (length <= 36)
        return kPhraseSize;
    // So 36 characters give 22 points, 37 to 60 give 16, and 61 or more give 12.
    return length <= 60 ? 16 : 12;
}

void PhraseCard::PlaySound() {
    // A sound that plays clears the note, including any text a tool has put there through Note().
    const bool played = m_sound.Play(m_place.Course / "sounds" / m_phrases[m_index].Sound);
    m_lblNote->SetCaption(played ? "" : m_sound.Problem());
}

} // namespace components
