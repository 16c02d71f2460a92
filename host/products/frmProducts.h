#pragma once

#include "core/Error.h"
#include "host/menu/ConfigReader.h"
#include "host/products/frmProductsEvents.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The catalogue of further language products: full-window page pictures with previous, next and return
// buttons, drawn by one picture-button control covering the window and configured by two "Product.cfg" files.
class frmProducts final : private platform::PictureButtonEvents {
public:
    frmProducts(platform::Platform& ui, platform::FrameWindow& frame, frmProductsEvents& listener);
    ~frmProducts();

    // cfgPath holds the first "Product.cfg", GraphicPath the "Product" folders; both end with a separator.
    // Shows page 1, or raises MainMenuClicked when there is nothing to show or the catalogue could not be
    // left: page 1 or the return button cannot be loaded (after its message).
    void Start(const std::string& cfgPath, const std::string& GraphicPath);
    // False, after its message, when the page's picture cannot be loaded: the page on show stays, with its
    // counter, and the return button is on from then on, so that the learner can always leave.
    bool ShowPage(std::int16_t n);

    std::int16_t CurrentPage() const { return m_currentPage; }
    std::int16_t PageCount() const { return m_pageCount; }
    platform::Surface& Window() { return *m_window; }

private:
    struct ButtonSpec;

    bool ShowCatalogue(const std::string& cfgPath, const std::string& GraphicPath);
    std::string ProductFolder(const std::string& GraphicPath, std::int16_t product) const;
    void ApplySize(const ConfigTable& config, const std::string& folder);
    void LoadButtonPointer(const ConfigTable& config, const std::string& folder);
    void ApplyToolTips(const ConfigTable& config, const std::string& folder);
    void BuildButtons(const ConfigTable& config, const std::string& folder);
    // False, after its message, when the button's picture cannot be loaded; the button then does not exist.
    bool AddButton(const ConfigTable& config, const std::string& folder, const ButtonSpec& spec);
    void ShowLoadFailure(std::string_view picture, const core::Error& error);
    void SetButtonStates();
    void ShowButtonPointer();
    void ReturnToMainMenu();

    // A setting's converted value; none when the key is absent or empty, or, after one message, when the
    // value is not of the key's kind.
    template <class Convert>
    auto Setting(const ConfigTable& config, const std::string& folder, const std::string& key,
                 Convert convert) -> std::optional<decltype(convert(std::string()))>;

    void OnButtonClick(const std::string& name, const std::string& second) override;
    void OnButtonEnter(const std::string& name, const std::string& second) override;
    void OnButtonLeave(const std::string& name, const std::string& second) override;

    platform::Platform& m_ui;
    frmProductsEvents& m_listener;
    ConfigReader m_reader;
    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::PictureButton> m_rosBackground;
    platform::PicturePtr m_buttonPointer;
    int m_pixelWidth = 640;
    int m_pixelHeight = 480;
    std::string m_rootFileName;
    std::int16_t m_pageCount = 1;
    std::int16_t m_currentPage = 1;
    bool m_prevOffHidden = true;
    bool m_nextOffHidden = true;
    bool m_returnOffHidden = true;
    bool m_returnOnlyOnLastPage = true;
    bool m_returnButtonFailed = false;
    std::string m_pictureFolder;
};

} // namespace host
