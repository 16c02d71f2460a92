#include "checklib/ComponentRegistration.h"

#include "checklib/CodePageText.h"
#include "core/Error.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileSystem.h"
#include "platform/system/RegistryStore.h"

#include <cstdint>
#include <system_error>

namespace checklib {

std::string ComponentRegistration::LookupInprocServer(std::string_view classId) {
    const auto key = "HKEY_CLASSES_ROOT\\CLSID\\" + CodePageText::ToUtf8(classId) + "\\InprocServer32";
    std::optional<std::string> value;
    try {
        value = platform::system::RegistryStore::Default().ReadValue(key, "");
    } catch (const core::Error&) {
        return {};
    }
    if (!value) {
        return {};
    }
    auto text = CodePageText::FromUtf8(*value);
    // The buffer holds the terminating null as well.
    if (text.size() >= kValueBufferSize) {
        return {};
    }
    return text;
}

bool ComponentRegistration::SelfRegister(std::string_view path, std::string_view folder) {
    // Resolved before the current folder changes, so that a relative path still names the same file.
    std::error_code error;
    auto library = std::filesystem::absolute(CodePageText::ToPath(path), error);
    if (error) {
        library = CodePageText::ToPath(path);
    }
    try {
        platform::system::SetCurrentFolder(CodePageText::ToPath(folder));
    } catch (const core::Error&) {
        // A folder that cannot be made current does not stop the registration itself.
    }
    try {
        auto loaded = platform::system::DynamicLibrary::Open(library);
        const auto registerServer = loaded.Function<int32_t()>("DllRegisterServer");
        return registerServer != nullptr && registerServer() == 0;
    } catch (const core::Error&) {
        return false;
    }
}

} // namespace checklib
