/*
 * Exercises a lock file that also tells others who holds it. Take returns a variant: a FileLock
 * when the lock was obtained, or the LockHolder that has it already. The lock lasts as long as the
 * FileLock, so the tests use blocks to choose when it is released, and they ask from a second
 * process to see what others would find.
 */
#include "OtherProcess.h"
#include "core/Error.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace platform::system {
namespace {

const LockHolder kOther{"lab-pc-12", 4321};

class FileLockTest : public testing::Test {
protected:
    std::filesystem::path File() const { return m_folder / "Seat.lock"; }

    TemporaryFolder m_folder;
    const LockHolder m_self{"lab-pc-11", 1234};
};

TEST_F(FileLockTest, AnotherProcessIsRefusedAndToldTheHolderUntilTheLockIsReleased) {
    {
        // The result must be kept in a variable: a discarded FileLock would release the lock
        // before the other process tries it.
        auto taken = FileLock::Take(File(), m_self);
        ASSERT_TRUE(std::holds_alternative<FileLock>(taken));
        EXPECT_EQ(TryInAnotherProcess(File(), kOther), m_self);
    }
    EXPECT_EQ(TryInAnotherProcess(File(), kOther), std::nullopt);
}

TEST_F(FileLockTest, TheLockEndsWithAHolderThatIsKilled) {
    auto holder = HolderProcess(File(), kOther);
    const auto refused = FileLock::Take(File(), m_self);
    ASSERT_TRUE(std::holds_alternative<LockHolder>(refused));
    EXPECT_EQ(std::get<LockHolder>(refused), kOther);

    // A killed process cannot release anything itself, so the lock has to end with it. The Take
    // below does not retry and relies on the lock being free once Kill has returned.
    holder.Kill();

    EXPECT_TRUE(std::holds_alternative<FileLock>(FileLock::Take(File(), m_self)));
}

// The same process asking twice gets no second lock, and reading the file through another descriptor
// does not let the lock go, as it would with a classic process-wide lock.
TEST_F(FileLockTest, TheHoldingProcessItselfIsRefusedAndKeepsTheLockWhenItReadsTheFile) {
    auto taken = FileLock::Take(File(), m_self);
    ASSERT_TRUE(std::holds_alternative<FileLock>(taken));

    // The caller's name differs from the holder's, so the check below shows that the answer is the
    // recorded holder and not the name just passed in.
    const auto again = FileLock::Take(File(), {"elsewhere", 1});
    {
        std::ifstream reader(File(), std::ios::binary);
        ASSERT_TRUE(reader.is_open());
    }

    ASSERT_TRUE(std::holds_alternative<LockHolder>(again));
    EXPECT_EQ(std::get<LockHolder>(again), m_self);
    EXPECT_EQ(TryInAnotherProcess(File(), kOther), m_self);
}

TEST_F(FileLockTest, ANewHolderReplacesTheNameALongerOneLeft) {
    {
        // The first record is longer than the one that follows, so any part of it left in the file
        // would spoil the name read back at the end.
        const auto first = FileLock::Take(File(), {"a-very-long-seat-name.lab.school.example", 99999999});
        ASSERT_TRUE(std::holds_alternative<FileLock>(first));
    }
    const auto second = FileLock::Take(File(), m_self);
    ASSERT_TRUE(std::holds_alternative<FileLock>(second));
    EXPECT_EQ(TryInAnotherProcess(File(), kOther), m_self);
}

TEST_F(FileLockTest, AFolderOrAMissingFolderIsAnError) {
    std::filesystem::create_directory(m_folder / "folder.lock");
    for (const char* name : {"folder.lock", "missing/Seat.lock"}) {
        try {
            FileLock::Take(m_folder / name, m_self);
            ADD_FAILURE() << name << " was locked";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 75) << name;
        }
    }
}

} // namespace
} // namespace platform::system
