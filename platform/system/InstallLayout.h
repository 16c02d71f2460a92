#pragma once

#include <filesystem>
#include <string_view>

namespace platform::system {

// Where the parts of the course host lie relative to its program. In the build folder every part sits beside
// the program; an installed tree follows the install layout (bin/, lib/<multiarch>/ with the program's own
// folder coursehost/ and its components/, share/coursehost/) under whatever prefix it went to. Only the steps
// between those folders are built in, never a folder of the build, so a tree works wherever it lies.
class InstallLayout {
public:
    explicit InstallLayout(std::filesystem::path programFolder);
    // The layout of the tree whose components folder this is (a component finds its tree so).
    static InstallLayout OfComponentsFolder(const std::filesystem::path& componentsFolder);

    const std::filesystem::path& ProgramFolder() const { return m_programFolder; }
    // lib/<multiarch>: the shared libraries.
    std::filesystem::path LibraryFolder() const;
    // lib/<multiarch>/coursehost: the program's own files, the check script among them.
    std::filesystem::path PrivateFolder() const;
    std::filesystem::path ComponentsFolder() const;
    // share/coursehost/demo: the demo course.
    std::filesystem::path DemoCourseFolder() const;

    // The file beside the program when it is there, else in installedFolder when it is there; a file found
    // nowhere is named beside the program, where a message about it makes most sense in the build folder.
    std::filesystem::path Find(std::string_view fileName, const std::filesystem::path& installedFolder) const;

private:
    std::filesystem::path m_programFolder;
};

} // namespace platform::system
