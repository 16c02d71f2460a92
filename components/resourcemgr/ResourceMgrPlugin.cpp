// The library of the resource manager "ResourceMgr.CResourceMgr": a plugin of the host, and on Windows an
// in-process automation server.

#include "components/common/CourseFolder.h"
#include "components/common/SelfRegistration.h"
#include "components/resourcemgr/CResourceMgr.h"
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

// Stands outside the platform switch, so that both kinds of build carry the stamp.
COURSEHOST_STAMP_FILE_VERSION(COMPONENT_VERSION_MAJOR, COMPONENT_VERSION_MINOR, COMPONENT_VERSION_BUILD,
                              COMPONENT_VERSION_REVISION);

#ifdef _WIN32

// COM finds this entry point by its exact name and asks it for the class factory. The lambda is
// the recipe for one automation object: the manager, wrapped together with the frame of the shared
// desktop.
COURSEHOST_COMPONENT_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid,
                                                                     void** object) {
    return components::InprocServer::GetClassObject(COMPONENT_CLASS_ID, classId, iid, object, [] {
        // No host context is passed in here, so the user interface comes from the shared desktop
        // and the records setting from HostOptions.
        const std::shared_ptr<components::ComponentDesktop> desktop = components::ComponentDesktop::Shared();
        return host::ResourceMgrDispatch(
            std::make_unique<components::CResourceMgr>(
                desktop->Ui(), components::CourseFolder::Root(),
                components::StudentFolders::Of(components::HostOptions::LanRecords())),
            desktop->FrameOfHandle());
    });
}

// COM asks this before it unloads the library: S_OK lets it go, S_FALSE keeps it loaded.
COURSEHOST_COMPONENT_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return components::InprocServer::CanUnloadNow();
}

#else

// The host's entry point on other platforms. The caller takes ownership of the object returned;
// null means that none was made.
COURSEHOST_COMPONENT_EXPORT host::Component* CreateCourseComponent(const char* progId,
                                                                   host::ComponentContext* context) {
    // The null tests come first, as the later conditions read through these pointers. The program
    // id matches in any letter case.
    if (progId == nullptr || context == nullptr || context->ui == nullptr ||
        !core::EqualsNoCase(progId, host::IResourceMgr::kProgId))
        return nullptr;
    // A standard exception ends here as null, so the caller has one sign of failure to test for.
    try {
        return std::make_unique<components::CResourceMgr>(*context->ui, components::CourseFolder::Root(),
                                                          components::StudentFolders::Of(context->lanRecords))
            .release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

#endif

// The function passes its own address as a pointer that lies within this library.
COURSEHOST_REGISTRATION_EXPORT DllRegisterServer() {
    return components::SelfRegistration::RegisterModuleOf(host::IResourceMgr::kProgId, COMPONENT_CLASS_ID,
                                                          reinterpret_cast<const void*>(&DllRegisterServer));
}

COURSEHOST_REGISTRATION_EXPORT DllUnregisterServer() {
    return components::SelfRegistration::UnregisterModuleOf(
        host::IResourceMgr::kProgId, COMPONENT_CLASS_ID, reinterpret_cast<const void*>(&DllUnregisterServer));
}
