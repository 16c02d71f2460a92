// The lock file of the single-instance lock, its folder, and what a program started by the holder inherits.

#include "OtherProcess.h"
#include "core/Error.h"
#include "platform/system/SingleInstanceLock.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace platform::system {
namespace {

constexpr const char* kName = "coursehost-test";

class SingleInstanceLockFileTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
    EnvironmentVariable m_runtime{"COURSEHOST_RUNTIME_DIR", m_folder.Path().string()};
};

TEST_F(SingleInstanceLockFileTest, TheLockIsAFileOfTheRuntimeFolder) {
    auto lock = SingleInstanceLock::Acquire(kName);
    ASSERT_TRUE(lock.has_value());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "coursehost-test.lock"));
}

// A program started by the holder (a document viewer) must not keep the lock once the holder lets go.
TEST_F(SingleInstanceLockFileTest, AProgramStartedByTheHolderDoesNotInheritTheLock) {
    auto lock = SingleInstanceLock::Acquire(kName);
    ASSERT_TRUE(lock.has_value());
    // The pipe closes on exec, so the end of its reading marks the moment the viewer replaced the fork.
    int started[2];
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    auto viewer = ChildProcess::Fork([] {
        execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        return 98;
    });
    close(started[1]);
    char ignored = 0;
    ASSERT_EQ(read(started[0], &ignored, 1), 0);
    close(started[0]);
    lock.reset();
    EXPECT_EQ(AcquireInAnotherProcess(kName), 0);
    viewer.Kill();
}

TEST(SingleInstanceLockFolderTest, WithoutARuntimeFolderTheLockIsInTmpPerUser) {
    const EnvironmentVariable override("COURSEHOST_RUNTIME_DIR", std::nullopt);
    const EnvironmentVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    const auto name = "coursehost-test-" + std::to_string(getpid());
    const auto file = "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
    {
        auto lock = SingleInstanceLock::Acquire(name);
        ASSERT_TRUE(lock.has_value());
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    std::filesystem::remove(file);
}

TEST(SingleInstanceLockFolderTest, AnUnusableFolderIsAnError) {
    const EnvironmentVariable override("COURSEHOST_RUNTIME_DIR", "/nonexistent/runtime");
    EXPECT_THROW(SingleInstanceLock::Acquire(kName), core::Error);
}

} // namespace
} // namespace platform::system
