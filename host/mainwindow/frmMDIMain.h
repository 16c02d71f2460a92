#pragma once

#include "core/Variant.h"
#include "host/mainwindow/frmMDIMainEvents.h"
#include "platform/Platform.h"

#include <memory>
#include <string>

namespace host {

class frmMenu;
class frmProducts;
class MenuList;

// The program's only top-level window. It owns the main menu and, while shown, the product catalogue, decides
// where child windows sit, and turns the menu's events into its own for the course manager.
class frmMDIMain : private platform::FrameWindowEvents {
public:
    frmMDIMain(platform::Platform& ui, frmMDIMainEvents& listener);
    ~frmMDIMain() override;

    // Caption, black background and the place it has before the course manager sizes it.
    void Load();
    void Show();
    // Asks the window to close, as the desktop's close button does; refused while the busy flag is set.
    bool Unload();

    // The main menu's course item list.
    MenuList& GetMenuList();
    void ResetMenu();
    void ShowMainMenu();
    void HideMainMenu();
    bool SetUpMenu(const core::Variant& cMenu, const core::Variant& cTutorial);
    float ChildLeft() const { return m_ChildLeft; }
    float ChildTop() const { return m_ChildTop; }
    void EnableMenu();
    void DisableMenu();

    platform::FrameWindow& Frame() { return *m_frame; }
    const platform::FrameWindow& Frame() const { return *m_frame; }

    bool g_bUnloaded = false;
    bool g_bOpeningIsPlaying = false;

private:
    void OnResize() override;
    bool OnCloseRequest() override;

    platform::Platform& m_ui;
    frmMDIMainEvents& m_listener;
    std::unique_ptr<platform::FrameWindow> m_frame;
    std::unique_ptr<frmMenu> m_frmMenu;
    std::unique_ptr<frmProducts> m_Products;
    std::string m_MenuPath;
    std::string m_MenuPCX;
    std::string m_MenuRES;
    float m_ChildLeft = 0;
    float m_ChildTop = 0;
    bool m_bResizedOnce = false;
};

} // namespace host
