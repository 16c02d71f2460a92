// A component whose self-registration reports failure without registering anything.

#include "TestPluginClass.h"
#include "platform/system/FileVersionStamp.h"

#include <cstdint>

COURSEHOST_STAMP_FILE_VERSION(1, 0, 0, 0);

TEST_PLUGIN_EXPORT int32_t DllRegisterServer() {
    return static_cast<int32_t>(0x80004005u);
}
