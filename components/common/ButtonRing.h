#pragma once

#include "platform/Platform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// The keyboard's way through a window's picture buttons, as Tab walks a form's controls: a ring of stops,
// one of them marked by a pointer drawn to its left. Tab, Shift+Tab and the arrows move the mark; Enter and
// Space press the marked button.
class ButtonRing {
public:
    struct Stop {
        std::string Name;
        int Left = 0; // pixels of the window
        int Top = 0;
        int Height = 0;
        friend bool operator==(const Stop&, const Stop&) = default;
    };

    static constexpr int kTab = 0x09;
    static constexpr int kEnter = 0x0D;
    static constexpr int kEscape = 0x1B;
    static constexpr int kSpace = 0x20;
    static constexpr int kLeft = 0x25;
    static constexpr int kUp = 0x26;
    static constexpr int kRight = 0x27;
    static constexpr int kDown = 0x28;
    static constexpr int kBackspace = 0x08;

    ButtonRing(platform::Platform& ui, platform::Surface& window);

    // The mark stays on a stop of the same name, else goes to the first stop.
    void SetStops(std::vector<Stop> stops);
    const std::vector<Stop>& Stops() const { return m_stops; }
    // The marked stop's name; empty when there are no stops.
    const std::string& Marked() const;
    void Mark(std::string_view name);

    // Takes a moving key (setting keyCode to 0) and answers the stop to press for Enter and Space; leaves
    // other keys alone.
    std::optional<std::string> OnKey(int& keyCode, int shift);

private:
    void Move(int step);
    void Draw();

    std::unique_ptr<platform::Label> m_marker;
    std::vector<Stop> m_stops;
    size_t m_marked = 0;
};

} // namespace components
