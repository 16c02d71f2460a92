/*
 * Answers questions about paths through std::filesystem's error-code overloads, so that a failed
 * query becomes false, and finds the program's folder through Linux's /proc.
 */
#include "platform/system/FileSystem.h"

#include "core/Error.h"

#include <system_error>

namespace platform::system {

bool PathExists(const std::filesystem::path& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::exists(path, error) && !error;
}

bool IsFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && !error;
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // The link leads to the executable itself, so neither the current folder nor the way the
    // program was started matters.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw core::Error(core::ErrorNumber::kPathNotFound, "Path not found: the program's own file");
    }
    return program.parent_path();
}

void SetCurrentFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The current folder belongs to the whole process: relative paths in every thread resolve
    // against it from here on.
    std::filesystem::current_path(folder, error);
    if (error) {
        throw core::Error::Standard(core::ErrorNumber::kPathNotFound);
    }
}

} // namespace platform::system
