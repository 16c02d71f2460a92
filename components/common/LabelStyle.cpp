/*
 * Builds labels and text boxes from one set of position and font values, so both kinds of control
 * land in the same place with the same look; the caller owns the control it gets.
 */
#include "components/common/LabelStyle.h"

namespace components {

std::unique_ptr<platform::Label> LabelStyle::Make(platform::Platform& ui, platform::Surface& window,
                                                  std::string name) const {
    std::unique_ptr<platform::Label> label = ui.CreateLabel(window, std::move(name));
    label->SetTransparent(true);
    // Keeps the width and height set below in force, however long the text is.
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetFont(platform::Font{.Name = "Arial", .Size = Size, .Bold = Bold});
    label->SetForeColor(Colour);
    label->SetLeft(Left);
    label->SetTop(Top);
    label->SetWidth(Width);
    label->SetHeight(Height);
    return label;
}

std::unique_ptr<platform::TextBox> LabelStyle::MakeText(platform::Platform& ui, platform::Surface& window,
                                                        std::string name) const {
    std::unique_ptr<platform::TextBox> text = ui.CreateTextBox(window, std::move(name));
    text->SetFont(platform::Font{.Name = "Arial", .Size = Size, .Bold = Bold});
    text->SetForeColor(Colour);
    text->SetLeft(Left);
    text->SetTop(Top);
    text->SetWidth(Width);
    text->SetHeight(Height);
    return text;
}

} // namespace components
