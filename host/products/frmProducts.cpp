/*
 * Shows a paged product catalogue from two Product.cfg files: the first gives a product number,
 * the second, in the chosen product folder, the size, tooltips, buttons and page count. Start runs
 * the whole set-up and goes back to the main menu when a required part is missing. The order of
 * the set-up counts: picture folder, then buttons, then page 1, because ShowPage ends by setting
 * the states of buttons already built. After that the control's click, enter and leave events
 * drive the form, sharing m_currentPage and the off flags with the set-up.
 */
#include "host/products/frmProducts.h"

#include "core/Guard.h"
#include "host/menu/ConfigValue.h"
#include "host/startup/modMain.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <string_view>

namespace host {

namespace {

constexpr std::string_view kButtonSet = "MyRosForm";
// These names register the buttons with the control and are compared again in OnButtonClick, so
// both sides must use the same constants.
constexpr std::string_view kPrevButton = "PrevButton";
constexpr std::string_view kNextButton = "NextButton";
constexpr std::string_view kReturnButton = "ReturnButton";
constexpr std::int16_t kStateOn = 0;
constexpr std::int16_t kStateOffShown = 1;
constexpr std::int16_t kStateOffHidden = 3;

std::int16_t OffState(bool offHidden) {
    return offHidden ? kStateOffHidden : kStateOffShown;
}

std::string WithoutTrailingSeparator(std::string folder) {
    if (!folder.empty() && folder.back() == platform::system::kPathSeparator)
        folder.pop_back();
    return folder;
}

} // namespace

// One row of the table in BuildButtons. The pointer to member lets the one AddButton store each
// button's own off flag.
struct frmProducts::ButtonSpec {
    std::string_view prefix;
    std::string_view name;
    bool frmProducts::*offHidden;
};

frmProducts::frmProducts(platform::Platform& ui, platform::FrameWindow& frame, frmProductsEvents& listener)
    : m_ui(ui), m_listener(listener), m_reader(ui), m_window(ui.CreateSurface(frame, "frmProducts")),
      m_rosBackground(ui.CreatePictureButton(*m_window, "rosBackground")) {
    m_window->SetPixelSize(m_pixelWidth, m_pixelHeight);
    m_rosBackground->SetLeft(0);
    m_rosBackground->SetTop(0);
    m_rosBackground->SetWidth(m_pixelWidth);
    m_rosBackground->SetHeight(m_pixelHeight);
    m_rosBackground->SetListener(this);
}

frmProducts::~frmProducts() {
    // Detached before the members are destroyed, so that the control cannot call back into a form
    // that is half gone.
    m_rosBackground->SetListener(nullptr);
}

void frmProducts::Start(const std::string& cfgPath, const std::string& GraphicPath) {
    if (!ShowCatalogue(cfgPath, GraphicPath))
        ReturnToMainMenu();
}

bool frmProducts::ShowCatalogue(const std::string& cfgPath, const std::string& GraphicPath) {
    const ConfigTable index = m_reader.ReadProductConfig(cfgPath);
    const std::optional<std::int16_t> product = Setting(index, cfgPath, "directory", ConfigInteger);
    if (!product)
        return false;

    const std::string folder = ProductFolder(GraphicPath, *product);
    const ConfigTable config = m_reader.ReadProductConfig(folder);
    if (config.Empty())
        return false;

    m_pictureFolder = folder;
    // Must come before BuildButtons and ShowPage, which pass the control file names without a
    // folder. m_pictureFolder keeps the separator, because ShowLoadFailure puts the file name
    // straight after it.
    m_rosBackground->SetPictureFolder(WithoutTrailingSeparator(folder));
    m_rosBackground->SetDisplayOption(true);
    ApplySize(config, folder);
    LoadButtonPointer(config, folder);
    ApplyToolTips(config, folder);

    m_rootFileName = config.ItemOrEmpty("rootfilename");
    if (m_rootFileName.empty()) {
        // Without pages the catalogue cannot be shown, and the main menu is hidden already: go back to it.
        m_ui.MessageBox(kProgramTitle, "No rootfilename key in Product.cfg", platform::MessageButtons::OK,
                        platform::MessageIcon::None);
        return false;
    }
    // No page rule gives a last page below 1, so such a count shows the one-page catalogue.
    m_pageCount = std::max<std::int16_t>(1, Setting(config, folder, "numpages", ConfigInteger).value_or(1));
    // Set before ShowPage, which changes the counter only on success but reads it through
    // SetButtonStates in either case.
    m_currentPage = 1;

    BuildButtons(config, folder);
    // The main menu is hidden already: a catalogue without its first page or its way back is not shown.
    if (!ShowPage(1) || m_returnButtonFailed)
        return false;
    m_window->Show();
    return true;
}

std::string frmProducts::ProductFolder(const std::string& GraphicPath, std::int16_t product) const {
    // With "/" as separator, GraphicPath "G/" and product 3 this gives "G/Product/3/" if that
    // folder exists, otherwise "G/Product/0/". Folder 0 is not tested here: ShowCatalogue gives up
    // when the configuration read from it is empty.
    const std::string products = GraphicPath + "Product" + platform::system::kPathSeparator;
    const std::string numbered = products + std::to_string(product);
    if (platform::system::PathExists(platform::system::PathFromUtf8(numbered)))
        return numbered + platform::system::kPathSeparator;
    return products + "0" + platform::system::kPathSeparator;
}

void frmProducts::ApplySize(const ConfigTable& config, const std::string& folder) {
    // Each dimension stands alone: on a first start, width 800 and no height give 800 by 480, as
    // m_pixelHeight still holds its initial value.
    if (const auto width = Setting(config, folder, "width", ConfigInteger)) {
        m_pixelWidth = *width;
        m_window->SetPixelSize(m_pixelWidth, m_pixelHeight);
        m_rosBackground->SetLeft(0);
        m_rosBackground->SetWidth(*width);
    }
    if (const auto height = Setting(config, folder, "height", ConfigInteger)) {
        m_pixelHeight = *height;
        m_window->SetPixelSize(m_pixelWidth, m_pixelHeight);
        m_rosBackground->SetTop(0);
        m_rosBackground->SetHeight(*height);
    }
}

void frmProducts::LoadButtonPointer(const ConfigTable& config, const std::string& folder) {
    const std::string file = config.ItemOrEmpty("buttoncursor");
    if (file.empty())
        return;
    // A pointer file that cannot be loaded must not end the program: one message, and buttons show the
    // default.
    core::Guard([&] { m_buttonPointer = m_ui.LoadPicture(platform::system::PathFromUtf8(folder + file)); },
                [&](const core::Error& error) {
                    m_ui.MessageBox(kProgramTitle, error.Description(), platform::MessageButtons::OK,
                                    platform::MessageIcon::None);
                });
}

void frmProducts::ApplyToolTips(const ConfigTable& config, const std::string& folder) {
    if (const auto size = Setting(config, folder, "tooltip.fontsize", ConfigInteger))
        m_rosBackground->SetToolTipFontSize(*size);
    if (const auto fore = Setting(config, folder, "tooltip.forecolor", ParseRGB))
        m_rosBackground->SetToolTipForeColor(*fore);
    if (const auto back = Setting(config, folder, "tooltip.backcolor", ParseRGB)) {
        m_rosBackground->SetToolTipBackColor(*back);
        m_rosBackground->SetToolTipSecondColor(m_rosBackground->ToolTipBackColor());
    }
    if (const auto delay = Setting(config, folder, "tooltip.tooltiptime", ConfigInteger))
        m_rosBackground->SetToolTipTime(std::to_string(*delay));
}

void frmProducts::BuildButtons(const ConfigTable& config, const std::string& folder) {
    static const ButtonSpec kButtons[] = {
        {"prev", kPrevButton, &frmProducts::m_prevOffHidden},
        {"next", kNextButton, &frmProducts::m_nextOffHidden},
        {"return", kReturnButton, &frmProducts::m_returnOffHidden},
    };
    m_rosBackground->BeginButtonSet(kButtonSet);
    // Collected over the loop and applied after it: AddButton writes m_returnOnlyOnLastPage when
    // it reaches the return button, and would undo a false set earlier for a failed previous or
    // next button.
    bool allAdded = true;
    for (const ButtonSpec& spec : kButtons) {
        // Called on its own line, not behind the &&, so that one failed button does not keep the
        // later ones from being added.
        const bool added = AddButton(config, folder, spec);
        allAdded = allAdded && added;
        if (!added && spec.name == kReturnButton)
            m_returnButtonFailed = true;
    }
    // Without its previous or next button the learner may never reach the last page.
    if (!allAdded)
        m_returnOnlyOnLastPage = false;
    m_rosBackground->ButtonSetDone();
    m_rosBackground->EndButtonSet(kButtonSet);
}

bool frmProducts::AddButton(const ConfigTable& config, const std::string& folder, const ButtonSpec& spec) {
    const std::string prefix(spec.prefix);
    const std::int16_t left = Setting(config, folder, prefix + ".left", ConfigInteger).value_or(0);
    const std::int16_t top = Setting(config, folder, prefix + ".top", ConfigInteger).value_or(0);
    // Stored before the picture test, so that SetButtonStates finds the configured flag even for a
    // button without a picture.
    this->*spec.offHidden = Setting(config, folder, prefix + ".isoffinvisible", ConfigBoolean).value_or(true);
    if (spec.name == kReturnButton)
        m_returnOnlyOnLastPage =
            Setting(config, folder, "return.onlyavailablelastpage", ConfigBoolean).value_or(true);

    const std::string picture = config.ItemOrEmpty(prefix + ".picture");
    if (picture.empty())
        return true;
    // For prefix "prev", picture "back.bmp", left 12 and no top this is "109,back.bmp,12,0".
    std::string definition = "109," + picture + "," + std::to_string(left) + "," + std::to_string(top);
    if (!core::Guard([&] { m_rosBackground->AddButton(spec.name, definition); },
                     [&](const core::Error& error) { ShowLoadFailure(picture, error); }))
        return false;

    const std::string toolTip = config.ItemOrEmpty(prefix + ".tooltip");
    if (toolTip.empty())
        return true;
    std::string text = UnquotedConfigText(toolTip);
    m_rosBackground->SetButtonToolTip(spec.name, text);
    return true;
}

// n must lie between 1 and m_pageCount, as SetButtonStates knows the ends only by equality. For
// root name "cat" and page 2 the file is "cat.2.bmp".
bool frmProducts::ShowPage(std::int16_t n) {
    const std::string picture = m_rootFileName + "." + std::to_string(n) + ".bmp";
    const bool shown = core::Guard([&] { m_rosBackground->SetBackgroundPicture(picture); },
                                   [&](const core::Error& error) { ShowLoadFailure(picture, error); });
    // The flag is cleared before SetButtonStates runs, so that the return button comes on in the
    // same call that failed.
    if (shown)
        m_currentPage = n;
    else
        m_returnOnlyOnLastPage = false;
    SetButtonStates();
    return shown;
}

void frmProducts::ShowLoadFailure(std::string_view picture, const core::Error& error) {
    m_ui.MessageBox(kProgramTitle,
                    "The catalogue's picture " + m_pictureFolder + std::string(picture) +
                        " cannot be shown: " + error.Description(),
                    platform::MessageButtons::OK, platform::MessageIcon::None);
}

// With three pages and the default flags, previous, next and return get 3, 0, 3 on page 1, then 0,
// 0, 3 on page 2 and 0, 3, 0 on page 3.
void frmProducts::SetButtonStates() {
    const std::int16_t returnState = m_returnOnlyOnLastPage ? OffState(m_returnOffHidden) : kStateOn;
    std::int16_t prev = kStateOn;
    std::int16_t next = kStateOn;
    std::int16_t back = returnState;
    // Tested first because page 1 is then also the last: the branch for page 1 alone would leave
    // next on and could leave return off.
    if (m_pageCount == 1) {
        prev = OffState(m_prevOffHidden);
        next = OffState(m_nextOffHidden);
        back = kStateOn;
    } else if (m_currentPage == 1) {
        prev = OffState(m_prevOffHidden);
    } else if (m_currentPage == m_pageCount) {
        next = OffState(m_nextOffHidden);
        back = kStateOn;
    }
    m_rosBackground->SetButtonState(kPrevButton, prev, true);
    m_rosBackground->SetButtonState(kNextButton, next, true);
    m_rosBackground->SetButtonState(kReturnButton, back, true);
}

void frmProducts::ReturnToMainMenu() {
    m_ui.SetPointer(platform::PointerKind::Default);
    m_listener.MainMenuClicked();
}

// Without a configured picture the custom pointer carries none: the platform is to show its pointing hand
// then.
void frmProducts::ShowButtonPointer() {
    m_ui.SetPointerPicture(m_buttonPointer);
    m_ui.SetPointer(platform::PointerKind::Custom);
}

// One helper serves numbers, truth values and colours, because the result type is taken from what
// convert returns. The definition can stay in this file, as the method is private and its callers
// are all here.
template <class Convert>
auto frmProducts::Setting(const ConfigTable& config, const std::string& folder, const std::string& key,
                          Convert convert) -> std::optional<decltype(convert(std::string()))> {
    const std::string value = config.ItemOrEmpty(key);
    std::optional<decltype(convert(std::string()))> result;
    if (value.empty())
        return result;
    // When convert throws, the assignment is not reached and result stays empty, so the caller
    // falls back to its own default.
    core::Guard([&] { result = convert(value); },
                [&](const core::Error&) {
                    m_ui.MessageBox(kProgramTitle,
                                    "The value \"" + value + "\" of " + key + " in " + folder +
                                        "Product.cfg is not valid; the default is used.",
                                    platform::MessageButtons::OK, platform::MessageIcon::None);
                });
    return result;
}

void frmProducts::OnButtonClick(const std::string& name, const std::string&) {
    // Reset before the action, since the click can change the button's state or leave the
    // catalogue, and the pointer must not depend on a later leave event.
    m_ui.SetPointer(platform::PointerKind::Default);
    // The counter moves only in ShowPage, on success, so a click after a failed page asks for the
    // same page again.
    if (name == kPrevButton)
        ShowPage(static_cast<std::int16_t>(m_currentPage - 1));
    else if (name == kNextButton)
        ShowPage(static_cast<std::int16_t>(m_currentPage + 1));
    else if (name == kReturnButton)
        m_listener.MainMenuClicked();
}

void frmProducts::OnButtonEnter(const std::string&, const std::string&) {
    ShowButtonPointer();
}

void frmProducts::OnButtonLeave(const std::string&, const std::string&) {
    m_ui.SetPointer(platform::PointerKind::Default);
}

} // namespace host
