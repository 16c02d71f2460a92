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
#include "platform/common/PictureFolder.h"
#include "platform/qt/PictureLoader.h"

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
    m_folder = std::string(folder);
}

std::filesystem::path QtPictureButton::PicturePath(std::string_view fileName) const {
    return common::PictureInFolder(m_folder, fileName);
}

void QtPictureButton::SetBackgroundPicture(std::string_view fileName) {
    PictureButtonWidget& widget = LiveWidget();
    widget.SetBackground(fileName.empty() ? nullptr : PictureLoader::Load(PicturePath(fileName)));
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
    LiveWidget().ToolTip().SetDelay(delay);
}

void QtPictureButton::SetDisplaySetting(DisplaySetting which, std::int32_t value) {
    m_displaySettings[static_cast<size_t>(which)] = value;
}

void QtPictureButton::SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                                   std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) {
    constexpr std::int16_t kUnderControl = 1;
    LiveWidget().SetWallpaper(std::dynamic_pointer_cast<const QtPicture>(picture), QSize(width, height),
                              QSize(partWidth, partHeight), mode == kUnderControl);
}

PictureButtonWidget::Button QtPictureButton::MakeButton(const common::ButtonSpec& spec) const {
    PictureButtonWidget::Button button;
    button.name = spec.name;
    button.picture = PictureLoader::Load(PicturePath(spec.picture));
    button.place = QPoint(spec.left, spec.top);
    button.twoLooks = spec.twoLooks;
    button.toolTip = spec.toolTip;
    return button;
}

// Every line and every picture is checked before the shown buttons change.
void QtPictureButton::LoadDescription(std::string& description) {
    PictureButtonWidget& widget = LiveWidget();
    std::vector<PictureButtonWidget::Button> buttons;
    for (const common::ButtonSpec& spec : common::ButtonDescription::ParseText(description))
        buttons.push_back(MakeButton(spec));
    widget.ShowSet(kDescriptionSet, std::move(buttons));
}

void QtPictureButton::BeginButtonSet(std::string_view setName) {
    LiveWidget().BeginSet(std::string(setName));
}

void QtPictureButton::AddButton(std::string_view name, std::string& definition) {
    PictureButtonWidget& widget = LiveWidget();
    widget.Add(MakeButton(common::ButtonDescription::ParseDefinition(name, definition)));
}

void QtPictureButton::SetButtonToolTip(std::string_view name, std::string& toolTip) {
    LiveWidget().SetToolTip(name, toolTip);
}

void QtPictureButton::EndButtonSet(std::string_view setName) {
    LiveWidget().EndSet(std::string(setName));
}

// Every state change repaints at once, so the redraw flag changes nothing here.
void QtPictureButton::SetButtonState(std::string_view name, std::int16_t state, bool) {
    LiveWidget().SetState(name, state);
}

std::vector<std::string> QtPictureButton::ButtonNames() const {
    std::vector<std::string> names;
    if (m_widget) {
        for (const PictureButtonWidget::Button& button : m_widget->ShownButtons())
            names.push_back(button.name);
    }
    return names;
}

std::string QtPictureButton::ButtonToolTip(std::string_view name) const {
    const PictureButtonWidget::Button* button = m_widget ? m_widget->ShownButton(name) : nullptr;
    return button ? button->toolTip : std::string();
}

void QtPictureButton::SetButtonAccessibleName(std::string_view name, std::string_view text) {
    LiveWidget().SetAccessibleButtonName(name, text);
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
    LiveWidget().SetAccessKey(name, letter);
}

} // namespace platform::qt
