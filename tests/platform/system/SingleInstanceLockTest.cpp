#include "platform/system/SingleInstanceLock.h"

#include "core/Error.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::system::SingleInstanceLock;

namespace {

constexpr const char* kName = "coursehost-test";

// 0 when another process could take the lock, 1 when it could not, anything else on failure.
int AcquireInAnotherProcess() {
    return ChildProcess::Fork([] { return SingleInstanceLock::Acquire(kName).has_value() ? 0 : 1; }).Wait();
}

class SingleInstanceLockTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
    EnvironmentVariable m_runtime{"COURSEHOST_RUNTIME_DIR", m_folder.Path().string()};
};

TEST_F(SingleInstanceLockTest, ASecondProcessIsRefusedUntilTheHolderReleases) {
    auto lock = SingleInstanceLock::Acquire(kName);
    ASSERT_TRUE(lock.has_value());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "coursehost-test.lock"));
    EXPECT_EQ(AcquireInAnotherProcess(), 1);
    lock.reset();
    EXPECT_EQ(AcquireInAnotherProcess(), 0);
}

TEST_F(SingleInstanceLockTest, TheLockEndsWithAHolderThatIsKilled) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    auto holder = ChildProcess::Fork([&ready] {
        auto lock = SingleInstanceLock::Acquire(kName);
        const char signal = lock ? 'y' : 'n';
        (void)!write(ready[1], &signal, 1);
        pause();
        return 0;
    });
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(signal, 'y');
    EXPECT_FALSE(SingleInstanceLock::Acquire(kName).has_value());
    holder.Kill();
    EXPECT_TRUE(SingleInstanceLock::Acquire(kName).has_value());
}

// A program started by the holder (a document viewer) must not keep the lock once the holder lets go.
TEST_F(SingleInstanceLockTest, AProgramStartedByTheHolderDoesNotInheritTheLock) {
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
    EXPECT_EQ(AcquireInAnotherProcess(), 0);
    viewer.Kill();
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
