// A library with a version but without the self-registration entry point.

#include "TestPluginClass.h"
#include "platform/system/FileVersionStamp.h"

#include <cstdint>

COURSEHOST_STAMP_FILE_VERSION(1, 0, 0, 0);

TEST_PLUGIN_EXPORT int32_t DllUnregisterServer() {
    return 0;
}
