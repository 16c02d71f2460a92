// The library of the course-information component "InfoRequest.CInfoRequestor": a plugin of the host, and on
// Windows an in-process automation server.

#include "components/common/CourseFolder.h"
#include "components/common/SelfRegistration.h"
#include "components/inforequest/CInfoRequestor.h"
#include "core/Text.h"
#include "host/course/ComponentPlugin.h"
#include "platform/system/FileVersionStamp.h"

#ifdef _WIN32
#include "components/server/InprocServer.h"
#include "host/course/automation/ComponentDispatch.h"
#endif

#include <cstdint>
#include <exception>
#include <memory>

COURSEHOST_STAMP_FILE_VERSION(COMPONENT_VERSION_MAJOR, COMPONENT_VERSION_MINOR, COMPONENT_VERSION_BUILD,
                              COMPONENT_VERSION_REVISION);

namespace {

// Used by both platform branches, so that the automation server and the plugin hand out the same
// object built on the same two roots.
std::unique_ptr<components::CInfoRequestor> MakeInfoRequestor() {
    return std::make_unique<components::CInfoRequestor>(components::CourseFolder::Root(),
                                                        components::CourseFolder::ServerRoot());
}

} // namespace

#ifdef _WIN32

COURSEHOST_COMPONENT_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid,
                                                                     void** object) {
    // The lambda builds a new requestor each time it is called, so no instance is made or shared
    // here.
    return components::InprocServer::GetClassObject(COMPONENT_CLASS_ID, classId, iid, object, [] {
        return host::InfoRequestorDispatch(MakeInfoRequestor());
    });
}

COURSEHOST_COMPONENT_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return components::InprocServer::CanUnloadNow();
}

#else

COURSEHOST_COMPONENT_EXPORT host::Component* CreateCourseComponent(const char* progId,
                                                                   host::ComponentContext*) {
    // The null test must come first: the comparison needs text, and no string or string view may
    // be made from a null pointer.
    if (progId == nullptr || !core::EqualsNoCase(progId, host::IInfoRequestor::kProgId))
        return nullptr;
    try {
        // Ownership leaves the smart pointer here, so the caller has to dispose of the component.
        return MakeInfoRequestor().release();
    } catch (const std::exception&) {
        // A failed construction gives the same null as an unknown program id; the caller cannot
        // tell the two apart.
        return nullptr;
    }
}

#endif

COURSEHOST_REGISTRATION_EXPORT DllRegisterServer() {
    // The function's own address lies inside this library and so tells which module to register.
    return components::SelfRegistration::RegisterModuleOf(host::IInfoRequestor::kProgId, COMPONENT_CLASS_ID,
                                                          reinterpret_cast<const void*>(&DllRegisterServer));
}

COURSEHOST_REGISTRATION_EXPORT DllUnregisterServer() {
    // The program id and class id must stay the same as in DllRegisterServer, so that the two
    // calls concern the same registration.
    return components::SelfRegistration::UnregisterModuleOf(
        host::IInfoRequestor::kProgId, COMPONENT_CLASS_ID,
        reinterpret_cast<const void*>(&DllUnregisterServer));
}
