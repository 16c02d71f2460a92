/*
 * Keeps the on, off or hidden state of a group of picture buttons and passes on clicks for those
 * that are on. The constructor describes the buttons to the control once; later changes go through
 * SetState, which updates the panel's own record and then the control. Clicks and keyboard stops
 * are decided from that record. m_states runs parallel to m_buttons, so an index into one is valid
 * for the other.
 */
#include "components/common/ButtonPanel.h"

#include "platform/system/Utf8Path.h"

#include <algorithm>

namespace components {

// The states are sized from the member m_buttons, not from the parameter, which has been moved
// from by then; this relies on m_buttons being declared before m_states.
ButtonPanel::ButtonPanel(platform::Platform& ui, platform::Surface& window, std::string name,
                         const std::filesystem::path& pictures, Place place, std::vector<Button> buttons,
                         std::function<void(const std::string&)> onClick)
    : m_control(ui.CreatePictureButton(window, std::move(name))), m_place(place),
      m_buttons(std::move(buttons)), m_states(m_buttons.size(), State::On), m_onClick(std::move(onClick)) {
    m_control->SetLeft(place.Left);
    m_control->SetTop(place.Top);
    m_control->SetWidth(place.Width);
    m_control->SetHeight(place.Height);
    m_control->SetPictureFolder(platform::system::Utf8FromPath(pictures));
    m_control->SetListener(this);
    m_control->BeginButtonSet("Buttons");
    for (const Button& button : m_buttons) {
        // Picture "ok" at 10, 20 gives "109,ok,10,20", in pixels of the panel.
        std::string definition =
            "109," + button.Picture + "," + std::to_string(button.Left) + "," + std::to_string(button.Top);
        m_control->AddButton(button.Name, definition);
    }
    m_control->ButtonSetDone();
    m_control->EndButtonSet("Buttons");
}

ButtonPanel::~ButtonPanel() {
    // The control is the first member and so is destroyed last, after the states and the handler;
    // without this it could still report to a panel whose members are gone.
    m_control->SetListener(nullptr);
}

void ButtonPanel::SetOn(std::string_view name, bool on) {
    SetState(name, on ? State::On : State::Off);
}

// Shares one state with SetOn, so the last call wins: showing a greyed button also turns it on.
void ButtonPanel::SetShown(std::string_view name, bool shown) {
    SetState(name, shown ? State::On : State::Hidden);
}

bool ButtonPanel::IsOn(std::string_view name) const {
    const auto button = std::ranges::find(m_buttons, name, &Button::Name);
    return button != m_buttons.end() &&
           m_states[static_cast<size_t>(button - m_buttons.begin())] == State::On;
}

// Stops are in window pixels: a button at 20 in a panel at 100 gives 120.
std::vector<ButtonRing::Stop> ButtonPanel::Stops() const {
    std::vector<ButtonRing::Stop> stops;
    for (size_t index = 0; index < m_buttons.size(); ++index) {
        const Button& button = m_buttons[index];
        if (m_states[index] == State::On)
            stops.push_back(
                {button.Name, m_place.Left + button.Left, m_place.Top + button.Top, button.Height});
    }
    return stops;
}

// An unknown name is ignored, and a repeated name reaches its first button only. An unchanged
// state returns early and leaves the control alone.
void ButtonPanel::SetState(std::string_view name, State state) {
    const auto button = std::ranges::find(m_buttons, name, &Button::Name);
    if (button == m_buttons.end())
        return;
    const auto index = static_cast<size_t>(button - m_buttons.begin());
    if (m_states[index] == state)
        return;
    m_states[index] = state;
    constexpr std::int16_t kOn = 0;
    constexpr std::int16_t kOffShown = 1;
    constexpr std::int16_t kOffHidden = 3;
    m_control->SetButtonState(name,
                              state == State::On    ? kOn
                              : state == State::Off ? kOffShown
                                                    : kOffHidden,
                              true);
}

void ButtonPanel::OnButtonClick(const std::string& name, const std::string&) {
    // The handler may remove this panel with its window: nothing may follow.
    if (IsOn(name))
        m_onClick(name);
}

} // namespace components
