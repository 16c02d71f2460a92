/*
 * Drives the main menu from the keyboard by turning the focus into a Stop, a control name with a
 * button name that is empty for the trees, and back again. KeyDown is the way in: it asks
 * FocusOrder what a key means, finds the present stop with Focused, then presses it or moves along
 * the list from Stops. Presses leave through the callbacks and the tree's KeyboardClick. Access
 * keys work only after NameControls has filled m_accessKeys.
 */
#include "host/menu/MenuKeyboard.h"

#include <array>
#include <utility>

namespace host {

namespace {

using platform::common::FocusOrder;

// What a screen reader says for the buttons whose pictures carry no tooltip.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kButtonNames = {{
    {"Tutorial", "Tutorial"},
    {"ProgressReport", "Progress Report"},
    {"UserID", "User ID"},
    {"UserManual", "User Manual"},
    {"OVSProds", "Language Products"},
    {"ExitMenu", "Exit"},
}};

} // namespace

// The controls and the tree are held by reference, so they must outlive this object.
MenuKeyboard::MenuKeyboard(Controls controls, CourseTree& tree, Presses presses)
    : m_controls(controls), m_tree(tree), m_presses(std::move(presses)) {}

void MenuKeyboard::NameControls() {
    m_controls.Units.SetAccessibleName("Units");
    m_controls.Lessons.SetAccessibleName("Lessons");
    m_controls.Toolbar.SetAccessibleName("Resources");
    m_controls.Tabs.SetAccessibleName("Tabs");
    m_controls.Exit.SetAccessibleName("Exit");
    // Both controls are offered all six names, as the table does not say which control has which
    // button.
    for (platform::PictureButton* control : {&m_controls.Tabs, &m_controls.Exit}) {
        for (const auto& [button, name] : kButtonNames)
            control->SetButtonAccessibleName(button, name);
    }
    // The letters are kept so that PressAccessKey matches exactly those given to the buttons.
    m_accessKeys = platform::common::AssignAccessKeys(m_controls.Toolbar.ButtonNames());
    for (const auto& [button, letter] : m_accessKeys)
        m_controls.Toolbar.SetButtonAccessKey(button, letter);
}

// The unit on show is the last-visited one once the menu has reopened it.
void MenuKeyboard::FocusUnits() {
    // The first key that is set and still has a node wins; a remembered unit missing from this
    // tree falls through to the next candidate.
    for (const std::string& key : {m_tree.SelUnitKey(), m_tree.LastUnitKey(), m_tree.FirstUnitKey()}) {
        if (!key.empty() && m_controls.Units.HasNode(key)) {
            FocusTree(m_controls.Units, key);
            return;
        }
    }
    m_controls.Units.SetFocus();
}

// The focus moves in any case; an empty or unknown key leaves the current node as it was.
void MenuKeyboard::FocusTree(platform::TreeView& tree, const std::string& key) {
    tree.SetFocus();
    if (!key.empty() && tree.HasNode(key))
        tree.SetCurrentNode(key);
}

// Built afresh for each step, so controls that are hidden now are left out. A tree is one stop and
// a picture control one per button: two visible trees and controls with 3, 5 and 1 buttons give 11
// stops.
std::vector<MenuKeyboard::Stop> MenuKeyboard::Stops() const {
    std::vector<Stop> stops;
    const auto addControl = [&](const platform::Control& control) {
        if (control.Visible())
            stops.push_back({control.Name(), {}});
    };
    const auto addButtons = [&](const platform::PictureButton& control) {
        if (!control.Visible())
            return;
        for (const std::string& button : control.ButtonNames())
            stops.push_back({control.Name(), button});
    };
    addControl(m_controls.Units);
    addControl(m_controls.Lessons);
    addButtons(m_controls.Toolbar);
    addButtons(m_controls.Tabs);
    addButtons(m_controls.Exit);
    return stops;
}

std::optional<MenuKeyboard::Stop> MenuKeyboard::Focused() const {
    const std::string control = m_controls.Menu.FocusedControlName();
    if (control.empty())
        return std::nullopt;
    // Picture controls add their focused button, as Stops lists them button by button.
    for (const platform::PictureButton* buttons : {&m_controls.Toolbar, &m_controls.Tabs, &m_controls.Exit}) {
        if (buttons->Name() == control)
            return Stop{control, buttons->FocusedButton()};
    }
    return Stop{control, {}};
}

void MenuKeyboard::Focus(const Stop& stop) {
    if (stop.Control == m_controls.Units.Name()) {
        // Coming back to a tree keeps its current node; the first key serves only when it has
        // none.
        const std::optional<std::string> current = m_controls.Units.CurrentNode();
        FocusTree(m_controls.Units, current.value_or(m_tree.FirstUnitKey()));
        return;
    }
    if (stop.Control == m_controls.Lessons.Name()) {
        const std::optional<std::string> current = m_controls.Lessons.CurrentNode();
        FocusTree(m_controls.Lessons, current.value_or(m_tree.FirstLessonKey()));
        return;
    }
    for (platform::PictureButton* buttons : {&m_controls.Toolbar, &m_controls.Tabs, &m_controls.Exit}) {
        if (buttons->Name() == stop.Control) {
            buttons->SetFocus();
            buttons->SetFocusedButton(stop.Button);
        }
    }
}

// The presses run the same handling as the clicks, busy flags and all.
void MenuKeyboard::PressStop(const Stop& stop) {
    if (stop.Control == m_controls.Units.Name()) {
        const std::optional<std::string> unit = m_controls.Units.CurrentNode();
        if (!unit)
            return;
        m_tree.KeyboardClick(TreeRole::Unit, *unit);
        // The focus moves on only when the click took effect, that is, when this unit is now
        // selected and its lessons show. Otherwise it stays on the unit.
        if (m_controls.Lessons.Visible() && m_tree.SelUnitKey() == *unit)
            FocusTree(m_controls.Lessons, m_tree.FirstLessonKey());
    } else if (stop.Control == m_controls.Lessons.Name()) {
        if (const std::optional<std::string> lesson = m_controls.Lessons.CurrentNode())
            m_tree.KeyboardClick(TreeRole::Lesson, *lesson);
    } else if (stop.Button.empty()) {
        return;
    } else if (stop.Control == m_controls.Toolbar.Name()) {
        m_presses.Toolbar(stop.Button);
    } else if (stop.Control == m_controls.Tabs.Name()) {
        m_presses.Tabs(stop.Button);
    } else if (stop.Control == m_controls.Exit.Name()) {
        m_presses.Exit(stop.Button);
    }
}

bool MenuKeyboard::PressAccessKey(int keyCode) {
    for (const auto& [button, letter] : m_accessKeys) {
        // Letter keys have the codes of the capital letters: Alt+H arrives as 72, which equals
        // 'H'.
        if (letter == keyCode) {
            m_presses.Toolbar(button);
            return true;
        }
    }
    return false;
}

void MenuKeyboard::KeyDown(int& keyCode, int shift) {
    // Alt alone is settled here and never reaches the focus order; a letter that no button has
    // keeps its keyCode for others.
    if (shift == platform::kAlt) {
        if (keyCode >= 'A' && keyCode <= 'Z' && PressAccessKey(keyCode))
            keyCode = 0;
        return;
    }
    const FocusOrder::Action action = FocusOrder::ActionOf(keyCode, shift);
    if (action == FocusOrder::Action::None)
        return;
    std::optional<Stop> focused = Focused();
    // A window that closed after the menu showed can have taken the focus along: the keys bring it back to
    // the units first.
    if (!focused) {
        FocusUnits();
        focused = Focused();
        // Tab is used up by bringing the focus back and does not step further as well. Enter or
        // Space goes on and presses the unit just focused.
        if (action != FocusOrder::Action::Press || !focused) {
            keyCode = 0;
            return;
        }
    }
    if (action == FocusOrder::Action::Press) {
        keyCode = 0;
        PressStop(*focused);
        return;
    }
    // The key counts as taken even when there is no stop to go to.
    keyCode = 0;
    const std::optional<Stop> next =
        FocusOrder::Step(Stops(), focused, action == FocusOrder::Action::Next ? 1 : -1);
    if (next)
        Focus(*next);
}

} // namespace host
