/*
 * Answers path questions from the file attributes Windows reports, finds the program's folder from
 * its module name, and changes the process's current folder.
 */
#include "core/Error.h"
#include "platform/system/FileSystem.h"

#include <string>
#include <windows.h>

namespace platform::system {

bool PathExists(const std::filesystem::path& path) {
    return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::filesystem::path ProgramFolder() {
    std::wstring file(MAX_PATH, L'\0');
    // GetModuleFileNameW fills the buffer and returns its full size when the path does not fit, so
    // only a smaller length is a complete path. A path of 300 characters fills the first 260, and
    // the next round with 520 returns 300.
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
        if (length == 0) {
            throw core::Error(core::ErrorNumber::kPathNotFound, "Path not found: the program's own file");
        }
        if (length < file.size()) {
            // Drops the unused zeros, which would otherwise stay part of the path.
            file.resize(length);
            return std::filesystem::path(file).parent_path();
        }
        file.resize(file.size() * 2);
    }
}

void SetCurrentFolder(const std::filesystem::path& folder) {
    if (folder.empty() || !SetCurrentDirectoryW(folder.c_str())) {
        throw core::Error::Standard(core::ErrorNumber::kPathNotFound);
    }
}

} // namespace platform::system
