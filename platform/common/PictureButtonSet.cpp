// Checklist:
// - named sets built one at a time (BeginSet, Add, EndSet) and shown once closed; a later set replaces the
//   shown one; a name added twice to the set being built keeps the later button
// - states 0 on, 3 off and hidden, any other value off and shown disabled, set in every set by name
// - the hit test: the topmost button under a point that is on (buttons added later lie on top)
// - hover: enter and leave of buttons that are on; a button turned off under the pointer is left at once
// - pressed: a click when press and release fall on the same button that is on; the pressed look while
//   the pressed button is under the pointer
// - tooltip texts (with the access key's hint), the tooltip delay as configured, the wallpaper crop
// - the keyboard's side: the focused button, accessible names, access keys, a press by name

#include "platform/common/PictureButtonSet.h"

#include "platform/common/FocusOrder.h"
#include "platform/common/PictureFolder.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace platform::common {

// Two looks share the picture side by side, so one 64 pixels wide makes a button of 32. A button
// without a picture has no size.
int PictureButtonSet::Button::Width() const {
    if (!picture)
        return 0;
    return twoLooks ? picture->Width() / 2 : picture->Width();
}

int PictureButtonSet::Button::Height() const {
    return picture ? picture->Height() : 0;
}

std::string PictureButtonSet::Button::ShownToolTip() const {
    // An accessKey of 0 means that the button has none.
    return accessKey != 0 ? ToolTipWithAccessKey(toolTip, accessKey) : toolTip;
}

PictureButtonSet::PictureButtonSet(View& view, PictureLoad load) : m_view(view), m_load(std::move(load)) {}

PicturePtr PictureButtonSet::LoadPicture(std::string_view fileName) const {
    if (fileName.empty())
        return nullptr;
    return m_load(PictureInFolder(m_folder, fileName));
}

PictureButtonSet::Button PictureButtonSet::MakeButton(const ButtonSpec& spec) const {
    Button button;
    button.name = spec.name;
    button.picture = LoadPicture(spec.picture);
    button.place = Point{spec.left, spec.top};
    button.twoLooks = spec.twoLooks;
    button.toolTip = spec.toolTip;
    return button;
}

// The whole text is parsed before ShowSet runs, so a malformed one throws and leaves the shown set
// as it was. A set still being built in m_pending is not touched.
void PictureButtonSet::LoadDescription(std::string_view description) {
    std::vector<Button> buttons;
    for (const ButtonSpec& spec : ButtonDescription::ParseText(description))
        buttons.push_back(MakeButton(spec));
    ShowSet(kDescriptionSet, std::move(buttons));
}

// The name is not used here, as the set is stored under the one given to EndSet. Buttons of a set
// that was never closed are dropped.
void PictureButtonSet::BeginSet(std::string) {
    m_pending.clear();
}

void PictureButtonSet::Add(std::string_view name, std::string_view definition) {
    Button button = MakeButton(ButtonDescription::ParseDefinition(name, definition));
    // A button of the same name is replaced where it stands, so it keeps its place in the stacking
    // order instead of moving to the top.
    const auto same = std::ranges::find(m_pending, button.name, &Button::name);
    if (same != m_pending.end()) {
        *same = std::move(button);
        return;
    }
    m_pending.push_back(std::move(button));
}

// Reaches the set being built and the shown one; other closed sets keep their texts. The view is
// told only when a set is shown.
void PictureButtonSet::SetToolTip(std::string_view name, const std::string& toolTip) {
    for (Button& button : m_pending) {
        if (button.name == name)
            button.toolTip = toolTip;
    }
    const auto shown = m_sets.find(m_shown);
    if (shown == m_sets.end())
        return;
    for (Button& button : shown->second) {
        if (button.name == name)
            button.toolTip = toolTip;
    }
    m_view.ButtonsChanged();
}

void PictureButtonSet::EndSet(std::string name) {
    // The exchange leaves m_pending empty, so the next set starts afresh even without BeginSet.
    ShowSet(std::move(name), std::exchange(m_pending, {}));
}

// The name is used as the key before it is moved into m_shown. A press begun on the old buttons is
// forgotten, so its release makes no click. The hover is worked out last, against the new buttons,
// because it may call the listener; a button of the same name under the pointer counts as still
// hovered.
void PictureButtonSet::ShowSet(std::string name, std::vector<Button> buttons) {
    m_sets[name] = std::move(buttons);
    m_shown = std::move(name);
    m_pressed.clear();
    m_view.ButtonsChanged();
    PointerMoved(m_view.PointerInside());
}

// Goes by name through the set being built and every closed set, so a button keeps its new state
// when another of those sets is shown.
void PictureButtonSet::SetState(std::string_view name, int state) {
    for (Button& button : m_pending) {
        if (button.name == name)
            button.state = state;
    }
    for (auto& [setName, buttons] : m_sets) {
        for (Button& button : buttons) {
            if (button.name == name)
                button.state = state;
        }
    }
    // Cleared before the view is told, so that the button no longer counts as pressed when the
    // view asks.
    if (state != kOn && m_pressed == name)
        m_pressed.clear();
    m_view.ButtonsChanged();
    // Leave comes last because it calls the listener, which then finds the new state in place.
    if (state != kOn && m_hovered == name)
        Leave();
}

const std::vector<PictureButtonSet::Button>& PictureButtonSet::ShownButtons() const {
    // Lets the function return a reference even when no set has been shown yet.
    static const std::vector<Button> kNone;
    const auto shown = m_sets.find(m_shown);
    return shown == m_sets.end() ? kNone : shown->second;
}

// Searches from the last button added to the first. Buttons that are off are passed over, so one
// that is on can be hit through a disabled one lying on top. The result points into the shown set
// and holds only until that set is replaced.
const PictureButtonSet::Button* PictureButtonSet::ButtonAt(Point point) const {
    const std::vector<Button>& buttons = ShownButtons();
    const auto hit = std::find_if(buttons.rbegin(), buttons.rend(), [&](const Button& button) {
        return button.state == kOn && button.Rect().Contains(point);
    });
    return hit == buttons.rend() ? nullptr : &*hit;
}

const PictureButtonSet::Button* PictureButtonSet::ShownButton(std::string_view name) const {
    const std::vector<Button>& buttons = ShownButtons();
    const auto found = std::ranges::find(buttons, name, &Button::name);
    return found == buttons.end() ? nullptr : &*found;
}

std::vector<std::string> PictureButtonSet::ButtonNames() const {
    std::vector<std::string> names;
    for (const Button& button : ShownButtons())
        names.push_back(button.name);
    return names;
}

std::string PictureButtonSet::ButtonToolTip(std::string_view name) const {
    const Button* button = ShownButton(name);
    return button ? button->toolTip : std::string();
}

// An empty name takes the focus away. An unknown name is refused and the focus stays where it was.
bool PictureButtonSet::SetFocusedButton(std::string_view name) {
    if (!name.empty() && !ShownButton(name))
        return false;
    m_focused = std::string(name);
    m_view.LookChanged();
    return true;
}

// The focus is kept as a name and looked up in the shown set each time, so the mark goes when the
// button is missing or hidden and returns with it. A disabled button keeps its mark.
const PictureButtonSet::Button* PictureButtonSet::FocusMarked() const {
    const Button* focused = ShownButton(m_focused);
    return focused && focused->state != kOffHidden ? focused : nullptr;
}

// Kept by button name apart from the sets, so the text outlives the replacement of a set.
void PictureButtonSet::SetAccessibleName(std::string_view name, std::string_view text) {
    m_accessibleNames.insert_or_assign(std::string(name), std::string(text));
}

std::string PictureButtonSet::AccessibleName(std::string_view name) const {
    const auto given = m_accessibleNames.find(name);
    return AccessibleButtonName(name, given == m_accessibleNames.end() ? "" : given->second);
}

// Reaches closed sets only, so it must be called after EndSet or LoadDescription has stored the
// buttons.
void PictureButtonSet::SetAccessKey(std::string_view name, char letter) {
    for (auto& [setName, buttons] : m_sets) {
        for (Button& button : buttons) {
            if (button.name == name)
                button.accessKey = letter;
        }
    }
    m_view.ButtonsChanged();
}

void PictureButtonSet::Press(std::string_view name) {
    const Button* button = ShownButton(name);
    if (!button || button->state != kOn || !m_listener)
        return;
    // The listener gets copies because it may replace the set that button points into.
    const std::string pressed = button->name;
    const std::string set = m_shown;
    m_listener->OnButtonClick(pressed, set);
}

// Needs both names: dragging off the pressed button takes the look away, and coming back restores
// it while m_pressed still holds the name.
bool PictureButtonSet::LooksPressed(const Button& button) const {
    return button.name == m_pressed && button.name == m_hovered;
}

void PictureButtonSet::PointerMoved(std::optional<Point> point) {
    const Button* button = point ? ButtonAt(*point) : nullptr;
    // An empty name stands for no button, so moves within one button or over bare ground end at
    // the comparison below, without events.
    const std::string name = button ? button->name : std::string();
    if (name == m_hovered)
        return;
    if (!m_hovered.empty())
        Leave();
    if (button)
        Enter(*button);
}

// A press that hits no button also clears m_pressed, so the release after it does nothing. The
// result tells the caller whether a button was hit.
bool PictureButtonSet::Press(Point point) {
    const Button* button = ButtonAt(point);
    m_pressed = button ? button->name : std::string();
    m_view.LookChanged();
    return button != nullptr;
}

void PictureButtonSet::Release(Point point) {
    if (m_pressed.empty())
        return;
    // Emptied before the view and the listener are called, so the pressed look is gone by the time
    // the click is handled.
    const std::string pressed = std::exchange(m_pressed, {});
    m_view.LookChanged();
    const Button* button = ButtonAt(point);
    const std::string set = m_shown;
    if (button && button->name == pressed && m_listener)
        m_listener->OnButtonClick(pressed, set);
}

void PictureButtonSet::PointerLeft() {
    if (!m_hovered.empty())
        Leave();
}

// The listener may replace the shown set, and the button with it: it hears copies.
void PictureButtonSet::Enter(const Button& button) {
    m_hovered = button.name;
    m_view.LookChanged();
    m_view.Entered(button);
    const std::string entered = m_hovered;
    const std::string set = m_shown;
    if (m_listener)
        m_listener->OnButtonEnter(entered, set);
}

void PictureButtonSet::Leave() {
    // m_hovered is emptied before any call goes out, so a listener that changes states or sets
    // from within does not cause the same leave to be reported twice.
    const std::string left = std::exchange(m_hovered, {});
    m_view.LookChanged();
    m_view.Left();
    const std::string set = m_shown;
    if (m_listener)
        m_listener->OnButtonLeave(left, set);
}

// Leading spaces are skipped and whatever follows the digits is ignored, so " 500 ms" gives 500.
// Blank text, text without a leading number, a negative number and one too large for an int give
// nothing.
std::optional<int> PictureButtonSet::ToolTipDelay(std::string_view delay) {
    const size_t start = delay.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    int milliseconds = 0;
    const auto [end, error] =
        std::from_chars(delay.data() + start, delay.data() + delay.size(), milliseconds);
    if (error != std::errc() || milliseconds < 0)
        return std::nullopt;
    return milliseconds;
}

void PictureButtonSet::SetWallpaperCut(int partWidth, int partHeight, bool underControl) {
    m_partWidth = partWidth;
    m_partHeight = partHeight;
    m_wallpaperUnderControl = underControl;
}

// The cut is the configured part, or the control's size where a part is 0 or less, clipped to the
// wallpaper. A control of 200 x 150 at 700, 500 over a wallpaper of 800 x 600 gives 700, 500 with
// 100 x 100 when the cut lies under the control.
PixelRect PictureButtonSet::WallpaperSource(int wallpaperWidth, int wallpaperHeight,
                                            const PixelRect& control) const {
    const int width = m_partWidth > 0 ? m_partWidth : control.width;
    const int height = m_partHeight > 0 ? m_partHeight : control.height;
    const int left = m_wallpaperUnderControl ? control.left : 0;
    const int top = m_wallpaperUnderControl ? control.top : 0;
    const int right = std::min(left + width, wallpaperWidth);
    const int bottom = std::min(top + height, wallpaperHeight);
    // A negative left shortens the cut instead of shifting it: left -20 with width 100 ends at 80,
    // so 80 pixels from 0 remain.
    const int clippedLeft = std::max(left, 0);
    const int clippedTop = std::max(top, 0);
    if (right <= clippedLeft || bottom <= clippedTop)
        return {};
    return {clippedLeft, clippedTop, right - clippedLeft, bottom - clippedTop};
}

} // namespace platform::common
