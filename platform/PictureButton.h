#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PictureButtonEvents {
public:
    virtual void OnButtonClick(const std::string& name, const std::string& second) = 0;
    virtual void OnButtonEnter(const std::string& name, const std::string& second) = 0;
    virtual void OnButtonLeave(const std::string& name, const std::string& second) = 0;

protected:
    ~PictureButtonEvents() = default;
};

// The picture-button control: a background picture and named sets of picture buttons on it, reporting clicks
// and pointer movement by button name. A set is built BeginButtonSet, AddButton (and SetButtonToolTip) per
// button, ButtonSetDone, EndButtonSet; states change only after the set is closed. Button states: 0 on, 1 off
// and shown disabled, 3 off and hidden; an off button reports no click.
class PictureButton : public Control {
public:
    enum class DisplaySetting { First, Second, Third };

    virtual void SetListener(PictureButtonEvents* listener) = 0;

    virtual void SetPictureFolder(std::string_view folder) = 0; // without trailing separator
    virtual void SetBackgroundPicture(std::string_view fileName) = 0;
    virtual void SetDisplayOption(bool on) = 0;
    virtual void SetToolTipFontSize(std::int16_t size) = 0;
    virtual void SetToolTipForeColor(Colour colour) = 0;
    virtual void SetToolTipBackColor(Colour colour) = 0;
    virtual Colour ToolTipBackColor() const = 0;
    virtual void SetToolTipSecondColor(Colour colour) = 0;
    virtual void SetToolTipTime(std::string_view delay) = 0; // as written in the configuration
    virtual void SetLabelFontSize(std::int16_t size) = 0;
    virtual void SetLabelFontBold(bool bold) = 0;
    // The fixed settings: accepted and stored, they change nothing the host relies on.
    virtual void SetDisplaySetting(DisplaySetting which, std::int32_t value) = 0;
    virtual void SetLabelColor(Colour colour) = 0;
    virtual void SetToolbarSetting(std::int16_t value) = 0;

    // Draws the part of a width x height window background under the control, so the control looks
    // transparent.
    virtual void SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                              std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) = 0;
    // Builds buttons from a description text: see the backend for its format.
    virtual void LoadDescription(std::string& description) = 0;

    virtual void BeginButtonSet(std::string_view setName) = 0;
    // definition: "109,<picture file>,<left>,<top>"
    virtual void AddButton(std::string_view name, std::string& definition) = 0;
    virtual void SetButtonToolTip(std::string_view name, std::string& toolTip) = 0;
    virtual void ButtonSetDone() = 0;
    virtual void EndButtonSet(std::string_view setName) = 0;
    virtual void SetButtonState(std::string_view name, std::int16_t state, bool redraw) = 0;

    // The buttons of the shown set, or of the description, in their order, and their tooltips.
    virtual std::vector<std::string> ButtonNames() const = 0;
    virtual std::string ButtonToolTip(std::string_view name) const = 0;
    // What a screen reader says for the button, which it reads as a push button: the name given here, else
    // its name with its words apart (common::AccessibleButtonName); the tooltip is its description.
    virtual void SetButtonAccessibleName(std::string_view name, std::string_view text) = 0;
    virtual std::string ButtonAccessibleName(std::string_view name) const = 0;
    // The button the keyboard stands on, drawn with a focus mark while the control has the focus; empty for
    // none. Names of no button are passed over.
    virtual void SetFocusedButton(std::string_view name) = 0;
    // The letter that, with Alt, presses the button; its tooltip shows it (common::ToolTipWithAccessKey).
    virtual void SetButtonAccessKey(std::string_view name, char letter) = 0;
    virtual std::string FocusedButton() const = 0;
};

} // namespace platform
