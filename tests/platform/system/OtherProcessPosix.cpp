// The other processes of the lock tests, as forks.

#include "OtherProcess.h"
#include "platform/system/SingleInstanceLock.h"

#include <stdexcept>
#include <string>
#include <unistd.h>

namespace platform::system {

std::optional<LockHolder> TryInAnotherProcess(const std::filesystem::path& file, const LockHolder& holder) {
    int answer[2];
    // The pipe has to exist before the fork, so that parent and child share it.
    if (pipe(answer) != 0)
        throw std::runtime_error("pipe failed");
    auto child = ChildProcess::Fork([&] {
        const auto taken = FileLock::Take(file, holder);
        const auto* refused = std::get_if<LockHolder>(&taken);
        // An empty answer means the lock was taken. Writing zero bytes returns 0, which equals the
        // text's size, so the child exits with 0 in that case too.
        const std::string text =
            refused == nullptr ? "" : refused->HostName + "|" + std::to_string(refused->ProcessId);
        return write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
    });
    // The parent's own write end must be closed first, or the loop below would never reach the end
    // of the data.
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
    // "alpha|42" becomes host name "alpha" and process id 42.
    return LockHolder{text.substr(0, bar), std::stoll(text.substr(bar + 1))};
}

ChildProcess HolderProcess(const std::filesystem::path& file, const LockHolder& holder) {
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    // The child reports after its attempt, so the parent returns only once the lock is held.
    auto child = ChildProcess::Fork([&] {
        const auto taken = FileLock::Take(file, holder);
        const char signal = std::holds_alternative<FileLock>(taken) ? 'y' : 'n';
        (void)!write(ready[1], &signal, 1);
        // Waiting here keeps the local variable, and the lock in it, alive.
        pause();
        return 0;
    });
    char signal = 0;
    const bool told = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    if (!told || signal != 'y')
        throw std::runtime_error("the holder could not take the lock");
    return child;
}

int AcquireInAnotherProcess(const std::string& name) {
    // The child's exit code carries the answer back through Wait, so no pipe is needed.
    return ChildProcess::Fork([&name] { return SingleInstanceLock::Acquire(name).has_value() ? 0 : 1; })
        .Wait();
}

ChildProcess SingleInstanceHolder(const std::string& name) {
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    auto holder = ChildProcess::Fork([&] {
        // The lock needs a named variable: a temporary would be gone before pause.
        auto lock = SingleInstanceLock::Acquire(name);
        const char signal = lock ? 'y' : 'n';
        (void)!write(ready[1], &signal, 1);
        pause();
        return 0;
    });
    char signal = 0;
    const bool told = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    // A refused lock throws here, so a caller never gets a process that holds nothing.
    if (!told || signal != 'y')
        throw std::runtime_error("the holder could not take the lock");
    return holder;
}

} // namespace platform::system
