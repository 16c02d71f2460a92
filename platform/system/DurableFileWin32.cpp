/*
 * Windows counterpart of the durable file and folder writes, built on Win32 calls.
 * WriteFileDurably gets an exclusive new file from CreateTemporary, fills and flushes it, closes
 * it, then moves it over the target; whichever step fails, the temporary is deleted before Fail
 * throws. CreateFolderDurably is a single CreateDirectoryW call whose failure is sorted into
 * "already there" or an error.
 */
#include "core/Error.h"
#include "platform/system/DurableFile.h"
#include "platform/system/DurableTemporaries.h"
#include "platform/system/Utf8Path.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <string>
#include <windows.h>

namespace platform::system {
namespace {

constexpr std::int32_t kPathFileAccessError = 75;

// Reads GetLastError itself, so the code of the failed call must still be the current one when
// this is called.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view reason) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot write " + Utf8FromPath(file) +
                                                ": " + std::string(reason) + " (Windows error " +
                                                std::to_string(GetLastError()) + ")");
}

// A new file of its own in the target's folder, never one that is there already.
HANDLE CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = TemporaryNameFor(file);
        HANDLE handle = CreateFileW(temporary.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return handle;
        // Only a name clash is worth another name; a missing folder or denied access would fail
        // the same way each time.
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    Fail(file, "no temporary file can be made beside it");
}

} // namespace

void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    // The error_code overload does not throw, so a target that does not exist yet simply counts as
    // no folder.
    if (std::filesystem::is_directory(file, error))
        Fail(file, "a folder is in its place");
    std::filesystem::path temporary;
    HANDLE handle = CreateTemporary(file, temporary);
    DWORD written = 0;
    // The steps stop at the first failure: the flush runs only when the count written matches the
    // size asked for.
    const bool complete =
        WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && FlushFileBuffers(handle);
    // Closed on success and failure alike, since the handle was opened without sharing and would
    // block both the move and the delete.
    CloseHandle(handle);
    if (complete && MoveFileExW(temporary.wstring().c_str(), file.wstring().c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        RemoveStaleTemporaries(file);
        return;
    }
    // DeleteFileW may change the last error, so the reason is kept across it and put back for Fail
    // to report.
    const DWORD reason = GetLastError();
    DeleteFileW(temporary.wstring().c_str());
    SetLastError(reason);
    Fail(file, complete ? "it cannot be replaced" : "the disk is full or cannot be written");
}

// NTFS journals the new name with the folder, so nothing further is flushed.
bool CreateFolderDurably(const std::filesystem::path& folder) {
    if (CreateDirectoryW(folder.wstring().c_str(), nullptr))
        return true;
    const DWORD reason = GetLastError();
    if (reason == ERROR_ALREADY_EXISTS) {
        const DWORD attributes = GetFileAttributesW(folder.wstring().c_str());
        // A junction or a folder link carries the directory attribute as well, so the reparse
        // point test sends it to the error below instead of passing it off as an existing folder.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
            (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
            return false;
    }
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot make the folder " +
                                                Utf8FromPath(folder) + " (Windows error " +
                                                std::to_string(reason) + ")");
}

} // namespace platform::system
