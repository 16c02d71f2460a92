#pragma once

// Checklist:
// - the stops of a window in reading order: a control, or one button of a picture-button control
// - Step: the next or the previous stop round the ring from the one that has the focus
// - ActionOf: Tab and Shift+Tab move the focus, Enter and Space press what has it, other keys are left
// - AccessibleButtonName: what a screen reader says for a picture button
// - AccessKeys: a letter for Alt of each button, shown after its tooltip

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::common {

// The keyboard's way through a window's controls, as every backend's window goes it: the host lists the stops
// that can take the focus now; the backends draw the focus mark and pass the keys.
class FocusOrder {
public:
    struct Stop {
        std::string Control;
        std::string Button; // empty for a control that is one stop
        friend bool operator==(const Stop&, const Stop&) = default;
    };
    enum class Action { None, Next, Previous, Press };

    static Action ActionOf(int keyCode, int shift);
    // The stop after (step 1) or before (step -1) the current one, round the ring; the first or the last when
    // the focus is on none of them; nothing when there are no stops.
    static std::optional<Stop> Step(const std::vector<Stop>& stops, const std::optional<Stop>& current,
                                    int step);
};

// The name a screen reader says for a picture button: the one given for it, else its button name with its
// words apart ("ProgressReport" says "Progress Report"); its tooltip is what the reader adds as its
// description.
std::string AccessibleButtonName(std::string_view button, std::string_view given);

// Access keys (Alt+letter) for buttons in their order: the first letter of a word of the name that no earlier
// button took, else any letter of it that is free; a button without a free letter gets none.
std::map<std::string, char, std::less<>> AssignAccessKeys(const std::vector<std::string>& buttons);
// The tooltip with the key's hint after it: "Dictionary (Alt+D)".
std::string ToolTipWithAccessKey(std::string_view toolTip, char key);

} // namespace platform::common
