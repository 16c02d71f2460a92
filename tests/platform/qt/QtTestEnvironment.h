#pragma once

#include "platform/qt/QtPlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <memory>

// One Qt platform, and with it one QApplication, for the whole test program. Without a runtime folder of the
// session Qt makes one under the temporary folder and leaves it there: the program gets one of its own.
class QtTestEnvironment : public testing::Environment {
public:
    static platform::qt::QtPlatform& Platform();

    void SetUp() override;
    void TearDown() override;

private:
    static std::unique_ptr<TemporaryFolder> s_runtimeFolder;
    static std::unique_ptr<platform::qt::QtPlatform> s_platform;
};
