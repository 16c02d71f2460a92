#include "components/common/SelfRegistration.h"

#include "platform/system/DynamicLibrary.h"
#include "platform/system/RegistryStore.h"

#include <exception>
#include <string>

namespace components {

std::int32_t SelfRegistration::Register(std::string_view progId, std::string_view classId,
                                        const std::filesystem::path& library) noexcept {
    try {
        platform::system::RegistryStore registry = platform::system::RegistryStore::Default();
        const std::string root = "HKEY_CLASSES_ROOT\\";
        registry.WriteValue(root + std::string(progId) + "\\CLSID", "", classId);
        registry.WriteValue(root + "CLSID\\" + std::string(classId), "", progId);
        registry.WriteValue(root + "CLSID\\" + std::string(classId) + "\\InprocServer32", "",
                            library.string());
        return kOk;
    } catch (const std::exception&) {
        return kFailed;
    }
}

std::int32_t SelfRegistration::RegisterModuleOf(std::string_view progId, std::string_view classId,
                                                const void* address) noexcept {
    try {
        return Register(progId, classId, platform::system::DynamicLibrary::FileContaining(address));
    } catch (const std::exception&) {
        return kFailed;
    }
}

} // namespace components
