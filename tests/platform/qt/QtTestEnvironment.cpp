/*
 * Registers itself with GoogleTest while the program's globals are initialised, builds the one
 * platform before the first test and destroys it after the last. Platform() dereferences the
 * pointer unchecked, so it may be called only between SetUp() and TearDown().
 */
#include "QtTestEnvironment.h"

#include <cstdlib>

std::unique_ptr<TemporaryFolder> QtTestEnvironment::s_runtimeFolder;
std::unique_ptr<platform::qt::QtPlatform> QtTestEnvironment::s_platform;

namespace {

int g_argc = 1;
char g_programName[] = "platform_qt_tests";
char* g_argv[] = {g_programName, nullptr};

// GoogleTest takes ownership of the environment and deletes it, hence the release().
[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(std::make_unique<QtTestEnvironment>().release());

} // namespace

platform::qt::QtPlatform& QtTestEnvironment::Platform() {
    return *s_platform;
}

void QtTestEnvironment::SetUp() {
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        s_runtimeFolder = std::make_unique<TemporaryFolder>();
        setenv("XDG_RUNTIME_DIR", s_runtimeFolder->Path().c_str(), 1);
    }
    s_platform = std::make_unique<platform::qt::QtPlatform>(g_argc, g_argv);
}

void QtTestEnvironment::TearDown() {
    // The platform goes first, while its runtime folder still exists.
    s_platform.reset();
    if (s_runtimeFolder) {
        unsetenv("XDG_RUNTIME_DIR");
        s_runtimeFolder.reset();
    }
}
