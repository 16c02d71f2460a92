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
// - ButtonNames, ButtonToolTip, accessible names and the focused button of the shown set

#include "platform/qt/QtPictureButton.h"

#include "core/Error.h"

namespace platform::qt {

QtPictureButton::QtPictureButton(QWidget& surface, std::string name)
    : QtControl(std::move(name)), m_widget(DeferredOwner<PictureButtonWidget>::Make(&surface)) {
    m_widget->setObjectName(QString::fromStdString(Name()));
    m_widget->show();
}

QtPictureButton::~QtPictureButton() {
    if (m_widget)
        m_widget->SetListener(nullptr);
}

PictureButtonWidget& QtPictureButton::LiveWidget() const {
    if (!m_widget)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    return *m_widget;
}

void QtPictureButton::SetListener(PictureButtonEvents* listener) {
    if (m_widget)
        m_widget->SetListener(listener);
}

void QtPictureButton::SetPictureFolder(std::string_view folder) {
    if (m_widget)
        m_widget->Set().SetPictureFolder(folder);
}

void QtPictureButton::SetBackgroundPicture(std::string_view fileName) {
    PictureButtonWidget& widget = LiveWidget();
    widget.SetBackground(std::static_pointer_cast<const QtPicture>(widget.Set().LoadPicture(fileName)));
}

void QtPictureButton::SetToolTipFontSize(std::int16_t size) {
    LiveWidget().ToolTip().SetFontSize(size);
}
void QtPictureButton::SetToolTipForeColor(Colour colour) {
    LiveWidget().ToolTip().SetForeColor(colour);
}
void QtPictureButton::SetToolTipBackColor(Colour colour) {
    LiveWidget().ToolTip().SetBackColor(colour);
}
Colour QtPictureButton::ToolTipBackColor() const {
    return LiveWidget().ToolTip().BackColor();
}
void QtPictureButton::SetToolTipSecondColor(Colour colour) {
    LiveWidget().ToolTip().SetSecondColor(colour);
}
void QtPictureButton::SetToolTipTime(std::string_view delay) {
    qt::ButtonToolTip& toolTip = LiveWidget().ToolTip();
    if (const std::optional<int> milliseconds = common::PictureButtonSet::ToolTipDelay(delay))
        toolTip.SetDelay(*milliseconds);
}

void QtPictureButton::SetDisplaySetting(DisplaySetting which, std::int32_t value) {
    m_stored.displaySettings[static_cast<size_t>(which)] = value;
}

void QtPictureButton::SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                                   std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) {
    constexpr std::int16_t kUnderControl = 1;
    PictureButtonWidget& widget = LiveWidget();
    widget.Set().SetWallpaperCut(partWidth, partHeight, mode == kUnderControl);
    widget.SetWallpaper(std::dynamic_pointer_cast<const QtPicture>(picture), QSize(width, height));
}

void QtPictureButton::LoadDescription(std::string& description) {
    Set().LoadDescription(description);
}

void QtPictureButton::BeginButtonSet(std::string_view setName) {
    Set().BeginSet(std::string(setName));
}

void QtPictureButton::AddButton(std::string_view name, std::string& definition) {
    Set().Add(name, definition);
}

void QtPictureButton::SetButtonToolTip(std::string_view name, std::string& toolTip) {
    Set().SetToolTip(name, toolTip);
}

void QtPictureButton::EndButtonSet(std::string_view setName) {
    Set().EndSet(std::string(setName));
}

// Every state change repaints at once, so the redraw flag changes nothing here.
void QtPictureButton::SetButtonState(std::string_view name, std::int16_t state, bool) {
    Set().SetState(name, state);
}

std::vector<std::string> QtPictureButton::ButtonNames() const {
    return m_widget ? m_widget->Set().ButtonNames() : std::vector<std::string>();
}

std::string QtPictureButton::ButtonToolTip(std::string_view name) const {
    return m_widget ? m_widget->Set().ButtonToolTip(name) : std::string();
}

void QtPictureButton::SetButtonAccessibleName(std::string_view name, std::string_view text) {
    Set().SetAccessibleName(name, text);
}

std::string QtPictureButton::ButtonAccessibleName(std::string_view name) const {
    return LiveWidget().AccessibleButtonName(name);
}

void QtPictureButton::SetFocusedButton(std::string_view name) {
    LiveWidget().SetFocusedButton(name);
}

std::string QtPictureButton::FocusedButton() const {
    return m_widget ? m_widget->FocusedButton() : std::string();
}

void QtPictureButton::SetButtonAccessKey(std::string_view name, char letter) {
    Set().SetAccessKey(name, letter);
}

} // namespace platform::qt
