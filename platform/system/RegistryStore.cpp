#include "platform/system/RegistryStore.h"

#include "core/Error.h"
#include "platform/system/DurableFile.h"
#include "platform/system/FileContent.h"
#include "platform/system/FileDescriptor.h"
#include "platform/system/RegistryDocument.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform::system {
namespace {

constexpr int32_t kPathFileAccessError = 75;
constexpr mode_t kNewFileMode = 0644;

[[noreturn]] void FailAccess(const std::filesystem::path& file, std::string_view doing, int error) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot " + std::string(doing) + " " +
                                                file.string() + ": " + std::strerror(error));
}

std::filesystem::path LockFileOf(const std::filesystem::path& file) {
    auto lock = file;
    lock += ".lock";
    return lock;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    throw core::Error(core::ErrorNumber::kPathNotFound, "Path not found: the user has no home folder");
}

std::filesystem::path DataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return data;
    }
    return HomeFolder() / ".local" / "share";
}

void LockWaiting(const FileDescriptor& lock, int operation, const std::filesystem::path& file) {
    while (flock(lock.Get(), operation) != 0) {
        if (errno != EINTR) {
            FailAccess(file, "lock", errno);
        }
    }
}

// A reader that cannot create the lock file (a read-only folder) still gets a whole file, since writers
// replace it by renaming; a folder that does not exist holds no registry at all.
FileDescriptor OpenLockForReading(const std::filesystem::path& lockFile) {
    FileDescriptor lock(open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
    if (!lock.IsOpen() && errno == EACCES) {
        lock = FileDescriptor(open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    }
    return lock;
}

FileDescriptor OpenLockForWriting(const std::filesystem::path& lockFile) {
    FileDescriptor lock(open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
    if (!lock.IsOpen()) {
        FailAccess(lockFile, "open", errno);
    }
    return lock;
}

} // namespace

RegistryStore::RegistryStore(std::filesystem::path file) : m_file(std::move(file)) {}

RegistryStore RegistryStore::Default() {
    if (const char* file = std::getenv("COURSEHOST_REGISTRY"); file != nullptr && *file != '\0') {
        return RegistryStore(file);
    }
    return RegistryStore(DataFolder() / "coursehost" / "registry.reg");
}

std::optional<std::string> RegistryStore::ReadValue(std::string_view keyPath,
                                                    std::string_view valueName) const {
    return Load().Value(keyPath, valueName);
}

bool RegistryStore::KeyExists(std::string_view keyPath) const {
    return Load().HasKey(keyPath);
}

void RegistryStore::WriteValue(std::string_view keyPath, std::string_view valueName, std::string_view value) {
    // Checked on a scratch document first, so that a path or text the file cannot hold touches nothing.
    RegistryDocument().SetValue(keyPath, valueName, value);
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path().empty() ? "." : m_file.parent_path(), error);
    if (error) {
        FailAccess(m_file.parent_path(), "create the folder", error.value());
    }
    const auto lock = OpenLockForWriting(LockFileOf(m_file));
    LockWaiting(lock, LOCK_EX, m_file);
    auto document = ReadDocument();
    document.SetValue(keyPath, valueName, value);
    WriteFileDurably(m_file, document.Serialise());
}

void RegistryStore::DeleteKey(std::string_view keyPath) {
    auto lock = OpenLockForReading(LockFileOf(m_file));
    if (!lock.IsOpen()) {
        if (errno == ENOENT) {
            return;
        }
        FailAccess(LockFileOf(m_file), "open", errno);
    }
    LockWaiting(lock, LOCK_EX, m_file);
    auto document = ReadDocument();
    if (!document.HasKey(keyPath)) {
        return;
    }
    document.RemoveKey(keyPath);
    WriteFileDurably(m_file, document.Serialise());
}

RegistryDocument RegistryStore::Load() const {
    const auto lock = OpenLockForReading(LockFileOf(m_file));
    if (lock.IsOpen()) {
        LockWaiting(lock, LOCK_SH, m_file);
    }
    return ReadDocument();
}

RegistryDocument RegistryStore::ReadDocument() const {
    const std::optional<std::string> text = ReadFileContent(m_file, RegistryDocument::kMaxTextBytes + 1);
    if (!text) {
        return {};
    }
    return RegistryDocument::Parse(*text, m_file.string());
}

} // namespace platform::system
