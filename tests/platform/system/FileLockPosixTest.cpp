// A link in place of the lock file, and the names POSIX gives this process.

#include "core/Error.h"
#include "platform/system/FileLock.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace platform::system {
namespace {

// The target holds the four bytes of "keep". Emptying it or writing a longer holder record through
// the link would change its size.
TEST(FileLockLinkTest, ALinkIsAnErrorAndNothingIsWrittenThroughIt) {
    const TemporaryFolder folder;
    const auto target = folder.Write("elsewhere.txt", "keep");
    std::filesystem::create_symlink(target, folder / "link.lock");
    try {
        FileLock::Take(folder / "link.lock", {"lab-pc-11", 1234});
        ADD_FAILURE() << "the link was locked";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
    }
    EXPECT_EQ(std::filesystem::file_size(target), 4u);
}

TEST(FileLockHolderTest, ThisProcessIsNamedByItsHostAndProcessId) {
    char host[256] = {};
    // One byte less than the array is offered, so the last zero stays in place and the name is
    // terminated even if gethostname cuts it.
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(ThisProcess(), (LockHolder{host, getpid()}));
}

} // namespace
} // namespace platform::system
