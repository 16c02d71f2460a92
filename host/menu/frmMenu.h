#pragma once

#include "core/Variant.h"
#include "host/course_tree/CourseTree.h"
#include "host/course_tree/CourseTreeEvents.h"
#include "host/menu/ConfigReader.h"
#include "host/menu/MenuKeyboard.h"
#include "host/menu/PictureButtonRelay.h"
#include "host/menu/TimerRelay.h"
#include "host/menu/frmMenuEvents.h"
#include "platform/Platform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

// The course's home screen: a 640 x 480 surface in the main window with caption labels, the unit and lesson
// trees, the exit button, the tab column and the resource toolbar. It lays itself out from "menu.cfg", owns
// the course tree, and names what the learner asked for to the main window through its events.
class frmMenu final : private CourseTreeEvents, private platform::SurfaceEvents {
public:
    frmMenu(platform::Platform& ui, platform::FrameWindow& frame, frmMenuEvents& listener);
    ~frmMenu();
    frmMenu(const frmMenu&) = delete;
    frmMenu& operator=(const frmMenu&) = delete;

    // Reads "menu.cfg" from ResourceDir and lays the menu out with the pictures of BmpPath (both end with a
    // separator), builds the course items from Config, merges the learner's progress and fills the trees.
    // A failed setting costs one message and keeps the created value; false only when the final stage failed.
    bool Init(std::string BmpPath, std::string ResourceDir, const core::Variant& Config);
    // False hides the menu; true shows it, refreshing it first after a lesson or a change of learner.
    void Showme(bool state);
    // The unit tree takes the keyboard, as it does whenever Showme shows the menu.
    void FocusUnits() { m_keyboard.FocusUnits(); }
    // The learner has changed: clears all progress and takes the new learner's.
    void ResetForNewUser();

    bool EnableLessonClick() const { return m_tree->EnableLessonClick(); }
    void SetEnableLessonClick(bool vData) { m_tree->SetEnableLessonClick(vData); }
    void SetUserName(std::string_view text) { m_lblUserName->SetCaption(text); }
    const std::shared_ptr<MenuList>& GetMenuList() const { return m_tree->GetMenuList(); }
    platform::Surface& Window() { return *m_window; }

    // What Init stored for the other parts of the menu.
    const CourseTree& Tree() const { return *m_tree; }
    const std::string& ManualPath() const { return m_ManualPath; }
    bool OpenHelpAtStartUp() const { return m_OpenHelpAtStartUp; }

private:
    void CreateControls();
    void Load();

    // One guarded configuration step: a failure shows "Main menu configuration error." and Init goes on.
    void ConfigStep(const std::function<void()>& step);
    const std::string& Text(const std::string& key) const;
    std::int16_t Integer(const std::string& key) const;
    bool Boolean(const std::string& key) const;
    platform::Colour Colour(const std::string& key) const;

    void ReadSettings(const std::string& BmpPath, TreeStyle& style);
    void ReadNodeStyle(const std::string& level, std::string& font, std::int16_t& fontSize, bool& bold,
                       platform::Colour& fore);
    void ReadPosition(platform::Control& control, const std::string& name);
    void ReadSize(platform::Control& control, const std::string& name);
    void ReadLabel(platform::Label& label, const std::string& name);
    void ReadLabelFont(platform::Label& label, const std::string& name, const std::string& fontKey);
    void ReadUserNameCharset();
    platform::PicturePtr LoadPicture(const std::string& file) const;
    // Throws core::Error 75 for a name that leads out of the picture folder.
    void RequireInPictureFolder(const std::string& file) const;
    void CallWallpaper(platform::PictureButton& control, std::int16_t& partWidth, std::int16_t& partHeight);
    void ReadWallpaperSize(const std::string& name, std::int16_t& partWidth, std::int16_t& partHeight);
    void SetUpExitButton();
    void SetUpTabs();
    void SetUpResourceToolbar(std::string& description);
    void AddTabButton(std::string_view name, const std::string& picture, std::string_view position);
    void LoadTreePicture(platform::TreeView& tree, const std::string& file);
    void ReadMessageLabel();
    void RunFinalStage(const core::Variant& Config);

    void Refresh();
    void ExitClick();
    void ExitTimerTick();
    void TabClick(const std::string& name);
    void ToolbarClick(const std::string& name);
    void ButtonEnter();
    void ButtonLeave();
    void ToolbarButtonLeave();

    void GetProgressFileName(std::string& filename) override;
    void LessonClick(const std::string& LessonID, const std::vector<std::string>& ToolId,
                     const std::vector<std::string>& ToolClass) override;
    void OnClick() override {}
    void OnMouseMove(int button, int shift, float x, float y) override;
    void OnKeyDown(int& keyCode, int shift) override;

    platform::Platform& m_ui;
    frmMenuEvents& m_listener;
    ConfigReader m_reader;

    PictureButtonRelay m_exitEvents;
    PictureButtonRelay m_tabEvents;
    PictureButtonRelay m_toolbarEvents;
    TimerRelay m_exitTimerEvents;
    TimerRelay m_cursorCheckEvents;

    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::PictureButton> m_roseExit;
    std::unique_ptr<platform::PictureButton> m_roseResourceTB;
    std::unique_ptr<platform::PictureButton> m_roseTabs;
    std::unique_ptr<platform::TreeView> m_SSUnitTree;
    std::unique_ptr<platform::TreeView> m_SSLessonTree;
    std::unique_ptr<platform::Label> m_lblMainMenu;
    std::unique_ptr<platform::Label> m_lblLC;
    std::unique_ptr<platform::Label> m_lblCurrentUser;
    std::unique_ptr<platform::Label> m_lblUserName;
    std::unique_ptr<platform::Label> m_lblMessage;
    std::unique_ptr<platform::SpeechRecognizer> m_srHidden;
    std::unique_ptr<platform::Timer> m_tmrExit;
    std::unique_ptr<platform::Timer> m_tmrCursorCheck;
    std::unique_ptr<CourseTree> m_tree;
    MenuKeyboard m_keyboard;

    // Held only while Init runs.
    const ConfigTable* m_config = nullptr;

    core::Variant m_Help = core::Variant::Text("");
    core::Variant m_CultureTip = core::Variant::Text("");
    core::Variant m_LearningStrategy = core::Variant::Text("");
    std::string m_toolbar;
    // The configuration file being read, which the configuration errors name.
    std::string m_configFile;
    std::string m_UnitFont;
    std::string m_LessonFont;
    std::string m_ToolFont;
    std::string m_BackGround;
    std::string m_Tutorial;
    std::string m_ProgressReport;
    std::string m_UserID;
    std::string m_OVSProds;
    std::string m_ExitMenu;
    std::string m_UnitBmp;
    std::string m_LessonBmp;
    std::string m_UserManual;
    std::string m_CursorFileName;
    std::string m_ManualPath;
    std::string m_pictureFolder;
    // The background, decoded once for the window and every control's wallpaper cut from it.
    platform::PicturePtr m_backGroundPicture;
    std::int16_t m_exitWallpaperWidth = 0;
    std::int16_t m_exitWallpaperHeight = 0;
    std::int16_t m_tabsWallpaperWidth = 0;
    std::int16_t m_tabsWallpaperHeight = 0;
    std::int16_t m_toolbarWallpaperWidth = 0;
    std::int16_t m_toolbarWallpaperHeight = 0;
    bool m_OpenHelpAtStartUp = false;
    std::string m_ProgressFile;
};

} // namespace host
