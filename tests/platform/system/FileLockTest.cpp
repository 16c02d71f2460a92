#include "platform/system/FileLock.h"

#include "core/Error.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::system::FileLock;
using platform::system::LockHolder;

namespace {

const LockHolder kOther{"lab-pc-12", 4321};

// What another process finds when it tries the lock: nothing when it got it (and let go again), else the
// holder it was told.
std::optional<LockHolder> TryInAnotherProcess(const std::filesystem::path& file) {
    int answer[2];
    if (pipe(answer) != 0)
        throw std::runtime_error("pipe failed");
    auto child = ChildProcess::Fork([&] {
        const auto taken = FileLock::Take(file, kOther);
        const auto* holder = std::get_if<LockHolder>(&taken);
        const std::string text =
            holder == nullptr ? "" : holder->HostName + "|" + std::to_string(holder->ProcessId);
        return write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
    });
    close(answer[1]);
    std::string text;
    char buffer[256];
    for (ssize_t count; (count = read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(count));
    close(answer[0]);
    if (child.Wait() != 0)
        throw std::runtime_error("the other process failed");
    if (text.empty())
        return std::nullopt;
    const size_t bar = text.find('|');
    return LockHolder{text.substr(0, bar), std::stoll(text.substr(bar + 1))};
}

// A process that holds the lock until it is killed.
ChildProcess HolderProcess(const std::filesystem::path& file) {
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    auto holder = ChildProcess::Fork([&] {
        const auto taken = FileLock::Take(file, kOther);
        const char signal = std::holds_alternative<FileLock>(taken) ? 'y' : 'n';
        (void)!write(ready[1], &signal, 1);
        pause();
        return 0;
    });
    char signal = 0;
    const bool told = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    if (!told || signal != 'y')
        throw std::runtime_error("the holder could not take the lock");
    return holder;
}

class FileLockTest : public testing::Test {
protected:
    std::filesystem::path File() const { return m_folder / "Seat.lock"; }

    TemporaryFolder m_folder;
    const LockHolder m_self{"lab-pc-11", 1234};
};

TEST_F(FileLockTest, AnotherProcessIsRefusedAndToldTheHolderUntilTheLockIsReleased) {
    {
        auto taken = FileLock::Take(File(), m_self);
        ASSERT_TRUE(std::holds_alternative<FileLock>(taken));
        EXPECT_EQ(TryInAnotherProcess(File()), m_self);
    }
    EXPECT_EQ(TryInAnotherProcess(File()), std::nullopt);
}

TEST_F(FileLockTest, TheLockEndsWithAHolderThatIsKilled) {
    auto holder = HolderProcess(File());
    const auto refused = FileLock::Take(File(), m_self);
    ASSERT_TRUE(std::holds_alternative<LockHolder>(refused));
    EXPECT_EQ(std::get<LockHolder>(refused), kOther);

    holder.Kill();

    EXPECT_TRUE(std::holds_alternative<FileLock>(FileLock::Take(File(), m_self)));
}

// The same process asking twice gets no second lock, and reading the file through another descriptor
// does not let the lock go, as it would with a classic process-wide lock.
TEST_F(FileLockTest, TheHoldingProcessItselfIsRefusedAndKeepsTheLockWhenItReadsTheFile) {
    auto taken = FileLock::Take(File(), m_self);
    ASSERT_TRUE(std::holds_alternative<FileLock>(taken));

    const auto again = FileLock::Take(File(), {"elsewhere", 1});
    const int reader = open(File().c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    close(reader);

    ASSERT_TRUE(std::holds_alternative<LockHolder>(again));
    EXPECT_EQ(std::get<LockHolder>(again), m_self);
    EXPECT_EQ(TryInAnotherProcess(File()), m_self);
}

TEST_F(FileLockTest, ANewHolderReplacesTheNameALongerOneLeft) {
    {
        const auto first = FileLock::Take(File(), {"a-very-long-seat-name.lab.school.example", 99999999});
        ASSERT_TRUE(std::holds_alternative<FileLock>(first));
    }
    const auto second = FileLock::Take(File(), m_self);
    ASSERT_TRUE(std::holds_alternative<FileLock>(second));
    EXPECT_EQ(TryInAnotherProcess(File()), m_self);
}

TEST_F(FileLockTest, ALinkAFolderOrAMissingFolderIsAnErrorAndNothingIsWrittenThroughALink) {
    const auto target = m_folder.Write("elsewhere.txt", "keep");
    std::filesystem::create_symlink(target, m_folder / "link.lock");
    std::filesystem::create_directory(m_folder / "folder.lock");
    for (const char* name : {"link.lock", "folder.lock", "missing/Seat.lock"}) {
        try {
            FileLock::Take(m_folder / name, m_self);
            ADD_FAILURE() << name << " was locked";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 75) << name;
        }
    }
    EXPECT_EQ(std::filesystem::file_size(target), 4u);
}

TEST(FileLockHolderTest, ThisProcessIsNamedByItsHostAndProcessId) {
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(platform::system::ThisProcess(), (LockHolder{host, getpid()}));
}

} // namespace
