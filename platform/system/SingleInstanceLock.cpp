#include "platform/system/SingleInstanceLock.h"

#include "core/Error.h"
#include "platform/system/ProcessArguments.h"
#include "platform/system/Settings.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace platform::system {
namespace {

constexpr int32_t kPathFileAccessError = 75;

std::filesystem::path LockFileFor(std::string_view name) {
    const auto fileName = std::string(name) + ".lock";
    if (const auto folder = Settings::Process().Value("RuntimeFolder")) {
        return std::filesystem::path(*folder) / fileName;
    }
    if (const auto folder = EnvironmentValue("XDG_RUNTIME_DIR")) {
        return std::filesystem::path(*folder) / fileName;
    }
    // /tmp is shared by every user: the user id keeps the users apart.
    return std::filesystem::path("/tmp") / (std::string(name) + "-" + std::to_string(getuid()) + ".lock");
}

bool IsValidName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace

std::optional<SingleInstanceLock> SingleInstanceLock::Acquire(std::string_view name) {
    if (!IsValidName(name)) {
        throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                          "Invalid single-instance lock name \"" + std::string(name) + "\"");
    }
    const auto path = LockFileFor(name);
    // Close-on-exec, so that a program started while the lock is held (a document viewer) cannot keep it
    // after this process has ended; no-follow, so that a link planted in /tmp cannot redirect it.
    FileDescriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file.IsOpen()) {
        throw core::Error(kPathFileAccessError, "Path/File access error: cannot open " + path.string() +
                                                    ": " + std::strerror(errno));
    }
    while (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return std::nullopt;
        }
        if (errno != EINTR) {
            throw core::Error(kPathFileAccessError, "Path/File access error: cannot lock " + path.string() +
                                                        ": " + std::strerror(errno));
        }
    }
    return SingleInstanceLock(std::move(file));
}

} // namespace platform::system
