// A component that registers itself the way installed components do: DllRegisterServer writes the path of
// this very file as its class's InprocServer32 default value into the registry store.

#include "TestPluginClass.h"
#include "platform/system/FileVersionStamp.h"
#include "platform/system/RegistryStore.h"

#include <cstdint>
#include <dlfcn.h>
#include <string>

COURSEHOST_STAMP_FILE_VERSION(PLUGIN_MAJOR, PLUGIN_MINOR, 0, 0);

extern "C" __attribute__((visibility("default"))) int32_t DllRegisterServer() {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &self) == 0 || self.dli_fname == nullptr) {
        return 1;
    }
    try {
        platform::system::RegistryStore::Default().WriteValue(std::string("HKEY_CLASSES_ROOT\\CLSID\\") +
                                                                  TEST_PLUGIN_CLASS_ID + "\\InprocServer32",
                                                              "", self.dli_fname);
        return 0;
    } catch (...) {
        return 1;
    }
}
