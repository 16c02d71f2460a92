#pragma once

#include <filesystem>
#include <string_view>

// A fresh, empty folder under the system's temporary folder, removed with everything in it when the object
// dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }
    // Writes the bytes to a file of the folder, making subfolders as needed; returns its full path.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};
