// The library of the tool manager "ToolMgr.CToolMgr": a plugin of the host, and on Windows an in-process
// automation server.

#include "components/common/CourseFolder.h"
#include "components/common/SelfRegistration.h"
#include "components/toolmgr/CToolMgr.h"
#include "core/Text.h"
#include "host/course/ComponentPlugin.h"
#include "platform/system/FileVersionStamp.h"

#ifdef _WIN32
#include "components/server/ComponentDesktop.h"
#include "components/server/HostOptions.h"
#include "components/server/InprocServer.h"
#include "host/course/automation/ComponentDispatch.h"
#endif

#include <cstdint>
#include <exception>
#include <memory>

COURSEHOST_STAMP_FILE_VERSION(COMPONENT_VERSION_MAJOR, COMPONENT_VERSION_MINOR, COMPONENT_VERSION_BUILD,
                              COMPONENT_VERSION_REVISION);

namespace {

// Time a lesson could not write waits here for the next lesson's tools, as long as the library is loaded.
const std::shared_ptr<components::UnsavedProgress>& Unsaved() {
    // Built at the first call and then shared: every manager made here gets the same store, and
    // its shared pointer keeps the store alive as long as the manager holds it.
    static const auto unsaved = std::make_shared<components::UnsavedProgress>();
    return unsaved;
}

// Both ways into the library make their manager here, so they differ only in the user interface
// and the choice of records. The clock is passed as a function; a steady clock never runs
// backwards, so a change of the system time cannot distort a measured span.
std::unique_ptr<components::CToolMgr> MakeToolMgr(platform::Platform& ui, bool lanRecords) {
    return std::make_unique<components::CToolMgr>(ui, components::CourseFolder::Root(),
                                                  components::StudentFolders::Of(lanRecords),
                                                  std::chrono::steady_clock::now, Unsaved());
}

} // namespace

#ifdef _WIN32

COURSEHOST_COMPONENT_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid,
                                                                     void** object) {
    // The lambda is handed over, not run here: it describes how to make one manager on the shared
    // desktop, with the host's option deciding on the records.
    return components::InprocServer::GetClassObject(COMPONENT_CLASS_ID, classId, iid, object, [] {
        const std::shared_ptr<components::ComponentDesktop> desktop = components::ComponentDesktop::Shared();
        return host::ToolMgrDispatch(MakeToolMgr(desktop->Ui(), components::HostOptions::LanRecords()),
                                     desktop->FrameOfHandle());
    });
}

COURSEHOST_COMPONENT_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return components::InprocServer::CanUnloadNow();
}

#else

COURSEHOST_COMPONENT_EXPORT host::Component* CreateCourseComponent(const char* progId,
                                                                   host::ComponentContext* context) {
    // The null tests must come before the comparison and before context is used. Another
    // component's id also answers null; upper and lower case do not matter in it.
    if (progId == nullptr || context == nullptr || context->ui == nullptr ||
        !core::EqualsNoCase(progId, host::IToolMgr::kProgId))
        return nullptr;
    try {
        // release() gives up ownership, so the caller must destroy the component. If making it
        // throws a standard exception, the caller gets null, just as for an id that does not
        // match.
        return MakeToolMgr(*context->ui, context->lanRecords).release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

#endif

COURSEHOST_REGISTRATION_EXPORT DllRegisterServer() {
    // The function passes its own address, which lies in this library and not in the program that
    // loaded it.
    return components::SelfRegistration::RegisterModuleOf(host::IToolMgr::kProgId, COMPONENT_CLASS_ID,
                                                          reinterpret_cast<const void*>(&DllRegisterServer));
}

COURSEHOST_REGISTRATION_EXPORT DllUnregisterServer() {
    // The program id and class id must stay the same as in DllRegisterServer, or its entries would
    // not be the ones removed.
    return components::SelfRegistration::UnregisterModuleOf(
        host::IToolMgr::kProgId, COMPONENT_CLASS_ID, reinterpret_cast<const void*>(&DllUnregisterServer));
}
