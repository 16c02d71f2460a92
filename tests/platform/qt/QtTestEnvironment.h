#pragma once

#include "platform/qt/QtPlatform.h"

#include <gtest/gtest.h>
#include <memory>

// One Qt platform, and with it one QApplication, for the whole test program.
class QtTestEnvironment : public testing::Environment {
public:
    static platform::qt::QtPlatform& Platform();

    void SetUp() override;
    void TearDown() override;

private:
    static std::unique_ptr<platform::qt::QtPlatform> s_platform;
};
