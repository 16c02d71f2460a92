#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class Platform;
class FrameWindow;
} // namespace platform

namespace host {

class ComponentFactory;

// Runs the course from start to end. For now it shows the empty main window; the full start-up, lessons,
// resources and shutdown replace this.
class CCourseMgr {
public:
    CCourseMgr(platform::Platform& ui, ComponentFactory& components, std::filesystem::path programFolder);
    ~CCourseMgr();

    void Init(std::string CourseID);
    const std::string& ID() const { return m_ID; }

private:
    platform::Platform& m_ui;
    ComponentFactory& m_components;
    std::filesystem::path m_programFolder;
    std::string m_ID;
    std::unique_ptr<platform::FrameWindow> m_frmMDIMain;
};

} // namespace host
