#pragma once

#include "core/Error.h"
#include "core/Variant.h"
#include "host/course/ICourseMgrListen.h"
#include "host/course/NumberSeparators.h"
#include "host/mainwindow/frmMDIMainEvents.h"
#include "host/presentation/frmOpenClose.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class Platform;
class FrameWindow;
} // namespace platform

namespace host {

class ComponentFactory;
class IInfoRequestor;
class IResourceMgr;
class IStudentRecords;
class IToolMgr;
class frmMDIMain;

// Runs the course from start to end: start-up in Init, then only reactions to the main window's events and
// the outside components' calls back, and the shutdown when the main window closes. Destroying it closes the
// course and gives the learner's number separators back.
class CCourseMgr final : public ICourseMgrListen, public frmMDIMainEvents, public frmOpenCloseEvents {
public:
    CCourseMgr(platform::Platform& ui, ComponentFactory& components, std::filesystem::path programFolder);
    ~CCourseMgr();
    CCourseMgr(const CCourseMgr&) = delete;
    CCourseMgr& operator=(const CCourseMgr&) = delete;

    void Init(std::string CourseID);

    // A file, not a folder, of that name exists; false for the empty name and on any error.
    static bool FileExist(const std::string& filename);

    frmMDIMain& MainWindow() { return *m_frmMDIMain; }

    // ICourseMgrListen
    void Finished(const std::string& ObjID) override;
    void ShowMainMenu(const std::string& ObjID) override;
    void ErrorNotify(const std::string& ObjID, std::int32_t ErrorCode, const std::string& msg) override;
    void ConnectToResource(const core::Variant& Tool, const std::string& resalias) override;
    void QueryResource(const std::string& resalias, std::int32_t action, const core::Variant& msg) override;
    void GetLastResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top,
                       core::Variant& Width, core::Variant& Height) override;
    void LogLastResPos(const std::string& resalias, const core::Variant& Left, const core::Variant& Top,
                       const core::Variant& Width, const core::Variant& Height) override;
    std::int32_t MainHwnd() const override;
    platform::FrameWindow* MainWin() const override;
    std::string ID() const override { return m_ID; }
    std::int32_t ClientWidth() const override;
    std::int32_t ClientHeight() const override;
    std::string CourseName() const override { return {}; }
    std::string UnitName() const override { return {}; }
    std::string ChapterName() const override { return {}; }
    std::string LessonName() const override { return {}; }
    std::string UnitNum() const override { return m_UnitNum; }
    std::string ChapterNum() const override { return m_ChapterNum; }
    std::string LessonNum() const override { return m_LessonNum; }
    std::string StudentName() const override;

    // Events of the main window.
    void Shutdown() override;
    void GetProgressFileName(std::string& filename) override;
    void NeedStudentName(std::string& newname) override;
    void NeedLesson(const std::string& LessonID, const core::Variant& ToolId,
                    const core::Variant& ToolClass) override;
    void Resize(float& Width, float& Height) override;
    void GetMenuPaths(std::string& MenuPath, std::string& MenuPCX, std::string& MenuRES) override;
    void NeedResource(const std::string& resalias, core::Variant& msg) override;
    void QueryResource(const std::string& resalias, std::int32_t action, core::Variant& msg) override;
    void Progress(float& PercentDone) override;
    void UserID() override;

    // Event of the presentation window.
    void Finished() override;

private:
    enum class DiscTest { Found, Cancelled, Failed };

    bool OpenCourseInformation();
    bool AttachStudentRecords();
    void ShowMainWindow();
    void SetupMDIMain();
    bool WaitForCourseDisc();
    bool ReadCDRoot(std::string& root);
    bool PlayOpening();
    bool ChooseStudent();
    void ChangeStudent(const std::string& oldName);
    bool SetUpMainMenu();
    void UnloadMainWindow();
    void ReportCourseInformationFailure(const core::Error& error);
    void ReportManagerFailure(const char* ObjID, const core::Error& error);

    void PlayPresentation(bool IsOpen);
    void RunPresentation(bool IsOpen);

    DiscTest WaitForUnitDisc();
    bool CheckToolArrays(const core::Variant& ToolId, const core::Variant& ToolClass);
    void StartTools(const core::Variant& ToolId, const core::Variant& ToolClass);
    void GiveMenuBack();
    void LessonLoaded();

    void SendResourceRequest(const std::string& resalias, std::int32_t action, const core::Variant& msg);
    void ForwardResourceRequest(const std::string& resalias, std::int32_t action, const core::Variant& msg);
    // Straight to the resource manager, without creating one and without the alias rules.
    void SendToExistingResourceMgr(const std::string& resalias, std::int32_t action,
                                   const core::Variant& msg);
    bool EnsureResourceMgr();
    core::Variant WindowOrigin() const;
    std::string StudentFile(const char* name) const;
    void SetBusy(bool busy);

    platform::Platform& m_ui;
    ComponentFactory& m_components;
    std::filesystem::path m_programFolder;
    NumberSeparators m_separators;
    std::unique_ptr<frmMDIMain> m_frmMDIMain;
    std::unique_ptr<frmOpenClose> m_frmOpening;
    std::unique_ptr<IInfoRequestor> m_InfoRequestor;
    std::unique_ptr<IStudentRecords> m_StudentRecords;
    // Shared so that a component that reports Finished from inside one of our calls to it outlives that call.
    std::shared_ptr<IToolMgr> m_ToolMgr;
    std::shared_ptr<IResourceMgr> m_ResourceMgr;
    bool m_bOpeningFinished = false;
    std::string m_ID;
    std::string m_UnitNum;
    std::string m_ChapterNum;
    std::string m_LessonNum;
};

} // namespace host
