#include "host/course/CCourseMgr.h"

#include "host/startup/modMain.h"
#include "platform/Platform.h"

namespace host {

CCourseMgr::CCourseMgr(platform::Platform& ui, ComponentFactory& components, std::filesystem::path programFolder)
    : m_ui(ui), m_components(components), m_programFolder(std::move(programFolder)),
      m_frmMDIMain(ui.CreateFrameWindow()) {}

CCourseMgr::~CCourseMgr() = default;

void CCourseMgr::Init(std::string CourseID) {
    m_ID = std::move(CourseID);
    m_frmMDIMain->SetCaption(kProgramTitle);
    m_frmMDIMain->Show();
}

} // namespace host
