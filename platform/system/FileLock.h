#pragma once

#include "platform/system/FileDescriptor.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>

namespace platform::system {

// Who holds a file lock, as the holder wrote it into the locked file.
struct LockHolder {
    std::string HostName;
    std::int64_t ProcessId = 0;
    friend bool operator==(const LockHolder&, const LockHolder&) = default;
};

// This machine's host name and this process's id.
LockHolder ThisProcess();

// An advisory lock on a file that one holder at a time can have, among the processes of one machine and
// among machines that share the file over NFS or SMB. The holder's name is written into the file, so that
// whoever is refused can say who has it. The lock ends with the object or with its process, however that
// ends, as the file system itself drops it; the file stays, and what it names means nothing once nobody
// holds it.
//
// POSIX: an open-file-description lock (fcntl F_OFD_SETLK) on one byte far past the holder's text. Unlike
// a classic fcntl lock it also refuses a second holder inside the same process, and closing some other
// descriptor of the file does not drop it. The locked byte lies beyond the text because SMB servers
// enforce byte-range locks on reads. Windows: LockFileEx on the same byte.
class FileLock {
public:
    // Takes the lock, creating the file when missing (never through a link), and writes holder into it.
    // When someone else has it: the holder named in the file, an empty one when the holder has not
    // written its name yet. A new file is made readable and writable by the folder's group (0664), so that
    // the seats' users of one group can all take it; a file nobody holds that this user may not write is
    // put back anew. Throws core::Error 75 when the file cannot be opened, is not a plain file, or the file
    // system offers no locks (an NFS mount without its lock service); a file this call made is then gone.
    static std::variant<FileLock, LockHolder> Take(const std::filesystem::path& file,
                                                   const LockHolder& holder);

    // Whether the file at that name is locked and names holder: true for the lock a FileLock of this
    // process holds there while the file is still the one it locked.
    static bool IsHeldBy(const std::filesystem::path& file, const LockHolder& holder);

    // Whether the file at the name this lock was taken under is still the locked one: false once it was
    // deleted or replaced, which lets another holder take a lock of its own there.
    bool StillInPlace() const;

private:
    FileLock(FileDescriptor file, std::filesystem::path path)
        : m_file(std::move(file)), m_path(std::move(path)) {}

    FileDescriptor m_file;
    std::filesystem::path m_path;
};

} // namespace platform::system
