/*
 * Locks a file by opening it, locking one far byte without waiting, and only then replacing the
 * text at its start with the holder's host name and process id. A refused taker reads that text
 * instead and returns the holder it names. The open descriptor carries the lock, so it moves into
 * the returned object, and a throw before that gives the lock up together with the descriptor.
 * HolderOf has to be able to read back what TextOf writes.
 */
#include "platform/system/FileLock.h"

#include "core/Error.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::system {
namespace {

constexpr std::int32_t kPathFileAccessError = 75;
// Far past any holder's text, and within a 32-bit file offset.
constexpr off_t kLockedByte = 0x40000000;
constexpr size_t kLongestText = 512;

[[noreturn]] void ThrowAccess(const std::filesystem::path& file, std::string_view what, int error) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot " + std::string(what) + " " +
                                                file.string() + ": " + std::strerror(error));
}

// Host "lab3" with id 412 becomes "lab3", a newline, "412" and a newline. The last newline marks
// the text as complete: HolderOf answers an empty holder without it.
std::string TextOf(const LockHolder& holder) {
    return holder.HostName + "\n" + std::to_string(holder.ProcessId) + "\n";
}

LockHolder HolderOf(std::string_view text) {
    LockHolder holder;
    const size_t hostEnd = text.find('\n');
    if (hostEnd == std::string_view::npos)
        return holder;
    const std::string_view id = text.substr(hostEnd + 1);
    const size_t idEnd = id.find('\n');
    if (idEnd == std::string_view::npos)
        return holder;
    // A text whose process id is unreadable is one the holder has not finished writing.
    std::int64_t processId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + idEnd, processId);
    // The number must fill its whole line, so "41x" or one beyond 64 bits gives the empty holder,
    // never half a name.
    if (error != std::errc() || end != id.data() + idEnd)
        return holder;
    holder.HostName = std::string(text.substr(0, hostEnd));
    holder.ProcessId = processId;
    return holder;
}

LockHolder ReadHolder(const FileDescriptor& file) {
    std::array<char, kLongestText> text{};
    const ssize_t length = pread(file.Get(), text.data(), text.size(), 0);
    if (length <= 0)
        return {};
    return HolderOf(std::string_view(text.data(), static_cast<size_t>(length)));
}

// True when taken, false when another open file holds it; errno tells the rest.
bool LockByte(const FileDescriptor& file, int& error) {
    // Zeroed because open-file-description locks require l_pid to be 0.
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = kLockedByte;
    range.l_len = 1;
    while (fcntl(file.Get(), F_OFD_SETLK, &range) != 0) {
        if (errno == EINTR)
            continue;
        error = errno;
        return false;
    }
    error = 0;
    return true;
}

void WriteHolder(const std::filesystem::path& path, const FileDescriptor& file, const LockHolder& holder) {
    const std::string text = TextOf(holder);
    // Emptied first, so that a shorter text leaves no tail of the previous one. Whoever reads in
    // between finds no newline and reports an empty holder.
    if (ftruncate(file.Get(), 0) != 0)
        ThrowAccess(path, "write", errno);
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count =
            pwrite(file.Get(), text.data() + written, text.size() - written, static_cast<off_t>(written));
        if (count < 0 && errno == EINTR)
            continue;
        // A count of zero sets no errno and could repeat forever, so it ends the loop as EIO.
        if (count <= 0)
            ThrowAccess(path, "write", count < 0 ? errno : EIO);
        written += static_cast<size_t>(count);
    }
    if (fsync(file.Get()) != 0)
        ThrowAccess(path, "write", errno);
}

} // namespace

LockHolder ThisProcess() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    // One byte is held back, so the array's last zero still ends a name that was cut.
    if (gethostname(name.data(), name.size() - 1) != 0)
        name[0] = '\0';
    return {name.data(), static_cast<std::int64_t>(getpid())};
}

std::variant<FileLock, LockHolder> FileLock::Take(const std::filesystem::path& path,
                                                  const LockHolder& holder) {
    // Close-on-exec, so that a program the holder starts cannot keep the lock after the holder ended.
    FileDescriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666));
    if (!file.IsOpen())
        ThrowAccess(path, "open", errno);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        ThrowAccess(path, "open", errno);
    // Tested on the open descriptor, not the path, so the file checked is the one that gets
    // locked.
    if (!S_ISREG(status.st_mode))
        ThrowAccess(path, "lock", EINVAL);
    int error = 0;
    if (!LockByte(file, error)) {
        if (error == EAGAIN || error == EACCES)
            return ReadHolder(file);
        ThrowAccess(path, "lock", error);
    }
    // Only with the lock held, or this would erase the name of the current holder.
    WriteHolder(path, file, holder);
    return FileLock(std::move(file));
}

} // namespace platform::system
