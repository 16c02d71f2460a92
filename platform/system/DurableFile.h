#pragma once

#include <filesystem>
#include <string_view>

namespace platform::system {

// Makes bytes the whole content of file so that a reader, a killed process or a power cut finds the old
// content or the new one, never a mix, and so that nothing planted in the folder is written through.
//
// POSIX: a temporary file is created exclusively in the file's own folder (O_EXCL, a link at its name is
// never followed), written, fsync'ed, renamed over the file, and the folder fsync'ed. A link in place of
// the file is replaced, not followed. The file keeps the permissions it had; a new one gets 0666 less the
// umask. Windows: the same steps through a temporary file and a write-through rename.
//
// After the rename the temporaries a writer that died left of this file go (DurableTemporaries.h).
//
// Throws core::Error 75 naming the file and the reason (a full disk, a missing or read-only folder, a folder
// in place of the file); the file is then as it was and no temporary file is left.
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

// Creates a folder in one step of the file system, so that of several processes (on several machines
// sharing the parent) creating it at once exactly one succeeds, and makes its name in the parent survive a
// power cut. False when a folder of that name exists already. Throws core::Error 75 naming the folder and
// the reason when it cannot be made, or when a file or a link stands at its name.
bool CreateFolderDurably(const std::filesystem::path& folder);

} // namespace platform::system
