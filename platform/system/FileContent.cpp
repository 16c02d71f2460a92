/*
 * Reads a regular file into a string in chunks, up to a limit. The file is opened first and then
 * examined through its descriptor, so what was checked is what gets read, even if the name is
 * given to another file meanwhile.
 */
#include "platform/system/FileContent.h"

#include "core/Error.h"
#include "platform/system/FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::system {
namespace {

constexpr int32_t kPathFileAccessError = 75;

[[noreturn]] void FailRead(const std::filesystem::path& file, std::string_view reason) {
    throw core::Error(kPathFileAccessError,
                      "Path/File access error: cannot read " + file.string() + ": " + std::string(reason));
}

// Called only for modes already known not to be a regular file.
std::string KindOf(mode_t mode) {
    return S_ISDIR(mode) ? "it is a folder, not a file" : "it is a device or a pipe, not a file";
}

} // namespace

std::optional<std::string> ReadFileContent(const std::filesystem::path& file, std::size_t limit) {
    // Non-blocking, so that a pipe in the file's place cannot stall the open; the check below refuses it.
    const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!descriptor.IsOpen()) {
        // A missing folder on the way to the file gives the same error, so it also counts as "does
        // not exist".
        if (errno == ENOENT) {
            return std::nullopt;
        }
        FailRead(file, std::strerror(errno));
    }
    struct stat status {};
    if (fstat(descriptor.Get(), &status) != 0) {
        FailRead(file, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        FailRead(file, KindOf(status.st_mode));
    }
    std::string text;
    std::array<char, 65536> chunk{};
    while (text.size() < limit) {
        // The request never passes the limit: with 100000, full reads take 65536 and then 34464
        // bytes. With a limit of 0 nothing is read, yet the checks above still apply.
        const auto got = read(descriptor.Get(), chunk.data(), std::min(chunk.size(), limit - text.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            FailRead(file, std::strerror(errno));
        }
        // Zero means the end of the file, which may come before the limit.
        if (got == 0) {
            break;
        }
        text.append(chunk.data(), static_cast<size_t>(got));
    }
    return text;
}

} // namespace platform::system
