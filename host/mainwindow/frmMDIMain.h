#pragma once

#include "core/Variant.h"
#include "host/mainwindow/frmMDIMainEvents.h"
#include "host/menu/frmMenuEvents.h"
#include "host/products/frmProductsEvents.h"
#include "platform/Platform.h"

#include <memory>
#include <string>

namespace host {

class frmMenu;
class frmProducts;
class MenuList;

// The program's only top-level window. It owns the main menu and, while shown, the product catalogue, decides
// where child windows sit, and turns the menu's events into its own for the course manager. Places and sizes
// are twips.
class frmMDIMain final : private platform::FrameWindowEvents,
                         private frmMenuEvents,
                         private frmProductsEvents {
public:
    frmMDIMain(platform::Platform& ui, frmMDIMainEvents& listener);
    ~frmMDIMain();
    frmMDIMain(const frmMDIMain&) = delete;
    frmMDIMain& operator=(const frmMDIMain&) = delete;

    // Caption, black background and the place it has before the course manager sizes it.
    void Load();
    void Show();
    // Asks the window to close, as the desktop's close button does; refused while the busy flag is set.
    // True when the window closed.
    bool Unload();

    // The main menu's course item list.
    std::shared_ptr<MenuList> GetMenuList() const;
    void ResetMenu();
    void ShowMainMenu();
    void HideMainMenu();
    // Sets up and shows the main menu; false when the menu cannot be shown. cTutorial is not used.
    bool SetUpMenu(const core::Variant& cMenu, const core::Variant& cTutorial);
    float ChildLeft() const { return m_ChildLeft; }
    float ChildTop() const { return m_ChildTop; }
    void EnableMenu();
    void DisableMenu();

    platform::FrameWindow& Frame() { return *m_frame; }
    const platform::FrameWindow& Frame() const { return *m_frame; }
    frmMenu& Menu() { return *m_frmMenu; }
    // The catalogue while it is shown, else null.
    frmProducts* Catalogue() const { return m_Products.get(); }

    bool g_bUnloaded = false;
    bool g_bOpeningIsPlaying = false;

private:
    void PlaceMenu();
    void ResizeNormal();
    void ResizeMaximised();
    void PlaceChildren(float left, float top);
    void RaiseResize();
    void PutStudentName();

    // The frame window.
    void OnResize() override;
    bool OnCloseRequest() override;

    // The main menu.
    void ExitMenu() override;
    void Products() override;
    void UserID() override;
    void GetProgressFileName(std::string& filename) override;
    void Progress(float PercentDone) override;
    void UpdateResource(const std::string& resalias, core::Variant& msg) override;
    void LessonClick(const std::string& LessonID, const core::Variant& ToolId,
                     const core::Variant& ToolClass) override;
    void ResourceEvent(const std::string& ResourceName, const core::Variant& msg) override;

    // The product catalogue.
    void MainMenuClicked() override;

    platform::Platform& m_ui;
    frmMDIMainEvents& m_listener;
    std::unique_ptr<platform::FrameWindow> m_frame;
    std::unique_ptr<frmMenu> m_frmMenu;
    std::unique_ptr<frmProducts> m_Products;
    // A catalogue that has asked for the menu is dropped only once its own call has returned.
    std::unique_ptr<frmProducts> m_closedProducts;
    std::string m_MenuPath;
    std::string m_MenuPCX;
    std::string m_MenuRES;
    float m_ChildLeft = 0;
    float m_ChildTop = 0;
    bool m_bResizedOnce = false;
};

} // namespace host
