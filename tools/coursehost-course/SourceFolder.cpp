/*
 * Maps the short names in a course source to paths relative to its folder. PictureFile looks on
 * the disk, while SoundFile just builds the path.
 */
#include "tools/coursehost-course/SourceFolder.h"

#include "platform/system/Utf8Path.h"

#include <string>

namespace coursetool {

// Backslash and colon are refused on every system, so "C:sun" fails on Linux too.
bool SourceFolder::IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos && name != "." &&
           name != "..";
}

std::optional<std::filesystem::path> SourceFolder::PictureFile(const std::filesystem::path& source,
                                                               std::string_view name) {
    if (!IsPlainName(name))
        return std::nullopt;
    // The first match wins: sun.png hides sun.bmp. Both letter cases are tried, as some file
    // systems tell them apart.
    for (const char* extension : {".png", ".bmp", ".pcx", ".PNG", ".BMP", ".PCX"}) {
        const std::filesystem::path file =
            std::filesystem::path("pictures") / platform::system::PathFromUtf8(std::string(name) + extension);
        if (std::filesystem::is_regular_file(source / file))
            return file;
    }
    return std::nullopt;
}

std::filesystem::path SourceFolder::SoundFile(std::string_view name) {
    return std::filesystem::path("sounds") / platform::system::PathFromUtf8(name);
}

} // namespace coursetool
