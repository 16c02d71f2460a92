/*
 * Finds the course folder by trying places in order, a setting first and then the folders that go
 * with the component libraries, and turns folders into UTF-8 text.
 */
#include "components/common/CourseFolder.h"

#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileSystem.h"
#include "platform/system/InstallLayout.h"
#include "platform/system/Settings.h"
#include "platform/system/Utf8Path.h"

namespace components {

std::filesystem::path CourseFolder::Root() {
    if (const auto course = platform::system::Settings::Process().Value("CourseFolder"))
        return std::filesystem::absolute(platform::system::PathFromUtf8(*course));
    // The address of a function of this code leads to the library file that holds it, so the
    // search does not depend on the working directory.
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
    // With neither folder there, the path beside the components is returned although it does not
    // exist, so the result is no proof of a course.
    return platform::system::PathExists(installed) ? installed : beside;
}

std::optional<std::filesystem::path> CourseFolder::ServerRoot() {
    if (const auto course = platform::system::Settings::Process().Value("ServerCourse"))
        return std::filesystem::absolute(platform::system::PathFromUtf8(*course));
    return std::nullopt;
}

std::string CourseFolder::WithSeparator(const std::filesystem::path& folder) {
    std::string text = platform::system::Utf8FromPath(folder);
    // An empty folder gives the separator alone; the empty test must come first, as back() needs a
    // character.
    if (text.empty() || text.back() != platform::system::kPathSeparator)
        text += platform::system::kPathSeparator;
    return text;
}

} // namespace components
