#pragma once

#include "platform/Platform.h"

#include <memory>
#include <string>

namespace components {

// Where a label of a component's window sits and how its text looks; Make creates it transparent, word
// wrapped and of a fixed size, the way the components' windows lay out their texts. MakeText makes a text
// box there instead, for a text the course writes, which may be longer than its place: it scrolls.
struct LabelStyle {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    float Size = 12;
    bool Bold = false;
    platform::Colour Colour = platform::RGB(255, 255, 255);

    std::unique_ptr<platform::Label> Make(platform::Platform& ui, platform::Surface& window,
                                          std::string name) const;
    std::unique_ptr<platform::TextBox> MakeText(platform::Platform& ui, platform::Surface& window,
                                                std::string name) const;
};

} // namespace components
