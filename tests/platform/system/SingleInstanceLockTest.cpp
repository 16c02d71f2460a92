/*
 * Checks that a named lock has one holder at a time, even across processes, and is free again once
 * the holder releases it or is killed. The fixture points COURSEHOST_RUNTIME_DIR at a folder of
 * its own.
 */
#include "platform/system/SingleInstanceLock.h"

#include "OtherProcess.h"
#include "core/Error.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace platform::system {
namespace {

constexpr const char* kName = "coursehost-test";

class SingleInstanceLockTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
    EnvironmentVariable m_runtime{"COURSEHOST_RUNTIME_DIR", m_folder.Path().string()};
};

TEST_F(SingleInstanceLockTest, ASecondProcessIsRefusedUntilTheHolderReleases) {
    auto lock = SingleInstanceLock::Acquire(kName);
    ASSERT_TRUE(lock.has_value());
    // The other process reports 1 when it is refused the lock and 0 when it gets it.
    EXPECT_EQ(AcquireInAnotherProcess(kName), 1);
    lock.reset();
    EXPECT_EQ(AcquireInAnotherProcess(kName), 0);
}

TEST_F(SingleInstanceLockTest, TheLockEndsWithAHolderThatIsKilled) {
    auto holder = SingleInstanceHolder(kName);
    // A lock held elsewhere is an empty result, not an exception; exceptions are for names such as
    // those refused below.
    EXPECT_FALSE(SingleInstanceLock::Acquire(kName).has_value());
    holder.Kill();
    EXPECT_TRUE(SingleInstanceLock::Acquire(kName).has_value());
}

TEST_F(SingleInstanceLockTest, LocksOfDifferentNamesAreIndependent) {
    auto first = SingleInstanceLock::Acquire("coursehost-a");
    auto second = SingleInstanceLock::Acquire("coursehost-b");
    EXPECT_TRUE(first.has_value());
    EXPECT_TRUE(second.has_value());
}

TEST_F(SingleInstanceLockTest, ANameThatWouldLeaveTheFolderIsRefused) {
    for (const auto* name : {"", ".", "..", "../escape", "a/b"}) {
        EXPECT_THROW(SingleInstanceLock::Acquire(name), core::Error) << name;
    }
}

} // namespace
} // namespace platform::system
