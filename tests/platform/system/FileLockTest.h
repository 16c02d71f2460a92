#pragma once

#include "platform/system/FileLock.h"
#include "tests/support/ChildProcess.h"

#include <filesystem>
#include <optional>

namespace platform::system {

// What another process finds when it tries the lock as holder: nothing when it got it (and let go again),
// else the holder it was told.
std::optional<LockHolder> TryInAnotherProcess(const std::filesystem::path& file, const LockHolder& holder);

// A process that has taken the lock as holder and keeps it until it is killed.
ChildProcess HolderProcess(const std::filesystem::path& file, const LockHolder& holder);

} // namespace platform::system
