/*
 * Replaces file contents and makes folders with POSIX calls, turning failures into core::Error
 * through FailAccess. In WriteFileDurably a TemporaryFile owns the new file's name and descriptor
 * while helpers fill it through that descriptor; if one throws, the destructor removes the file.
 * Permissions, bytes, fsync and close all come before the rename, and the parent folder is synced
 * after it.
 */
#include "platform/system/DurableFile.h"

#include "core/Error.h"
#include "platform/system/DurableTemporaries.h"
#include "platform/system/FileDescriptor.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::system {
namespace {

constexpr int32_t kPathFileAccessError = 75;
// The kernel takes the umask off.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;
constexpr int kNameAttempts = 100;

[[noreturn]] void FailAccess(const std::filesystem::path& file, std::string_view doing, int error) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot " + std::string(doing) + " " +
                                                file.string() + ": " + std::strerror(error));
}

// A bare name such as "notes.txt" has an empty parent path, which open would reject, so the
// current folder stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// The temporary file, removed when it dies unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        // Only a name already taken is worth another try with a new name; any other error ends the
        // loop at once. If the constructor throws, the destructor does not run, so a file that
        // someone else has under that name is not unlinked.
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            m_name = TemporaryNameFor(target).string();
            m_descriptor = FileDescriptor(
                open(m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
            if (m_descriptor.IsOpen()) {
                return;
            }
            if (errno != EEXIST) {
                FailAccess(target, "write", errno);
            }
        }
        FailAccess(target, "write", EEXIST);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!m_renamed) {
            unlink(m_name.c_str());
        }
    }

    const FileDescriptor& Descriptor() const { return m_descriptor; }
    bool Close() { return m_descriptor.Close(); }
    void RenameTo(const std::filesystem::path& target) {
        if (rename(m_name.c_str(), target.c_str()) != 0) {
            FailAccess(target, "replace", errno);
        }
        // Set only after rename succeeds. From then on the temporary name is no longer ours, and
        // the destructor must leave it alone.
        m_renamed = true;
    }

private:
    std::string m_name;
    FileDescriptor m_descriptor;
    bool m_renamed = false;
};

void WriteAll(const FileDescriptor& file, std::string_view bytes, const std::filesystem::path& target) {
    while (!bytes.empty()) {
        const auto written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write that takes nothing sets no errno, so EIO is reported for it instead of a stale
        // value.
        if (written <= 0) {
            FailAccess(target, "write", written < 0 ? errno : EIO);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// An existing file keeps its permissions; a link or anything else in its place does not lend its own.
void KeepPermissions(const FileDescriptor& file, const std::filesystem::path& target) {
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits. The
    // umask does not apply to fchmod, so a file that was 0664 becomes exactly 0664 again, even
    // under a umask of 022.
    if (fchmod(file.Get(), status.st_mode & 07777) != 0) {
        FailAccess(target, "set the permissions of", errno);
    }
}

// So that the rename itself survives a power cut. The data is already safe, so a failure is no error.
void SyncFolder(const std::filesystem::path& target) {
    const FileDescriptor folder(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) {
        fsync(folder.Get());
    }
}

} // namespace

void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    TemporaryFile temporary(file);
    KeepPermissions(temporary.Descriptor(), file);
    WriteAll(temporary.Descriptor(), bytes, file);
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on an empty or partial file.
    if (fsync(temporary.Descriptor().Get()) != 0) {
        FailAccess(file, "write", errno);
    }
    if (!temporary.Close()) {
        FailAccess(file, "write", errno);
    }
    temporary.RenameTo(file);
    SyncFolder(file);
    RemoveStaleTemporaries(file);
}

bool CreateFolderDurably(const std::filesystem::path& folder) {
    if (mkdir(folder.c_str(), kNewFolderMode) != 0) {
        // Saved because the lstat below may overwrite errno.
        const int error = errno;
        struct stat status {};
        if (error == EEXIST && lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            return false;
        }
        // EEXIST here means that something other than a folder holds the name, or that lstat
        // failed, so the message says "not a directory" rather than "exists".
        FailAccess(folder, "make the folder", error == EEXIST ? ENOTDIR : error);
    }
    SyncFolder(folder);
    return true;
}

} // namespace platform::system
