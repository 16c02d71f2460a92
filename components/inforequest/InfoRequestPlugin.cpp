// The library of the course-information component "InfoRequest.CInfoRequestor".

#include "components/common/CourseFolder.h"
#include "components/common/SelfRegistration.h"
#include "components/inforequest/CInfoRequestor.h"
#include "core/Text.h"
#include "host/course/ComponentPlugin.h"
#include "platform/system/FileVersionStamp.h"

#include <cstdint>
#include <exception>
#include <memory>

COURSEHOST_STAMP_FILE_VERSION(COMPONENT_VERSION_MAJOR, COMPONENT_VERSION_MINOR, COMPONENT_VERSION_BUILD,
                              COMPONENT_VERSION_REVISION);

COURSEHOST_COMPONENT_EXPORT host::Component* CreateCourseComponent(const char* progId,
                                                                   host::ComponentContext*) {
    if (progId == nullptr || !core::EqualsNoCase(progId, host::IInfoRequestor::kProgId))
        return nullptr;
    try {
        return std::make_unique<components::CInfoRequestor>(components::CourseFolder::Root(),
                                                            components::CourseFolder::ServerRoot())
            .release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

COURSEHOST_REGISTRATION_EXPORT DllRegisterServer() {
    return components::SelfRegistration::RegisterModuleOf(host::IInfoRequestor::kProgId, COMPONENT_CLASS_ID,
                                                          reinterpret_cast<const void*>(&DllRegisterServer));
}

COURSEHOST_REGISTRATION_EXPORT DllUnregisterServer() {
    return components::SelfRegistration::UnregisterModuleOf(
        host::IInfoRequestor::kProgId, COMPONENT_CLASS_ID,
        reinterpret_cast<const void*>(&DllUnregisterServer));
}
