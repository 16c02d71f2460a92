// The library of the resource manager "ResourceMgr.CResourceMgr".

#include "components/common/CourseFolder.h"
#include "components/common/SelfRegistration.h"
#include "components/resourcemgr/CResourceMgr.h"
#include "core/Text.h"
#include "host/course/ComponentPlugin.h"
#include "platform/system/FileVersionStamp.h"

#include <cstdint>
#include <exception>
#include <memory>

COURSEHOST_STAMP_FILE_VERSION(COMPONENT_VERSION_MAJOR, COMPONENT_VERSION_MINOR, COMPONENT_VERSION_BUILD,
                              COMPONENT_VERSION_REVISION);

COURSEHOST_COMPONENT_EXPORT host::Component* CreateCourseComponent(const char* progId,
                                                                   host::ComponentContext* context) {
    if (progId == nullptr || context == nullptr || context->ui == nullptr ||
        !core::EqualsNoCase(progId, host::IResourceMgr::kProgId))
        return nullptr;
    try {
        return std::make_unique<components::CResourceMgr>(*context->ui, components::CourseFolder::Root())
            .release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

COURSEHOST_REGISTRATION_EXPORT DllRegisterServer() {
    return components::SelfRegistration::RegisterModuleOf(host::IResourceMgr::kProgId, COMPONENT_CLASS_ID,
                                                          reinterpret_cast<const void*>(&DllRegisterServer));
}

COURSEHOST_REGISTRATION_EXPORT DllUnregisterServer() {
    return components::SelfRegistration::UnregisterModuleOf(
        host::IResourceMgr::kProgId, COMPONENT_CLASS_ID, reinterpret_cast<const void*>(&DllUnregisterServer));
}
