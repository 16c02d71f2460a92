#pragma once

#if !defined(_WIN32)
#include "platform/system/FileDescriptor.h"
#endif

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace platform::system {

// On Windows a named mutex of the session (see SingleInstanceLockWin32.cpp). On POSIX an advisory lock that
// only one process at a time can hold: flock on "<folder>/<name>.lock", where the folder is
// $COURSEHOST_RUNTIME_DIR, else $XDG_RUNTIME_DIR; without either the file is
// "/tmp/<name>-<uid>.lock". The lock ends with the object or with the process, however it ends; the file
// stays. Child processes that a holder starts do not inherit it.
class SingleInstanceLock {
public:
    // Nothing when another process holds the lock. A name that is empty, "." or "..", or holds a "/" throws
    // core::Error 5; a lock file that cannot be opened throws core::Error 75.
    static std::optional<SingleInstanceLock> Acquire(std::string_view name);

private:
#if defined(_WIN32)
    struct HandleCloser {
        void operator()(void* handle) const;
    };
    using Handle = std::unique_ptr<void, HandleCloser>;

    explicit SingleInstanceLock(Handle mutex) : m_mutex(std::move(mutex)) {}

    Handle m_mutex;
#else
    explicit SingleInstanceLock(FileDescriptor file) : m_file(std::move(file)) {}

    FileDescriptor m_file;
#endif
};

} // namespace platform::system
