#pragma once

#include <optional>
#include <string_view>

namespace platform::system {

// An advisory lock that only one process at a time can hold: flock on "<folder>/<name>.lock", where the
// folder is $COURSEHOST_RUNTIME_DIR, else $XDG_RUNTIME_DIR; without either the file is
// "/tmp/<name>-<uid>.lock". The lock ends with the object or with the process, however it ends; the file
// stays. Child processes that a holder starts do not inherit it.
class SingleInstanceLock {
public:
    // Nothing when another process holds the lock. A name that is empty or holds a "/" throws core::Error 5;
    // a lock file that cannot be opened throws core::Error 75.
    static std::optional<SingleInstanceLock> Acquire(std::string_view name);

    SingleInstanceLock(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    ~SingleInstanceLock();

private:
    explicit SingleInstanceLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};

} // namespace platform::system
