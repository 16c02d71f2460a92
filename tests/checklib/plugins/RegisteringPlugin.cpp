// A component that registers itself the way installed components do: DllRegisterServer writes the path of
// this very file as its class's InprocServer32 default value into the registry store.

#include "TestPluginClass.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileVersionStamp.h"
#include "platform/system/RegistryStore.h"

#include <cstdint>
#include <string>

COURSEHOST_STAMP_FILE_VERSION(PLUGIN_MAJOR, PLUGIN_MINOR, 0, 0);

TEST_PLUGIN_EXPORT int32_t DllRegisterServer() {
    try {
        const auto self =
            platform::system::DynamicLibrary::FileContaining(reinterpret_cast<void*>(&DllRegisterServer));
        platform::system::RegistryStore::Default().WriteValue(std::string("HKEY_CLASSES_ROOT\\CLSID\\") +
                                                                  TEST_PLUGIN_CLASS_ID + "\\InprocServer32",
                                                              "", self.string());
        return 0;
    } catch (...) {
        return 1;
    }
}
