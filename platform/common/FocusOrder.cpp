/*
 * Turns a key press into a focus action, walks a ring of stops, and derives the spoken names,
 * access letters and tooltip hints of buttons. The functions keep nothing between calls: the
 * caller passes in the stops, the current stop and the button names. ActionOf gives only the kind
 * of action, so the caller picks the step of 1 or -1 that it hands to Step. ToolTipWithAccessKey
 * adds the letter just as it gets it, and AssignAccessKeys gives out upper-case letters.
 */
#include "platform/common/FocusOrder.h"

#include "platform/Types.h"

#include <algorithm>
#include <cctype>

namespace platform::common {

namespace {

constexpr std::string_view kAccessKeyHint = " (Alt+";

bool IsLetter(char c) {
    // The cast is needed because std::isalpha is undefined for a negative char, such as a byte of
    // a UTF-8 sequence may be.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace

FocusOrder::Action FocusOrder::ActionOf(int keyCode, int shift) {
    if ((shift & (kCtrl | kAlt)) != 0)
        return Action::None;
    switch (keyCode) {
    case kKeyTab:
        return (shift & kShift) != 0 ? Action::Previous : Action::Next;
    case kKeyReturn:
    case kKeySpace:
        return shift == 0 ? Action::Press : Action::None;
    default:
        return Action::None;
    }
}

std::optional<FocusOrder::Stop> FocusOrder::Step(const std::vector<Stop>& stops,
                                                 const std::optional<Stop>& current, int step) {
    if (stops.empty())
        return std::nullopt;
    const auto count = static_cast<int>(stops.size());
    const auto found = current ? std::ranges::find(stops, *current) : stops.end();
    if (found == stops.end())
        return step > 0 ? stops.front() : stops.back();
    const int index = static_cast<int>(found - stops.begin());
    // Adding count keeps a step back in range: with 4 stops, index 0 and step -1 give (-1 + 4) % 4
    // = 3.
    return stops[static_cast<size_t>(((index + step) % count + count) % count)];
}

std::string AccessibleButtonName(std::string_view button, std::string_view given) {
    if (!given.empty())
        return std::string(given);
    std::string name;
    for (size_t i = 0; i < button.size(); ++i) {
        const bool wordStarts = i > 0 && std::isupper(static_cast<unsigned char>(button[i])) &&
                                std::islower(static_cast<unsigned char>(button[i - 1]));
        if (wordStarts)
            name += ' ';
        name += button[i];
    }
    return name;
}

std::map<std::string, char, std::less<>> AssignAccessKeys(const std::vector<std::string>& buttons) {
    std::map<std::string, char, std::less<>> keys;
    std::string taken;
    const auto take = [&](const std::string& button, char letter) {
        if (!IsLetter(letter) || taken.find(Upper(letter)) != std::string::npos)
            return false;
        taken += Upper(letter);
        keys.emplace(button, Upper(letter));
        return true;
    };
    for (const std::string& button : buttons) {
        bool given = false;
        for (size_t i = 0; i < button.size() && !given; ++i) {
            if (i == 0 || button[i - 1] == ' ')
                given = take(button, button[i]);
        }
        for (size_t i = 0; i < button.size() && !given; ++i)
            given = take(button, button[i]);
    }
    return keys;
}

std::string ToolTipWithAccessKey(std::string_view toolTip, char key) {
    return std::string(toolTip) + std::string(kAccessKeyHint) + key + ")";
}

} // namespace platform::common
