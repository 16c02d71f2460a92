#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace components {

// What a component library's DllRegisterServer does: it enters its class in the registry store under its
// registered name, HKEY_CLASSES_ROOT\<name>\CLSID = class id, and its own library file under the class,
// HKEY_CLASSES_ROOT\CLSID\<class id>\InprocServer32 = library path with ThreadingModel = Apartment, which is
// what the component factory, the system and the system check look up. DllUnregisterServer takes both keys
// away again.
class SelfRegistration {
public:
    static constexpr std::int32_t kOk = 0;
    static constexpr std::int32_t kFailed = static_cast<std::int32_t>(0x80004005u);

    // kOk, or kFailed when the store cannot be written; never throws.
    static std::int32_t Register(std::string_view progId, std::string_view classId,
                                 const std::filesystem::path& library) noexcept;
    // The same for the library that holds the code at that address, as a plugin registers itself.
    static std::int32_t RegisterModuleOf(std::string_view progId, std::string_view classId,
                                         const void* address) noexcept;

    // Removes the name's key and the class's key, with all they hold. A class registered to another copy
    // of the library that still exists stays as it is, so that taking one copy away does not break the
    // other. kOk also when nothing was registered; kFailed when the store cannot be written.
    static std::int32_t Unregister(std::string_view progId, std::string_view classId,
                                   const std::filesystem::path& library) noexcept;
    static std::int32_t UnregisterModuleOf(std::string_view progId, std::string_view classId,
                                           const void* address) noexcept;
};

} // namespace components
