/*
 * Searches the running process's command line, converted to UTF-8, for the option in any letter
 * case.
 */
#include "components/server/HostOptions.h"

#include "core/Text.h"
#include "platform/system/WideText.h"

#include <windows.h>

namespace components {

bool HostOptions::LanRecords() {
    return core::ContainsNoCase(platform::system::NarrowToUtf8(GetCommandLineW()), "-lan");
}

} // namespace components
