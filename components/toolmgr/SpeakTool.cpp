/*
 * Runs a listen, record and compare exercise, one phrase at a time. Button names reach Press from
 * the panel's callback or from the lesson window. StartRecording leads to StopRecording, which has
 * the attempt compared, keeps it and plays the model, and a timer then plays the attempt. The
 * picture and the wave drawings share one area, so ShowWaves shows one or the other. m_kept holds
 * the path of the kept attempt at the phrase on show, and both Yours and the timer play from it.
 */
#include "components/toolmgr/SpeakTool.h"

#include "components/common/LabelStyle.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "platform/system/FileContent.h"

#include <cmath>

namespace components {

namespace {

constexpr platform::Colour kGold = platform::RGB(255, 214, 64);
constexpr platform::Colour kModelColour = platform::RGB(150, 230, 255);
constexpr platform::Colour kYourColour = platform::RGB(255, 200, 120);
constexpr int kWaveLeft = 40;
// The waves end at 40 + 235 = 275, just left of the note, which starts at 280.
constexpr int kWaveWidth = 235;
// The recording plays a moment after the model ends.
constexpr double kPauseSeconds = 0.4;

// Beside the picture, whose place is the waves' once an attempt is compared.
constexpr LabelStyle kNoteStyle{280, 288, 320, 54, 9, false, kGold};

std::unique_ptr<platform::Label> WaveLabel(const ToolPlace& place, int top, platform::Colour colour,
                                           std::string name) {
    std::unique_ptr<platform::Label> label = place.Ui.CreateLabel(place.Window, std::move(name));
    label->SetTransparent(true);
    label->SetAutoSize(false);
    label->SetWordWrap(false);
    // The drawing is made of text, so it needs a font whose characters are all equally wide, or
    // the columns of its rows would not line up.
    label->SetFont(platform::Font{.Name = "Courier New", .Size = 8, .Bold = false});
    label->SetForeColor(colour);
    label->SetLeft(kWaveLeft);
    label->SetTop(top);
    label->SetWidth(kWaveWidth);
    label->SetHeight(62);
    label->SetVisible(false);
    return label;
}

std::string Joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += (text.empty() ? "" : "\n") + row;
    return text;
}

// A read error is swallowed by the empty handler, so the caller gets nothing both for a file that
// cannot be read and for bytes that FromWave does not take as a sound.
std::optional<SpokenSound> ModelSound(const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    core::Guard([&] { bytes = platform::system::ReadFileContent(file); }, [](const core::Error&) {});
    return bytes ? SpokenSound::FromWave(*bytes) : std::nullopt;
}

} // namespace

// Members are built in the order the class declares them: m_card takes m_content.Phrases, so
// m_content must stay declared before it.
SpeakTool::SpeakTool(const ToolPlace& place, ToolContent content)
    : m_place(place), m_content(std::move(content)), m_card(place, m_content.Phrases), m_recorder(place.Ui),
      m_yours(place.Ui, place.Window, "ctlRecording"),
      m_tmrYours(place.Ui.CreateTimer("tmrYours", static_cast<platform::TimerEvents&>(*this))),
      m_lblSpeak(kNoteStyle.Make(place.Ui, place.Window, "lblSpeak")),
      m_lblModelWave(WaveLabel(place, 164, kModelColour, "lblModelWave")),
      m_lblYourWave(WaveLabel(place, 242, kYourColour, "lblYourWave")),
      m_lblModelTitle(LabelStyle{kWaveLeft, 150, kWaveWidth, 14, 8, true, kModelColour}.Make(
          place.Ui, place.Window, "lblModelTitle")),
      m_lblYourTitle(LabelStyle{kWaveLeft, 228, kWaveWidth, 14, 8, true, kYourColour}.Make(
          place.Ui, place.Window, "lblYourTitle")),
      m_buttons(place.Ui, place.Window, "roseTool", place.Course / "components",
                ButtonPanel::Place{200, 346, 410, 40},
                {{kModel, "model.bmp", 0, 0, 100, 34},
                 {kRecord, "record.bmp", 103, 0, 100, 34},
                 {kStop, "stop.bmp", 103, 0, 100, 34},
                 {kYours, "yours.bmp", 206, 0, 100, 34},
                 {kNextPhrase, "nextphrase.bmp", 309, 0, 100, 34}},
                [this](const std::string& button) { Press(button); }) {
    m_tmrYours->SetEnabled(false);
    m_lblModelTitle->SetCaption("Model: loudness with its pitch");
    m_lblYourTitle->SetCaption("You, on the model's time");
    // Comes last because it sets captions and buttons through the members built above.
    ShowPhrase(0);
}

// The lesson's own buttons stay on during a recording, so the tool can go in the middle of one.
// The timer calls back into this object and must be off before the members are destroyed.
SpeakTool::~SpeakTool() {
    m_tmrYours->SetEnabled(false);
    if (m_recorder.Recording())
        m_recorder.Stop();
}

void SpeakTool::Press(const std::string& button) {
    if (button == kModel) {
        m_card.PlaySound();
    } else if (button == kRecord) {
        StartRecording();
    } else if (button == kStop) {
        StopRecording();
    } else if (button == kYours) {
        if (m_kept)
            m_yours.Play(*m_kept);
    } else if (button == kNextPhrase && !m_card.IsLast()) {
        // Press is public, so this does not rely on the button being off: after the last phrase
        // there is no next index to show.
        ShowPhrase(m_card.Index() + 1);
    }
    // Sent after every press, since Record and Stop replace each other and the keyboard's stops
    // must follow.
    m_place.Events.ButtonsChanged();
}

// Puts the tool back to its state before an attempt, so that nothing carries over from the phrase
// before: no pending playback, no waves, no kept path, and Yours off until a new attempt is kept.
void SpeakTool::ShowPhrase(size_t index) {
    m_tmrYours->SetEnabled(false);
    m_card.Show(index, true);
    ShowWaves(false);
    const bool microphone = m_recorder.Available();
    m_lblSpeak->SetCaption(microphone
                               ? "Listen to the model, then press Record, say the phrase and press Stop."
                               : kNoMicrophone);
    m_buttons.SetShown(kRecord, microphone);
    m_buttons.SetShown(kStop, false);
    m_buttons.SetShown(kYours, microphone);
    m_buttons.SetOn(kYours, false);
    m_kept.reset();
    m_buttons.SetOn(kNextPhrase, !m_card.IsLast());
}

void SpeakTool::StartRecording() {
    // An attempt still waiting for its turn after the model would otherwise play into the new
    // recording.
    m_tmrYours->SetEnabled(false);
    // On failure the buttons have not changed yet, so Record stays on show and can be pressed
    // again.
    if (!m_recorder.Start()) {
        m_lblSpeak->SetCaption("The microphone could not be started. Listen to the model and repeat it aloud "
                               "after it instead.");
        return;
    }
    m_buttons.SetShown(kRecord, false);
    m_buttons.SetShown(kStop, true);
    // StopRecording asks the card for the phrase only when it runs, so moving on during a
    // recording would set the attempt against another phrase's model.
    m_buttons.SetOn(kNextPhrase, false);
    m_lblSpeak->SetCaption("Recording: say the phrase now, then press Stop.");
}

void SpeakTool::StopRecording() {
    const std::optional<SpokenSound> attempt = m_recorder.Stop();
    // The buttons go back before the attempt is judged, so that every way out of this method
    // leaves Record ready. A refused attempt does not touch m_kept, and Yours still plays an
    // earlier one.
    m_buttons.SetShown(kStop, false);
    m_buttons.SetShown(kRecord, true);
    m_buttons.SetOn(kNextPhrase, !m_card.IsLast());
    if (!attempt || !Compare(*attempt))
        return;
    KeepRecording(*attempt);
    m_card.PlaySound();
    const std::optional<SpokenSound> model = ModelSound(m_place.Course / "sounds" / m_card.Phrase().Sound);
    // The timer starts together with the model and waits for its length plus the pause: a model of
    // 1.5 seconds gives 1000 * (1.5 + 0.4) = 1900 milliseconds. Without a readable model only the
    // 400 of the pause remain.
    m_tmrYours->SetInterval(
        static_cast<int>(std::lround(1000 * ((model ? model->Seconds() : 0) + kPauseSeconds))));
    m_tmrYours->SetEnabled(m_kept.has_value());
}

bool SpeakTool::Compare(const SpokenSound& attempt) {
    const std::vector<SpeechFrame> yours = SpeechAnalysis::Frames(attempt);
    if (const std::optional<std::string> refusal = SpeechComparison::RefusalOf(yours)) {
        // The picture comes back, so that an earlier attempt's drawing does not stand beside the
        // refusal.
        ShowWaves(false);
        m_lblSpeak->SetCaption(*refusal + " Press Record to try again.");
        return false;
    }
    const std::optional<SpokenSound> model = ModelSound(m_place.Course / "sounds" / m_card.Phrase().Sound);
    if (!model) {
        m_lblSpeak->SetCaption("The model's sound cannot be read, so your attempt cannot be set against it.");
        return false;
    }
    const std::vector<SpeechFrame> modelFrames = SpeechAnalysis::Frames(*model);
    const SpeechComparison::Alignment alignment = SpeechComparison::Align(modelFrames, yours);
    // ModelSpoken is a pair of frame indexes whose second is past the end: (12, 80) copies frames
    // 12 to 79, 68 in all, and leaves out those before and after.
    const std::vector<SpeechFrame> spokenModel(
        modelFrames.begin() + static_cast<std::ptrdiff_t>(alignment.ModelSpoken.first),
        modelFrames.begin() + static_cast<std::ptrdiff_t>(alignment.ModelSpoken.second));
    // Both drawings get the same number of columns and the attempt is first put on the model's
    // time, so the same column in each stands for the same moment of the phrase.
    m_lblModelWave->SetCaption(Joined(WaveformRows(spokenModel, kWaveColumns, kWaveRows)));
    m_lblYourWave->SetCaption(
        Joined(WaveformRows(SpeechComparison::OnModelTime(alignment, yours), kWaveColumns, kWaveRows)));
    ShowWaves(true);
    m_lblSpeak->SetCaption(SpeechComparison::Verdict(alignment.Cost) + " The model plays, then you.");
    return true;
}

void SpeakTool::ShowWaves(bool shown) {
    m_card.ShowPicture(!shown);
    for (platform::Label* label :
         {m_lblModelWave.get(), m_lblYourWave.get(), m_lblModelTitle.get(), m_lblYourTitle.get()})
        label->SetVisible(shown);
}

void SpeakTool::KeepRecording(const SpokenSound& attempt) {
    // When keeping fails this also clears the path of the earlier attempt, so m_kept and the state
    // of Yours agree.
    m_kept = m_place.Events.KeepRecording(attempt.ToWave());
    m_buttons.SetOn(kYours, m_kept.has_value());
}

void SpeakTool::OnTimer() {
    // Switched off at once, so that the attempt plays one time and not again at every interval.
    m_tmrYours->SetEnabled(false);
    if (m_kept)
        m_yours.Play(*m_kept);
}

} // namespace components
