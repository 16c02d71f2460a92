#pragma once

#include <filesystem>
#include <string>

namespace components {

// The folder of the course on this machine: $COURSEHOST_COURSE when set, else the folder "course" beside the
// component libraries (which lie beside the program). Subfolders: "menu" with "pcx" and "res" for the main
// menu, "components" for the pictures the components draw, "texts" for the resource texts.
class CourseFolder {
public:
    static std::filesystem::path Root();

    // A folder as the course's paths are handed out: ending with the path separator.
    static std::string WithSeparator(const std::filesystem::path& folder);
};

} // namespace components
