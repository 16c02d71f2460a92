#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the object goes.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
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
    std::filesystem::path m_path;
};

} // namespace host::test
