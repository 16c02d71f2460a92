#pragma once

#include "platform/system/FileLock.h"
#include "tests/support/ChildProcess.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::system {

// The other processes of the tests of the locks between processes: forks on POSIX, the test child on Windows.

// What another process finds when it tries the lock as holder: nothing when it got it (and let go again),
// else the holder it was told.
std::optional<LockHolder> TryInAnotherProcess(const std::filesystem::path& file, const LockHolder& holder);

// A process that has taken the lock as holder and keeps it until it is killed.
ChildProcess HolderProcess(const std::filesystem::path& file, const LockHolder& holder);

// 0 when another process could take the single-instance lock of this name, 1 when it could not, anything
// else on failure.
int AcquireInAnotherProcess(const std::string& name);

// A process that holds the single-instance lock of this name until it is killed.
ChildProcess SingleInstanceHolder(const std::string& name);

} // namespace platform::system
