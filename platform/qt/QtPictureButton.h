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
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/PictureButtonWidget.h"
#include "platform/qt/QtControl.h"

namespace platform::qt {

class QtPictureButton : public QtControl<PictureButton> {
public:
    QtPictureButton(QWidget& surface, std::string name);
    ~QtPictureButton() override;

    void SetListener(PictureButtonEvents* listener) override;

    void SetPictureFolder(std::string_view folder) override;
    void SetBackgroundPicture(std::string_view fileName) override;
    void SetDisplayOption(bool on) override { m_stored.displayOption = on; }
    void SetToolTipFontSize(std::int16_t size) override;
    void SetToolTipForeColor(Colour colour) override;
    void SetToolTipBackColor(Colour colour) override;
    Colour ToolTipBackColor() const override;
    void SetToolTipSecondColor(Colour colour) override;
    void SetToolTipTime(std::string_view delay) override;
    void SetLabelFontSize(std::int16_t size) override { m_stored.labelFontSize = size; }
    void SetLabelFontBold(bool bold) override { m_stored.labelFontBold = bold; }
    void SetDisplaySetting(DisplaySetting which, std::int32_t value) override;
    void SetLabelColor(Colour colour) override { m_stored.labelColor = colour; }
    void SetToolbarSetting(std::int16_t value) override { m_stored.toolbarSetting = value; }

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

    static constexpr const char* kDescriptionSet = common::PictureButtonSet::kDescriptionSet;

    PictureButtonWidget* Buttons() const { return m_widget.get(); }

protected:
    QWidget* Widget() const override { return m_widget.get(); }

private:
    PictureButtonWidget& LiveWidget() const;
    common::PictureButtonSet& Set() const { return LiveWidget().Set(); }

    DeferredOwner<PictureButtonWidget> m_widget;
    common::StoredButtonSettings m_stored;
};

} // namespace platform::qt
