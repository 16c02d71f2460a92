#pragma once

#include "platform/Platform.h"

#include <memory>

namespace platform {

// The desktop backend the program is built with: platform/qt on Linux, platform/win32 on Windows. The
// CMake target platform_desktop is the one that provides it. argc and argv must outlive the platform, as Qt
// keeps them; the Windows backend does not look at them.
std::unique_ptr<Platform> CreateDesktopPlatform(int& argc, char** argv);

} // namespace platform
