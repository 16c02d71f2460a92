/*
 * Finds the course folders from the environment first and, for the local course, then from folders
 * placed relative to the component library. Nothing is cached, so each call looks at the
 * environment and the disk again.
 */
#include "components/common/CourseFolder.h"

#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileSystem.h"
#include "platform/system/InstallLayout.h"

#include <cstdlib>

namespace components {

std::filesystem::path CourseFolder::Root() {
    // A variable set to nothing counts as not set; a relative path is resolved against the current
    // directory.
    if (const char* course = std::getenv("COURSEHOST_COURSE"); course != nullptr && *course != '\0')
        return std::filesystem::absolute(course);
    // The address of a function in this library identifies the library's file, so the search
    // starts at the components and not at the program that loaded them.
    const auto components =
        platform::system::DynamicLibrary::FileContaining(reinterpret_cast<const void*>(&CourseFolder::Root))
            .parent_path();
    return BesideComponents(components);
}

std::filesystem::path CourseFolder::BesideComponents(const std::filesystem::path& components) {
    const auto beside = components / "course";
    if (platform::system::PathExists(beside))
        return beside;
    const auto installed = platform::system::InstallLayout::OfComponentsFolder(components).DemoCourseFolder();
    // With neither folder present the answer is still the one beside the components, so a returned
    // path need not exist.
    return platform::system::PathExists(installed) ? installed : beside;
}

std::optional<std::filesystem::path> CourseFolder::ServerRoot() {
    if (const char* course = std::getenv("COURSEHOST_SERVER_COURSE"); course != nullptr && *course != '\0')
        return std::filesystem::absolute(course);
    return std::nullopt;
}

// A separator already there is not doubled; an empty path becomes the separator alone.
std::string CourseFolder::WithSeparator(const std::filesystem::path& folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != platform::system::kPathSeparator)
        text += platform::system::kPathSeparator;
    return text;
}

} // namespace components
