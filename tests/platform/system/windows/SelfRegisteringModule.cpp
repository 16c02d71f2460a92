// A component that registers itself as installed components do on Windows: DllRegisterServer writes the
// path of this very DLL as its class's InprocServer32 default value into the real registry.

#include "platform/system/DynamicLibrary.h"
#include "platform/system/RegistryStore.h"

#include <cstdint>
#include <string>

extern "C" __declspec(dllexport) int32_t DllRegisterServer() {
    try {
        const auto self =
            platform::system::DynamicLibrary::FileContaining(reinterpret_cast<void*>(&DllRegisterServer));
        const auto path = self.u8string();
        platform::system::RegistryStore::Default().WriteValue(
            std::string("HKEY_CLASSES_ROOT\\CLSID\\") + SELF_REGISTERING_CLASS_ID + "\\InprocServer32", "",
            std::string(path.begin(), path.end()));
        return 0;
    } catch (...) {
        return 1;
    }
}
