#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace components {

// What a component plugin's DllRegisterServer does: it enters its class in the registry store under its
// registered name, HKEY_CLASSES_ROOT\<name>\CLSID = class id, and its own library file under the class,
// HKEY_CLASSES_ROOT\CLSID\<class id>\InprocServer32 = library path, which is what the component factory
// and the system check look up.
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
};

} // namespace components
