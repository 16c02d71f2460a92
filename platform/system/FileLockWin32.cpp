#include "core/Error.h"
#include "platform/system/FileLock.h"
#include "platform/system/Utf8Path.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <array>
#include <charconv>
#include <fcntl.h>
#include <io.h>
#include <optional>
#include <share.h>
#include <string_view>
#include <sys/stat.h>
#include <windows.h>

namespace platform::system {
namespace {

constexpr std::int32_t kPathFileAccessError = 75;
// The same byte as on POSIX: far past any holder's text.
constexpr DWORD kLockedByte = 0x40000000;
constexpr size_t kLongestText = 512;

[[noreturn]] void ThrowAccess(const std::filesystem::path& file, std::string_view what) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot " + std::string(what) + " " +
                                                Utf8FromPath(file) + ": Windows error " +
                                                std::to_string(GetLastError()));
}

// Borrowed, not owned: the handle goes away with the descriptor, so nobody may call CloseHandle on
// it.
HANDLE HandleOf(const FileDescriptor& file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(file.Get()));
}

// Expects two lines, each ended by a newline, as WriteHolder produces them. "lab3" and "412" give
// that host and id 412; a missing newline or a stray character after the number gives an empty
// holder.
LockHolder HolderOf(std::string_view text) {
    LockHolder holder;
    const size_t hostEnd = text.find('\n');
    if (hostEnd == std::string_view::npos)
        return holder;
    const std::string_view id = text.substr(hostEnd + 1);
    const size_t idEnd = id.find('\n');
    if (idEnd == std::string_view::npos)
        return holder;
    std::int64_t processId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + idEnd, processId);
    if (error != std::errc() || end != id.data() + idEnd)
        return holder;
    holder.HostName = std::string(text.substr(0, hostEnd));
    holder.ProcessId = processId;
    return holder;
}

LockHolder ReadHolder(const FileDescriptor& file) {
    std::array<char, kLongestText> text{};
    // The zero offset in the OVERLAPPED makes the read start at the beginning, wherever the file
    // pointer stands.
    OVERLAPPED at{};
    DWORD length = 0;
    if (!ReadFile(HandleOf(file), text.data(), static_cast<DWORD>(text.size()), &length, &at) || length == 0)
        return {};
    return HolderOf(std::string_view(text.data(), length));
}

void WriteHolder(const std::filesystem::path& path, const FileDescriptor& file, const LockHolder& holder) {
    const std::string text = holder.HostName + "\n" + std::to_string(holder.ProcessId) + "\n";
    HANDLE handle = HandleOf(file);
    LARGE_INTEGER start{};
    // Moving to the start and ending the file there empties it. It also places the pointer for the
    // WriteFile below, which passes no offset of its own.
    if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN) || !SetEndOfFile(handle))
        ThrowAccess(path, "write");
    DWORD written = 0;
    if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size() || !FlushFileBuffers(handle))
        ThrowAccess(path, "write");
}

struct FileIdentity {
    DWORD Volume = 0;
    DWORD High = 0;
    DWORD Low = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> IdentityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information))
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                        information.nFileIndexLow};
}

FileDescriptor OpenShared(const std::filesystem::path& path, int flags) {
    int descriptor = -1;
    _wsopen_s(&descriptor, path.wstring().c_str(), flags | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
              _S_IREAD | _S_IWRITE);
    return FileDescriptor(descriptor);
}

bool LockByte(const FileDescriptor& file) {
    OVERLAPPED at{};
    at.Offset = kLockedByte;
    return LockFileEx(HandleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

} // namespace

LockHolder ThisProcess() {
    std::array<char, MAX_COMPUTERNAME_LENGTH + 1> name{};
    // Goes in as the capacity, terminating null included.
    DWORD size = static_cast<DWORD>(name.size());
    if (!GetComputerNameA(name.data(), &size))
        name[0] = '\0';
    return {name.data(), static_cast<std::int64_t>(GetCurrentProcessId())};
}

// LockFileEx on the byte: a second open of the file, in this process or another, is refused it. The CRT's
// descriptor is not inherited by programs the holder starts. Windows keeps no group modes: the share's
// permissions decide who may write the file.
std::variant<FileLock, LockHolder> FileLock::Take(const std::filesystem::path& path,
                                                  const LockHolder& holder) {
    bool made = false;
    FileDescriptor file = OpenShared(path, _O_RDWR);
    if (!file.IsOpen()) {
        file = OpenShared(path, _O_RDWR | _O_CREAT | _O_EXCL);
        made = file.IsOpen();
    }
    if (!file.IsOpen())
        file = OpenShared(path, _O_RDWR);
    if (!file.IsOpen())
        ThrowAccess(path, "open");
    if (GetFileType(HandleOf(file)) != FILE_TYPE_DISK)
        ThrowAccess(path, "lock");
    if (!LockByte(file)) {
        if (GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING)
            return ReadHolder(file);
        ThrowAccess(path, "lock");
    }
    try {
        WriteHolder(path, file, holder);
    } catch (const core::Error&) {
        // A lock file made here is not left behind empty.
        if (made) {
            file.Close();
            DeleteFileW(path.wstring().c_str());
        }
        throw;
    }
    return FileLock(std::move(file), path);
}

bool FileLock::IsHeldBy(const std::filesystem::path& path, const LockHolder& holder) {
    const FileDescriptor file = OpenShared(path, _O_RDONLY);
    if (!file.IsOpen() || GetFileType(HandleOf(file)) != FILE_TYPE_DISK)
        return false;
    if (LockByte(file)) {
        OVERLAPPED at{};
        at.Offset = kLockedByte;
        UnlockFileEx(HandleOf(file), 0, 1, 0, &at);
        return false;
    }
    return ReadHolder(file) == holder;
}

bool FileLock::StillInPlace() const {
    const FileDescriptor named = OpenShared(m_path, _O_RDONLY);
    if (!named.IsOpen())
        return false;
    const std::optional<FileIdentity> locked = IdentityOf(HandleOf(m_file));
    return locked && locked == IdentityOf(HandleOf(named));
}

} // namespace platform::system
