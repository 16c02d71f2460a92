/*
 * Records what a host does to a picture-button control and lets a test play the pointer over its
 * buttons. Host calls are mostly logged and stored in the settings or in a list of button sets,
 * where one set at a time may be open to receive buttons. Queries combine the ended sets with
 * buttons parsed from the stored description each time they are asked. Clicks are filtered by the
 * state of the button and its set before they reach the listener.
 */
#include "platform/fake/FakePictureButton.h"

#include "core/Error.h"
#include "core/Guard.h"
#include "platform/common/ButtonDescription.h"
#include "platform/common/FocusOrder.h"

#include <algorithm>
#include <utility>

namespace platform::fake {

FakePictureButton::FakePictureButton(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface,
                                     std::string name)
    : FakeControl(std::move(desktop), surface, std::move(name)) {}

void FakePictureButton::SetListener(PictureButtonEvents* listener) {
    m_listener = listener;
}

void FakePictureButton::SetPictureFolder(std::string_view folder) {
    LogCall("SetPictureFolder", folder);
    m_settings.PictureFolder = folder;
}

void FakePictureButton::SetBackgroundPicture(std::string_view fileName) {
    LogCall("SetBackgroundPicture", fileName);
    // The check comes after the log entry and before the assignment, so a missing picture leaves
    // the attempt in the log and the former setting in place.
    FailWhenMissing(fileName);
    m_settings.BackgroundPicture = fileName;
}

void FakePictureButton::SetDisplayOption(bool on) {
    LogCall("SetDisplayOption", on);
    m_settings.DisplayOption = on;
}

void FakePictureButton::SetToolTipFontSize(std::int16_t size) {
    LogCall("SetToolTipFontSize", size);
    m_settings.ToolTipFontSize = size;
}

void FakePictureButton::SetToolTipForeColor(Colour colour) {
    LogCall("SetToolTipForeColor", ColourText(colour));
    m_settings.ToolTipForeColor = colour;
}

void FakePictureButton::SetToolTipBackColor(Colour colour) {
    LogCall("SetToolTipBackColor", ColourText(colour));
    m_settings.ToolTipBackColor = colour;
}

void FakePictureButton::SetToolTipSecondColor(Colour colour) {
    LogCall("SetToolTipSecondColor", ColourText(colour));
    m_settings.ToolTipSecondColor = colour;
}

void FakePictureButton::SetToolTipTime(std::string_view delay) {
    LogCall("SetToolTipTime", delay);
    m_settings.ToolTipTime = delay;
}

void FakePictureButton::SetLabelFontSize(std::int16_t size) {
    LogCall("SetLabelFontSize", size);
    m_settings.LabelFontSize = size;
}

void FakePictureButton::SetLabelFontBold(bool bold) {
    LogCall("SetLabelFontBold", bold);
    m_settings.LabelFontBold = bold;
}

void FakePictureButton::SetDisplaySetting(DisplaySetting which, std::int32_t value) {
    LogCall("SetDisplaySetting", which, value);
    const auto index = static_cast<size_t>(which);
    // An index beyond the three kept settings is logged but stored nowhere.
    if (index < m_settings.DisplaySettings.size())
        m_settings.DisplaySettings[index] = value;
}

void FakePictureButton::SetLabelColor(Colour colour) {
    LogCall("SetLabelColor", ColourText(colour));
    m_settings.LabelColor = colour;
}

void FakePictureButton::SetToolbarSetting(std::int16_t value) {
    LogCall("SetToolbarSetting", value);
    m_settings.ToolbarSetting = value;
}

// partWidth and partHeight are references, but they are only read here; the caller's values do not
// change.
void FakePictureButton::SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                                     std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) {
    LogCall("SetWallpaper", PictureText(picture), width, height, partWidth, partHeight, mode);
    m_settings.WallpaperCall = Wallpaper{picture, width, height, partWidth, partHeight, mode};
}

void FakePictureButton::LoadDescription(std::string& description) {
    LogCall("LoadDescription", description);
    m_settings.Description = description;
}

// A set that is opened again is cleared in place and keeps its position in m_sets. The open set is
// remembered by index because adding a set may move the vector's elements and would leave a
// pointer dangling.
void FakePictureButton::BeginButtonSet(std::string_view setName) {
    LogCall("BeginButtonSet", setName);
    const auto existing = std::ranges::find(m_sets, setName, &ButtonSet::Name);
    if (existing != m_sets.end()) {
        *existing = ButtonSet{};
        existing->Name = setName;
        m_openSet = static_cast<size_t>(existing - m_sets.begin());
        return;
    }
    m_sets.emplace_back().Name = setName;
    m_openSet = m_sets.size() - 1;
}

void FakePictureButton::AddButton(std::string_view name, std::string& definition) {
    LogCall("AddButton", name, definition);
    // "109,<picture file>,<left>,<top>"
    const size_t pictureStart = definition.find(',') + 1;
    // For "109,a.bmp,0,0" pictureStart is 4 and the 5 characters up to the next comma are checked.
    // With no comma at all, npos + 1 wraps to 0 and the whole text counts as the file name. A
    // throw here comes before the button is added, so the set stays as it was.
    FailWhenMissing(
        std::string_view(definition).substr(pictureStart, definition.find(',', pictureStart) - pictureStart));
    Button& button = OpenSet().Buttons.emplace_back();
    button.Name = name;
    button.Definition = definition;
}

// The name is looked up across the sets from the first one on, not just in the open set; an
// unknown name changes nothing.
void FakePictureButton::SetButtonToolTip(std::string_view name, std::string& toolTip) {
    LogCall("SetButtonToolTip", name, toolTip);
    if (Button* button = MutableButton(name))
        button->ToolTip = toolTip;
}

void FakePictureButton::ButtonSetDone() {
    LogCall("ButtonSetDone");
    OpenSet().Done = true;
}

// Ending a set other than the open one marks it as ended and leaves the open one open. A name
// without a set is only logged.
void FakePictureButton::EndButtonSet(std::string_view setName) {
    LogCall("EndButtonSet", setName);
    const auto set = std::ranges::find(m_sets, setName, &ButtonSet::Name);
    if (set == m_sets.end())
        return;
    set->Ended = true;
    if (m_openSet == static_cast<size_t>(set - m_sets.begin()))
        m_openSet.reset();
}

// redraw appears in the log and has no other effect, as nothing is drawn.
void FakePictureButton::SetButtonState(std::string_view name, std::int16_t state, bool redraw) {
    LogCall("SetButtonState", name, state, redraw);
    if (Button* button = MutableButton(name))
        button->State = state;
}

const FakePictureButton::ButtonSet* FakePictureButton::FindButtonSet(std::string_view name) const {
    const auto set = std::ranges::find(m_sets, name, &ButtonSet::Name);
    return set == m_sets.end() ? nullptr : &*set;
}

const FakePictureButton::Button* FakePictureButton::FindButton(std::string_view name) const {
    for (const ButtonSet& set : m_sets) {
        const auto button = std::ranges::find(set.Buttons, name, &Button::Name);
        if (button != set.Buttons.end())
            return &*button;
    }
    return nullptr;
}

// Reuses the const search. The object itself is not const in this method, so taking const off the
// result is allowed.
FakePictureButton::Button* FakePictureButton::MutableButton(std::string_view name) {
    return const_cast<Button*>(std::as_const(*this).FindButton(name));
}

bool FakePictureButton::FireClick(std::string_view name) {
    // Copied before the listener runs: name may be a view into a Button, and a handler that
    // reopens the set would destroy that text.
    const std::string clicked(name);
    // The first set that holds the name decides alone, even if a later set has a button of the
    // same name. A button with state 1 in an ended set is therefore refused, and a name found in
    // no set is let through.
    const bool reported = [&] {
        for (const ButtonSet& set : m_sets) {
            const auto button = std::ranges::find(set.Buttons, name, &Button::Name);
            if (button != set.Buttons.end())
                return set.Ended && button->State == 0;
        }
        return true;
    }();
    if (!reported) {
        Desktop().Log().Append(CallLog::Format(Name(), '!', "ButtonClick", clicked) + " ignored");
        return false;
    }
    LogEvent("ButtonClick", clicked);
    if (m_listener)
        m_listener->OnButtonClick(clicked, {});
    return true;
}

// Unlike a click, entering and leaving are reported whatever the state of the button or its set.
void FakePictureButton::FireEnter(std::string_view name) {
    const std::string entered(name);
    LogEvent("ButtonEnter", entered);
    if (m_listener)
        m_listener->OnButtonEnter(entered, {});
}

void FakePictureButton::FireLeave(std::string_view name) {
    const std::string left(name);
    LogEvent("ButtonLeave", left);
    if (m_listener)
        m_listener->OnButtonLeave(left, {});
}

// Buttons added with no set open go into a set without a name, so nothing the host adds is lost.
FakePictureButton::ButtonSet& FakePictureButton::OpenSet() {
    // The new set becomes the open one, so further buttons join it. The returned reference holds
    // only until m_sets grows.
    if (!m_openSet) {
        m_sets.push_back({});
        m_openSet = m_sets.size() - 1;
    }
    return m_sets[*m_openSet];
}

// An empty name means no picture and passes. The desktop decides which pictures count as missing;
// the disk is not consulted here.
void FakePictureButton::FailWhenMissing(std::string_view fileName) const {
    if (!fileName.empty() && Desktop().IsButtonPictureMissing(fileName))
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
}

namespace {

// A description the real backends cannot read gives them no buttons.
std::vector<common::ButtonSpec> DescriptionButtons(const std::string& description) {
    std::vector<common::ButtonSpec> buttons;
    // The assignment happens only once parsing has succeeded, so an error leaves the list empty
    // and the caller sees no buttons.
    core::Guard([&] { buttons = common::ButtonDescription::ParseText(description); },
                [](const core::Error&) {});
    return buttons;
}

} // namespace

// Button states are not looked at, so hidden buttons are listed too. A name present in both a set
// and the description appears twice.
std::vector<std::string> FakePictureButton::ButtonNames() const {
    std::vector<std::string> names;
    for (const ButtonSet& set : m_sets) {
        if (!set.Ended)
            continue;
        for (const Button& button : set.Buttons)
            names.push_back(button.Name);
    }
    for (const common::ButtonSpec& button : DescriptionButtons(m_settings.Description))
        names.push_back(button.name);
    return names;
}

// A button in a set wins over one of the same name in the description, even when its own tooltip
// is empty. Sets that have not ended are searched as well, unlike in ButtonNames.
std::string FakePictureButton::ButtonToolTip(std::string_view name) const {
    if (const Button* button = FindButton(name))
        return button->ToolTip;
    for (const common::ButtonSpec& button : DescriptionButtons(m_settings.Description)) {
        if (button.name == name)
            return button.toolTip;
    }
    return {};
}

void FakePictureButton::SetButtonAccessibleName(std::string_view name, std::string_view text) {
    m_accessibleNames.insert_or_assign(std::string(name), std::string(text));
}

std::string FakePictureButton::ButtonAccessibleName(std::string_view name) const {
    const auto given = m_accessibleNames.find(name);
    // Without a given text an empty one is passed on, and the shared helper settles the name.
    return common::AccessibleButtonName(name, given == m_accessibleNames.end() ? "" : given->second);
}

void FakePictureButton::SetFocusedButton(std::string_view name) {
    const std::vector<std::string> names = ButtonNames();
    // An unknown name leaves the focus where it was, and an empty one clears it. The name is not
    // checked again when the sets change later.
    if (name.empty() || std::ranges::find(names, name) != names.end())
        m_focusedButton = name;
}

void FakePictureButton::SetButtonAccessKey(std::string_view name, char letter) {
    m_accessKeys.insert_or_assign(std::string(name), letter);
}

// The access key is added to the answer only; the stored tooltip stays as the host set it.
std::string FakePictureButton::ShownToolTip(std::string_view name) const {
    const auto key = m_accessKeys.find(name);
    return key == m_accessKeys.end() ? ButtonToolTip(name)
                                     : common::ToolTipWithAccessKey(ButtonToolTip(name), key->second);
}

} // namespace platform::fake
