#pragma once

#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host::test {

// A temporary folder with the writers the menu and catalogue tests need.
class TestFolder {
public:
    const std::filesystem::path& Path() const { return m_folder.Path(); }
    // The folder's path as text, with a trailing separator, as the host is handed folders.
    std::string Folder() const;
    // Writes the bytes to a file of the folder (subfolders made as needed) and returns its full path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    // Lines joined and ended with CR LF.
    std::string WriteLines(std::string_view relative, const std::vector<std::string>& lines) const;
    // A file that starts like a BMP of that size, enough for a picture to be loaded.
    std::string WriteBitmap(std::string_view relative, int width, int height) const;

    static std::string CrLfLines(const std::vector<std::string>& lines);

private:
    TemporaryFolder m_folder;
};

} // namespace host::test
