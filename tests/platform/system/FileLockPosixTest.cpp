// A link in place of the lock file, and the names POSIX gives this process.

#include "core/Error.h"
#include "platform/system/FileLock.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::system {
namespace {

// The target holds the four bytes of "keep", so any other size at the end shows that a write or a
// truncation went through the link. The failure inside the try block is added and not thrown, so
// the size is compared even when the lock was taken.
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

TEST(FileLockModeTest, ANewLockFileIsWritableByTheGroupWhateverTheUmask) {
    const TemporaryFolder folder;
    // The umask belongs to the whole process, so it is put back straight after the call, before an
    // assertion can leave the test. Under 022 a file created with mode 0664 would end as 0644, so
    // finding 0664 below shows that the umask did not decide.
    const mode_t previous = umask(022);
    const auto taken = FileLock::Take(folder / "Seat.lock", {"lab-pc-11", 1234});
    umask(previous);

    ASSERT_TRUE(std::holds_alternative<FileLock>(taken));
    struct stat status {};
    ASSERT_EQ(stat((folder / "Seat.lock").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0664u);
}

// A lock file another user left, which this one may not write, is taken when nobody holds it.
TEST(FileLockModeTest, AnotherUsersLockFileNobodyHoldsIsTakenAnew) {
    const TemporaryFolder folder;
    // The folder is opened to everybody because the user switched to below must be able to replace
    // entries in it.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const auto file = folder.Write("Seat.lock", "lab-pc-9\n77\n");
    const bool root = geteuid() == 0;
    // Giving a file to another user takes root. Run by anyone else, the file stays that user's own
    // and the lock is taken without a change of user.
    if (root) {
        ASSERT_EQ(chown(file.c_str(), 4321, 4321), 0);
    }
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    // As an ordinary user, so that the mode counts.
    if (root) {
        // Only the effective id changes. The real id stays root's, which is what lets the call
        // further down return to 0.
        ASSERT_EQ(seteuid(65534), 0);
    }
    const auto taken = FileLock::Take(file, {"lab-pc-11", 1234});
    // Both answers are gathered while the other user is in effect and judged after the return to
    // root, so a failed expectation cannot leave the process, or the removal of the folder, under
    // the wrong user.
    const bool held = FileLock::IsHeldBy(file, {"lab-pc-11", 1234});
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }

    EXPECT_TRUE(std::holds_alternative<FileLock>(taken));
    EXPECT_TRUE(held);
}

TEST(FileLockPlaceTest, ALockFileDeletedOrReplacedHoldsNothingAnyMore) {
    const TemporaryFolder folder;
    const auto file = folder / "Seat.lock";
    const LockHolder seat{"lab-pc-11", 1234};
    auto taken = FileLock::Take(file, seat);
    ASSERT_TRUE(std::holds_alternative<FileLock>(taken));
    // The reference points into the variant, so taken must neither be assigned to nor die while
    // lock is used.
    const FileLock& lock = std::get<FileLock>(taken);
    EXPECT_TRUE(lock.StillInPlace());
    EXPECT_TRUE(FileLock::IsHeldBy(file, seat));
    // The same process id on another host is another holder: both parts must match.
    EXPECT_FALSE(FileLock::IsHeldBy(file, {"lab-pc-12", 1234}));

    // POSIX lets a file be deleted while it is open, so the lock object outlives the name and has
    // to notice that the path no longer leads to its file.
    std::filesystem::remove(file);
    EXPECT_FALSE(lock.StillInPlace());
    EXPECT_FALSE(FileLock::IsHeldBy(file, seat));

    // Another seat's file in its place, naming this seat as it was: no lock holds it.
    folder.Write("Seat.lock", "lab-pc-11\n1234\n");
    EXPECT_FALSE(lock.StillInPlace());
    EXPECT_FALSE(FileLock::IsHeldBy(file, seat));
    // The first lock object is still alive here, yet it does not stop another holder from taking
    // the file now at the path.
    EXPECT_TRUE(std::holds_alternative<FileLock>(FileLock::Take(file, {"lab-pc-12", 99})))
        << "the learner is free to be taken at another seat";
}

TEST(FileLockHolderTest, ThisProcessIsNamedByItsHostAndProcessId) {
    char host[256] = {};
    // The last byte is kept out of the call and stays zero, so the text is terminated even if the
    // name fills the buffer.
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(ThisProcess(), (LockHolder{host, getpid()}));
}

} // namespace
} // namespace platform::system
