#pragma once

// Checklist:
// - SetPictureFolder; SetBackgroundPicture (a file in the folder, drawn at the control's corner)
// - SetWallpaper: the part of a width x height window picture under the control (mode 1; any other mode
//   cuts at the picture's corner); partWidth and partHeight give the size to cut, 0 or less the control's
//   own; they are read, never written
// - LoadDescription (format in ButtonDescription.h): the buttons become the set "Description", shown at once
// - BeginButtonSet, AddButton ("109,picture,left,top"), SetButtonToolTip, ButtonSetDone, EndButtonSet
// - SetButtonState: 0 on, 3 off and hidden, any other value off and shown disabled; unknown names pass
// - tooltip font size, colours and delay; DisplayOption, label font and the fixed settings are stored
// - events ButtonClick, ButtonEnter, ButtonLeave with the button's name and the name of its set

#include "platform/PictureButton.h"
#include "platform/common/ButtonDescription.h"
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/PictureButtonWidget.h"
#include "platform/qt/QtControl.h"

#include <array>
#include <filesystem>

namespace platform::qt {

class QtPictureButton : public QtControl<PictureButton> {
public:
    QtPictureButton(QWidget& surface, std::string name);
    ~QtPictureButton() override;

    void SetListener(PictureButtonEvents* listener) override;

    void SetPictureFolder(std::string_view folder) override;
    void SetBackgroundPicture(std::string_view fileName) override;
    void SetDisplayOption(bool on) override { m_displayOption = on; }
    void SetToolTipFontSize(std::int16_t size) override;
    void SetToolTipForeColor(Colour colour) override;
    void SetToolTipBackColor(Colour colour) override;
    Colour ToolTipBackColor() const override;
    void SetToolTipSecondColor(Colour colour) override;
    void SetToolTipTime(std::string_view delay) override;
    void SetLabelFontSize(std::int16_t size) override { m_labelFontSize = size; }
    void SetLabelFontBold(bool bold) override { m_labelFontBold = bold; }
    void SetDisplaySetting(DisplaySetting which, std::int32_t value) override;
    void SetLabelColor(Colour colour) override { m_labelColor = colour; }
    void SetToolbarSetting(std::int16_t value) override { m_toolbarSetting = value; }

    void SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                      std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) override;
    void LoadDescription(std::string& description) override;

    void BeginButtonSet(std::string_view setName) override;
    void AddButton(std::string_view name, std::string& definition) override;
    void SetButtonToolTip(std::string_view name, std::string& toolTip) override;
    void ButtonSetDone() override {}
    void EndButtonSet(std::string_view setName) override;
    void SetButtonState(std::string_view name, std::int16_t state, bool redraw) override;
    std::vector<std::string> ButtonNames() const override;
    std::string ButtonToolTip(std::string_view name) const override;
    void SetButtonAccessibleName(std::string_view name, std::string_view text) override;
    std::string ButtonAccessibleName(std::string_view name) const override;
    void SetFocusedButton(std::string_view name) override;
    std::string FocusedButton() const override;
    void SetButtonAccessKey(std::string_view name, char letter) override;

    static constexpr const char* kDescriptionSet = "Description";

    PictureButtonWidget* Buttons() const { return m_widget.get(); }
    // The stored settings, which change nothing on the screen.
    bool DisplayOption() const { return m_displayOption; }
    std::int16_t LabelFontSize() const { return m_labelFontSize; }
    bool LabelFontBold() const { return m_labelFontBold; }
    std::int32_t DisplaySettingValue(DisplaySetting which) const {
        return m_displaySettings[static_cast<size_t>(which)];
    }
    Colour LabelColor() const { return m_labelColor; }
    std::int16_t ToolbarSetting() const { return m_toolbarSetting; }

protected:
    QWidget* Widget() const override { return m_widget.get(); }

private:
    PictureButtonWidget& LiveWidget() const;
    std::filesystem::path PicturePath(std::string_view fileName) const;
    PictureButtonWidget::Button MakeButton(const common::ButtonSpec& spec) const;

    DeferredOwner<PictureButtonWidget> m_widget;
    std::string m_folder;
    bool m_displayOption = false;
    std::int16_t m_labelFontSize = 8;
    bool m_labelFontBold = false;
    std::array<std::int32_t, 3> m_displaySettings{};
    Colour m_labelColor = RGB(0, 0, 0);
    std::int16_t m_toolbarSetting = 0;
};

} // namespace platform::qt
