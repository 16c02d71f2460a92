#include "platform/system/RegistryStore.h"

#include "core/Error.h"
#include "platform/system/DurableFile.h"
#include "platform/system/FileContent.h"
#include "platform/system/FileDescriptor.h"
#include "platform/system/KnownFolders.h"
#include "platform/system/RegistryDocument.h"
#include "platform/system/Settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform::system {
namespace {

constexpr int32_t kPathFileAccessError = 75;
// The umask may narrow this. Other users can then open the lock file only for reading, which is
// when OpenLockForReading needs its second attempt.
constexpr mode_t kNewFileMode = 0644;

// The error number is a parameter because create_directories reports through an error_code and the
// other callers through errno.
[[noreturn]] void FailAccess(const std::filesystem::path& file, std::string_view doing, int error) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot " + std::string(doing) + " " +
                                                file.string() + ": " + std::strerror(error));
}

// "registry.reg" gives "registry.reg.lock". The registry file itself cannot carry the lock: each
// write puts a new inode in its place, and a lock on the old inode would exclude nobody.
std::filesystem::path LockFileOf(const std::filesystem::path& file) {
    auto lock = file;
    lock += ".lock";
    return lock;
}

std::filesystem::path SystemFile() {
    if (const auto file = Settings::Process().Value("SystemRegistryFile")) {
        return *file;
    }
    return "/etc/coursehost/registry.reg";
}

void LockWaiting(const FileDescriptor& lock, int operation, const std::filesystem::path& file) {
    // Without LOCK_NB the call blocks until the lock is free. A signal can end the wait with
    // EINTR, which is no failure, so it waits again.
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
        // The lock file exists but belongs to someone else, or cannot be created. flock does not
        // need a descriptor open for writing on a local Linux file system, so a read-only one
        // serves too.
        lock = FileDescriptor(open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    }
    return lock;
}

FileDescriptor OpenLockForWriting(const std::filesystem::path& lockFile) {
    FileDescriptor lock(open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
    // Unlike a reader, a writer must not go on without the lock: two writers could both read the
    // old file, and the later rename would drop the earlier change.
    if (!lock.IsOpen()) {
        FailAccess(lockFile, "open", errno);
    }
    return lock;
}

// What tells one version of a file from the next: a writer renames a new file into place, which changes the
// inode and the change time even when size and modification time stay.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    // timespec has no comparison of its own, so its seconds and nanoseconds are compared one by
    // one.
    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Nothing when the file cannot be looked at; reading it then says why.
std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// The parsed registry files of the process, each kept with the stamp of the file it came from, so that a
// lookup parses a file again only when it changed. A file that could not be parsed keeps its error likewise.
class ParsedFiles {
public:
    // Either document or failure is set, not both; Load tests failure first.
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const RegistryDocument> document;
        std::optional<core::Error> failure;
    };

    static ParsedFiles& Instance() {
        static ParsedFiles files;
        return files;
    }

    // Returns a copy, so the caller works without the mutex, and its document stays alive even
    // when Keep replaces the entry meanwhile. An entry with another stamp counts as absent and
    // stays until Keep overwrites it.
    std::optional<Entry> Find(const std::filesystem::path& file, const FileStamp& stamp) const {
        const std::lock_guard guard(m_mutex);
        const auto found = m_entries.find(file);
        if (found == m_entries.end() || !(found->second.stamp == stamp)) {
            return std::nullopt;
        }
        return found->second;
    }

    void Keep(const std::filesystem::path& file, Entry entry) {
        const std::lock_guard guard(m_mutex);
        m_entries.insert_or_assign(file, std::move(entry));
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::filesystem::path, Entry> m_entries;
};

} // namespace

RegistryStore::RegistryStore(std::filesystem::path file) : m_file(std::move(file)) {}

// The system store is built by the other constructor and so has no store beneath it, which ends
// the recursion in ReadValue and KeyExists.
RegistryStore::RegistryStore(std::filesystem::path file, const std::filesystem::path& systemFile)
    : m_file(std::move(file)), m_system(std::make_shared<const RegistryStore>(systemFile)) {}

RegistryStore RegistryStore::Default() {
    if (const auto file = Settings::Process().Value("RegistryFile")) {
        return RegistryStore(*file);
    }
    return RegistryStore(KnownFolders::UserData() / "registry.reg", SystemFile());
}

std::optional<std::string> RegistryStore::ReadValue(std::string_view keyPath,
                                                    std::string_view valueName) const {
    // The choice is made for each value, not for each key: if the system file sets only "a" under
    // a key, "a" comes from there and "b" still from the own file. An error in the system file
    // ends the lookup.
    if (m_system) {
        if (auto value = m_system->ReadValue(keyPath, valueName)) {
            return value;
        }
    }
    return Load()->Value(keyPath, valueName);
}

bool RegistryStore::KeyExists(std::string_view keyPath) const {
    return (m_system && m_system->KeyExists(keyPath)) || Load()->HasKey(keyPath);
}

void RegistryStore::WriteValue(std::string_view keyPath, std::string_view valueName, std::string_view value) {
    // Checked on a scratch document first, so that a path or text the file cannot hold touches nothing.
    RegistryDocument().SetValue(keyPath, valueName, value);
    std::error_code error;
    // The folder must exist before the lock file can be created in it. A bare file name has an
    // empty parent path, for which "." stands in.
    std::filesystem::create_directories(m_file.parent_path().empty() ? "." : m_file.parent_path(), error);
    if (error) {
        FailAccess(m_file.parent_path(), "create the folder", error.value());
    }
    const auto lock = OpenLockForWriting(LockFileOf(m_file));
    LockWaiting(lock, LOCK_EX, m_file);
    // Not Load: it would ask for a shared lock through a second descriptor, and flock would make
    // that wait for the exclusive lock held here, forever. A malformed file throws at this point
    // and is left as it is.
    auto document = ReadDocument();
    document.SetValue(keyPath, valueName, value);
    Write(std::move(document));
}

void RegistryStore::DeleteKey(std::string_view keyPath) {
    auto lock = OpenLockForReading(LockFileOf(m_file));
    if (!lock.IsOpen()) {
        // Opening creates a missing lock file, so ENOENT means that the folder is missing, and
        // with it any key to delete.
        if (errno == ENOENT) {
            return;
        }
        FailAccess(LockFileOf(m_file), "open", errno);
    }
    LockWaiting(lock, LOCK_EX, m_file);
    auto document = ReadDocument();
    // Leaving without a write keeps the file's stamp, so no process has to parse again.
    if (!document.HasKey(keyPath)) {
        return;
    }
    document.RemoveKey(keyPath);
    Write(std::move(document));
}

std::shared_ptr<const RegistryDocument> RegistryStore::Load() const {
    const auto lock = OpenLockForReading(LockFileOf(m_file));
    if (lock.IsOpen()) {
        LockWaiting(lock, LOCK_SH, m_file);
    }
    // Taken before the read, to be compared with a second stamp after it. A missing file has no
    // stamp, so its empty document is not cached.
    const std::optional<FileStamp> before = StampOf(m_file);
    if (before) {
        if (auto kept = ParsedFiles::Instance().Find(m_file, *before)) {
            if (kept->failure) {
                // An unchanged file that failed before fails again with the same error, without
                // another parse.
                throw *kept->failure;
            }
            return kept->document;
        }
    }
    ParsedFiles::Entry entry;
    try {
        entry.document = std::make_shared<const RegistryDocument>(ReadDocument());
    } catch (const core::Error& error) {
        entry.failure = error;
    }
    // Kept only when the file did not change while it was read, as a reader without the lock may see.
    if (const std::optional<FileStamp> after = StampOf(m_file); before && after && *after == *before) {
        entry.stamp = *after;
        ParsedFiles::Instance().Keep(m_file, entry);
    }
    if (entry.failure) {
        throw *entry.failure;
    }
    return entry.document;
}

// The caller must hold the exclusive lock, so that the stamp taken after the replacement belongs
// to the text just written. The document is serialised before it is moved into the cache.
void RegistryStore::Write(RegistryDocument document) const {
    WriteFileDurably(m_file, document.Serialise());
    if (const std::optional<FileStamp> stamp = StampOf(m_file)) {
        ParsedFiles::Instance().Keep(
            m_file, {*stamp, std::make_shared<const RegistryDocument>(std::move(document)), std::nullopt});
    }
}

RegistryDocument RegistryStore::ReadDocument() const {
    // One byte more than the limit is requested, so that a text of exactly kMaxTextBytes can be
    // told from a longer one.
    const std::optional<std::string> text = ReadFileContent(m_file, RegistryDocument::kMaxTextBytes + 1);
    if (!text) {
        return {};
    }
    return RegistryDocument::Parse(*text, m_file.string());
}

} // namespace platform::system
