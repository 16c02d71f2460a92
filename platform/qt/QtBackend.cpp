// Checklist:
// - CreateQtPlatform: the Qt platform for code that must not include Qt

#include "platform/qt/QtBackend.h"

#include "platform/qt/QtPlatform.h"

namespace platform::qt {

std::unique_ptr<Platform> CreateQtPlatform(int& argc, char** argv) {
    return std::make_unique<QtPlatform>(argc, argv);
}

} // namespace platform::qt
