/*
 * Writes and removes the registry values that link a registered name to a class id and that class
 * id to a library file. The forms taking an address look up the library that holds it and pass it
 * to the forms taking a path. Standard exceptions become kFailed, since one leaving these noexcept
 * functions would end the program.
 */
#include "components/common/SelfRegistration.h"

#include "platform/system/DynamicLibrary.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/Utf8Path.h"

#include <exception>
#include <optional>
#include <string>
#include <system_error>

namespace components {

namespace {

const std::string kClassesRoot = "HKEY_CLASSES_ROOT\\";

std::string NameKey(std::string_view progId) {
    return kClassesRoot + std::string(progId);
}

std::string ClassKey(std::string_view classId) {
    return kClassesRoot + "CLSID\\" + std::string(classId);
}

// A registered library that exists and is not this one: another copy, installed elsewhere.
bool BelongsToAnotherCopy(const std::optional<std::string>& registered,
                          const std::filesystem::path& library) {
    if (!registered || registered->empty())
        return false;
    std::error_code error;
    const std::filesystem::path other(*registered);
    // A registered file that is gone protects nothing, so its leftover keys may be removed.
    if (!std::filesystem::exists(other, error))
        return false;
    // Compares the files themselves and not the spelling of their paths, so another path to this
    // same library is not taken for another copy. A comparison that fails does not count as
    // another copy either.
    return !std::filesystem::equivalent(other, library, error) && !error;
}

} // namespace

std::int32_t SelfRegistration::Register(std::string_view progId, std::string_view classId,
                                        const std::filesystem::path& library) noexcept {
    try {
        platform::system::RegistryStore registry = platform::system::RegistryStore::Default();
        registry.WriteValue(NameKey(progId) + "\\CLSID", "", classId);
        registry.WriteValue(ClassKey(classId), "", progId);
        const std::string server = ClassKey(classId) + "\\InprocServer32";
        registry.WriteValue(server, "", platform::system::Utf8FromPath(library));
        registry.WriteValue(server, "ThreadingModel", "Apartment");
        return kOk;
    } catch (const std::exception&) {
        return kFailed;
    }
}

std::int32_t SelfRegistration::RegisterModuleOf(std::string_view progId, std::string_view classId,
                                                const void* address) noexcept {
    try {
        // The lookup runs before Register is entered, outside the reach of its handler, so this
        // function needs its own.
        return Register(progId, classId, platform::system::DynamicLibrary::FileContaining(address));
    } catch (const std::exception&) {
        return kFailed;
    }
}

std::int32_t SelfRegistration::Unregister(std::string_view progId, std::string_view classId,
                                          const std::filesystem::path& library) noexcept {
    try {
        platform::system::RegistryStore registry = platform::system::RegistryStore::Default();
        // Has to be read before anything is deleted, because the library's path lies under the
        // class's key.
        if (BelongsToAnotherCopy(registry.ReadValue(ClassKey(classId) + "\\InprocServer32", ""), library))
            return kOk;
        registry.DeleteKey(ClassKey(classId));
        registry.DeleteKey(NameKey(progId));
        return kOk;
    } catch (const std::exception&) {
        return kFailed;
    }
}

std::int32_t SelfRegistration::UnregisterModuleOf(std::string_view progId, std::string_view classId,
                                                  const void* address) noexcept {
    try {
        return Unregister(progId, classId, platform::system::DynamicLibrary::FileContaining(address));
    } catch (const std::exception&) {
        return kFailed;
    }
}

} // namespace components
