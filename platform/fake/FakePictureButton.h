#pragma once

#include "platform/PictureButton.h"
#include "platform/fake/FakeControl.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace platform::fake {

// A picture-button control that keeps every setting and its button sets. A set takes effect when EndButtonSet
// closes it; opening a set under a name already used starts that set afresh. The fake does not read
// description texts (their layout belongs to the real backend): it keeps the text, and a click on a name it
// does not know, such as a button from a description, is reported like a click on a button that is on. Names
// in SetButtonState that name no button are accepted and change nothing, as the catalogue sets states of
// buttons it did not create.
class FakePictureButton final : public FakeControl<PictureButton> {
public:
    // The tooltip colour of the desktop, in force until the host sets another.
    static constexpr Colour kDefaultToolTipBackColor = RGB(255, 255, 225);

    struct Button {
        std::string Name;
        std::string Definition;
        std::string ToolTip;
        std::int16_t State = 0; // 0 on, 1 off and shown disabled, 3 off and hidden
    };
    struct ButtonSet {
        std::string Name;
        std::vector<Button> Buttons;
        bool Done = false;  // ButtonSetDone was called
        bool Ended = false; // EndButtonSet closed it: its buttons are shown
    };
    struct Wallpaper {
        PicturePtr Picture;
        std::int16_t Width = 0;
        std::int16_t Height = 0;
        std::int16_t PartWidth = 0;
        std::int16_t PartHeight = 0;
        std::int16_t Mode = 0;
    };
    struct Settings {
        std::string PictureFolder;
        std::string BackgroundPicture;
        bool DisplayOption = false;
        std::int16_t ToolTipFontSize = 8;
        Colour ToolTipForeColor = 0;
        Colour ToolTipBackColor = kDefaultToolTipBackColor;
        Colour ToolTipSecondColor = kDefaultToolTipBackColor;
        std::string ToolTipTime;
        std::int16_t LabelFontSize = 8;
        bool LabelFontBold = false;
        std::array<std::int32_t, 3> DisplaySettings{}; // First, Second, Third
        Colour LabelColor = 0;
        std::int16_t ToolbarSetting = 0;
        std::string Description;
        std::optional<Wallpaper> WallpaperCall; // the last SetWallpaper
    };

    FakePictureButton(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name);

    void SetListener(PictureButtonEvents* listener) override;
    void SetPictureFolder(std::string_view folder) override;
    void SetBackgroundPicture(std::string_view fileName) override;
    void SetDisplayOption(bool on) override;
    void SetToolTipFontSize(std::int16_t size) override;
    void SetToolTipForeColor(Colour colour) override;
    void SetToolTipBackColor(Colour colour) override;
    Colour ToolTipBackColor() const override { return m_settings.ToolTipBackColor; }
    void SetToolTipSecondColor(Colour colour) override;
    void SetToolTipTime(std::string_view delay) override;
    void SetLabelFontSize(std::int16_t size) override;
    void SetLabelFontBold(bool bold) override;
    void SetDisplaySetting(DisplaySetting which, std::int32_t value) override;
    void SetLabelColor(Colour colour) override;
    void SetToolbarSetting(std::int16_t value) override;
    void SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                      std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) override;
    void LoadDescription(std::string& description) override;
    void BeginButtonSet(std::string_view setName) override;
    void AddButton(std::string_view name, std::string& definition) override;
    void SetButtonToolTip(std::string_view name, std::string& toolTip) override;
    void ButtonSetDone() override;
    void EndButtonSet(std::string_view setName) override;
    void SetButtonState(std::string_view name, std::int16_t state, bool redraw) override;
    // The buttons of the closed sets, then those of the description, read as the desktop backends read it.
    std::vector<std::string> ButtonNames() const override;
    std::string ButtonToolTip(std::string_view name) const override;
    void SetButtonAccessibleName(std::string_view name, std::string_view text) override;
    std::string ButtonAccessibleName(std::string_view name) const override;
    void SetFocusedButton(std::string_view name) override;
    std::string FocusedButton() const override { return m_focusedButton; }
    void SetButtonAccessKey(std::string_view name, char letter) override;
    // Test side: the tooltip as the learner sees it, with the access key's hint.
    std::string ShownToolTip(std::string_view name) const;

    // Test side: state.
    const Settings& GetSettings() const { return m_settings; }
    // In the order they were opened.
    const std::vector<ButtonSet>& ButtonSets() const { return m_sets; }
    // Null when no set has the name.
    const ButtonSet* FindButtonSet(std::string_view name) const;
    // The first button of that name in any set; null when there is none.
    const Button* FindButton(std::string_view name) const;

    // Test side: the pointer over a button. A click on a button that is off (state 1 or 3), or in a set not
    // yet closed, is logged as ignored and reported to nobody; the result tells whether the click was
    // reported.
    bool FireClick(std::string_view name);
    void FireEnter(std::string_view name);
    void FireLeave(std::string_view name);

private:
    void FailWhenMissing(std::string_view fileName) const;
    ButtonSet& OpenSet();
    Button* MutableButton(std::string_view name);

    PictureButtonEvents* m_listener = nullptr;
    Settings m_settings;
    std::vector<ButtonSet> m_sets;
    std::optional<size_t> m_openSet;
    std::map<std::string, std::string, std::less<>> m_accessibleNames;
    std::string m_focusedButton;
    std::map<std::string, char, std::less<>> m_accessKeys;
};

} // namespace platform::fake
