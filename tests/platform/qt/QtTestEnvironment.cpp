/*
 * Creates the one Qt platform before the first test and drops it after the last, by registering
 * with gtest during static initialisation.
 */
#include "QtTestEnvironment.h"

std::unique_ptr<platform::qt::QtPlatform> QtTestEnvironment::s_platform;

namespace {

int g_argc = 1;
char g_programName[] = "platform_qt_tests";
char* g_argv[] = {g_programName, nullptr};

// gtest takes ownership and deletes the environment itself, hence the release().
[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(std::make_unique<QtTestEnvironment>().release());

} // namespace

platform::qt::QtPlatform& QtTestEnvironment::Platform() {
    return *s_platform;
}

void QtTestEnvironment::SetUp() {
    s_platform = std::make_unique<platform::qt::QtPlatform>(g_argc, g_argv);
}

void QtTestEnvironment::TearDown() {
    s_platform.reset();
}
