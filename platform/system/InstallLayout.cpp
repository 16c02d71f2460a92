/*
 * Derives the folders of an installed tree from the program folder by joining fixed relative
 * steps, without touching the disk. OfComponentsFolder goes the opposite way, from a components
 * folder back to the program folder, so its step has to match the path that ComponentsFolder
 * builds. Only Find asks the file system, through PathExists.
 */
#include "platform/system/InstallLayout.h"

#include "platform/system/FileSystem.h"
#include "platform/system/InstallSteps.h"

namespace platform::system {

namespace {

std::filesystem::path Step(const std::filesystem::path& from, std::string_view step) {
    // Resolves ".." in the text alone: /usr/bin with ../lib gives /usr/lib, and symbolic links are
    // not followed.
    return (from / step).lexically_normal();
}

} // namespace

InstallLayout::InstallLayout(std::filesystem::path programFolder)
    : m_programFolder(std::move(programFolder)) {}

InstallLayout InstallLayout::OfComponentsFolder(const std::filesystem::path& componentsFolder) {
    return InstallLayout(Step(componentsFolder, kComponentsToProgram));
}

std::filesystem::path InstallLayout::LibraryFolder() const {
    return Step(m_programFolder, kProgramToLibraries);
}

std::filesystem::path InstallLayout::PrivateFolder() const {
    return LibraryFolder() / "coursehost";
}

std::filesystem::path InstallLayout::ComponentsFolder() const {
    return PrivateFolder() / "components";
}

std::filesystem::path InstallLayout::DemoCourseFolder() const {
    return Step(m_programFolder, kProgramToData) / "coursehost" / "demo";
}

std::filesystem::path InstallLayout::Find(std::string_view fileName,
                                          const std::filesystem::path& installedFolder) const {
    const auto beside = m_programFolder / fileName;
    if (PathExists(beside)) {
        return beside;
    }
    const auto installed = installedFolder / fileName;
    return PathExists(installed) ? installed : beside;
}

} // namespace platform::system
