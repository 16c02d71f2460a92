#include "platform/system/FileLock.h"

#include "core/Error.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::system {
namespace {

constexpr std::int32_t kPathFileAccessError = 75;
// Far past any holder's text, and within a 32-bit file offset.
constexpr off_t kLockedByte = 0x40000000;
constexpr size_t kLongestText = 512;
// Every seat's user of the folder's group may take a lock file another made.
constexpr mode_t kGroupShared = 0664;
// Rounds of a race with another taker that replaces or removes the file in between.
constexpr int kAttempts = 16;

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

struct LockRange : flock {
    LockRange() : flock{} {
        l_type = F_WRLCK;
        l_whence = SEEK_SET;
        l_start = kLockedByte;
        l_len = 1;
    }
};

bool IsRegular(const FileDescriptor& file) {
    struct stat status {};
    return fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode);
}

// Whether the name still leads to the open file: a taker that removed or replaced it in between leaves a
// lock on a file nobody else will look at.
bool IsAtName(const FileDescriptor& file, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(file.Get(), &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool IsLocked(const FileDescriptor& file) {
    LockRange range;
    return fcntl(file.Get(), F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

struct OpenedFile {
    FileDescriptor File;
    bool Made = false;
};

// The lock file opened for writing, made when missing; nothing when it is there but this user may not
// write it.
std::optional<OpenedFile> OpenForWriting(const std::filesystem::path& path) {
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        FileDescriptor file(open(path.c_str(), kFlags));
        if (file.IsOpen())
            return OpenedFile{std::move(file), false};
        if (errno == EACCES)
            return std::nullopt;
        if (errno != ENOENT)
            ThrowAccess(path, "open", errno);
        FileDescriptor made(open(path.c_str(), kFlags | O_CREAT | O_EXCL, kGroupShared));
        if (made.IsOpen()) {
            // The umask would take the group's write away. A share that keeps modes of its own (SMB) may
            // refuse, and then its own rules hold.
            (void)fchmod(made.Get(), kGroupShared);
            return OpenedFile{std::move(made), true};
        }
        if (errno != EEXIST)
            ThrowAccess(path, "open", errno);
    }
    ThrowAccess(path, "open", EAGAIN);
}

// Whatever went wrong, a lock file made here is not left behind empty.
void RemoveIfMade(const OpenedFile& opened, const std::filesystem::path& path) {
    if (opened.Made)
        unlink(path.c_str());
}

// A lock file this user may not write, left by another user: its holder while it is held; nothing once it
// was removed because nobody holds it, and what it names means nothing then.
std::optional<LockHolder> HolderOrRemoved(const std::filesystem::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.IsOpen()) {
        if (errno == ENOENT)
            return std::nullopt;
        ThrowAccess(path, "open", errno);
    }
    if (IsLocked(file))
        return ReadHolder(file);
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        ThrowAccess(path, "replace", errno);
    return std::nullopt;
}

// True when taken, false when another open file holds it; errno tells the rest.
bool LockByte(const FileDescriptor& file, int& error) {
    LockRange range;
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
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Close-on-exec, so that a program the holder starts cannot keep the lock after the holder ended.
        std::optional<OpenedFile> opened = OpenForWriting(path);
        if (!opened) {
            if (std::optional<LockHolder> other = HolderOrRemoved(path))
                return *other;
            continue;
        }
        FileDescriptor& file = opened->File;
        if (!IsRegular(file))
            ThrowAccess(path, "lock", EINVAL);
        int error = 0;
        if (!LockByte(file, error) && error != EAGAIN && error != EACCES) {
            RemoveIfMade(*opened, path);
            ThrowAccess(path, "lock", error);
        }
        if (error != 0)
            return ReadHolder(file);
        if (!IsAtName(file, path))
            continue;
        try {
            WriteHolder(path, file, holder);
        } catch (const core::Error&) {
            RemoveIfMade(*opened, path);
            throw;
        }
        return FileLock(std::move(file), path);
    }
    ThrowAccess(path, "lock", EAGAIN);
}

bool FileLock::IsHeldBy(const std::filesystem::path& path, const LockHolder& holder) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    return file.IsOpen() && IsRegular(file) && IsLocked(file) && ReadHolder(file) == holder;
}

bool FileLock::StillInPlace() const {
    return IsAtName(m_file, m_path);
}

} // namespace platform::system
