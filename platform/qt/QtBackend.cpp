// Checklist:
// - CreateQtPlatform: the Qt platform for code that must not include Qt
// - CreateDesktopPlatform: the same, as the program's desktop on Linux

#include "platform/qt/QtBackend.h"

#include "platform/DesktopPlatform.h"
#include "platform/qt/QtPlatform.h"

namespace platform::qt {

std::unique_ptr<Platform> CreateQtPlatform(int& argc, char** argv) {
    return std::make_unique<QtPlatform>(argc, argv);
}

} // namespace platform::qt

namespace platform {

std::unique_ptr<Platform> CreateDesktopPlatform(int& argc, char** argv) {
    return qt::CreateQtPlatform(argc, argv);
}

} // namespace platform
