#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace components {

// The folder of the course on this machine: $COURSEHOST_COURSE when set, else the folder "course" beside the
// component libraries (in the build folder), else the demo course of the installed tree. Subfolders: "menu"
// with "pcx" and "res" for the main menu, "components" for the pictures the components draw, "texts" for the
// resource texts.
class CourseFolder {
public:
    static std::filesystem::path Root();
    // The course on the lab's server share, which -server reads: $COURSEHOST_SERVER_COURSE; nothing when
    // it is not set.
    static std::optional<std::filesystem::path> ServerRoot();
    // The course a components folder serves when no setting names one.
    static std::filesystem::path BesideComponents(const std::filesystem::path& components);

    // A folder as the course's paths are handed out: ending with the path separator.
    static std::string WithSeparator(const std::filesystem::path& folder);
};

} // namespace components
