#pragma once

// Checklist:
// - CreateQtPlatform: the Qt platform for code that must not include Qt
// - CreateDesktopPlatform (platform/DesktopPlatform.h): the same, as the program's desktop on Linux

#include "platform/Platform.h"

#include <memory>

namespace platform::qt {

// The Qt desktop backend, for code that must not include Qt. argc and argv are Qt's (they must outlive it).
std::unique_ptr<Platform> CreateQtPlatform(int& argc, char** argv);

} // namespace platform::qt
