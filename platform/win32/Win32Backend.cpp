// Checklist:
// - CreateDesktopPlatform: the Win32 platform as the program's desktop

#include "platform/DesktopPlatform.h"
#include "platform/win32/Win32Platform.h"

namespace platform {

std::unique_ptr<Platform> CreateDesktopPlatform(int&, char**) {
    return std::make_unique<win32::Win32Platform>();
}

} // namespace platform
