#include "platform/common/PictureFolder.h"

#include <algorithm>
#include <string>

namespace platform::common {
namespace {

// The names are UTF-8, on Windows too, where a path made from narrow text would read the ANSI code page.
std::filesystem::path PathOfUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace

std::filesystem::path PictureInFolder(std::string_view folder, std::string_view fileName) {
    const std::filesystem::path name = PathOfUtf8(fileName);
    const bool climbs =
        std::ranges::any_of(name, [](const std::filesystem::path& part) { return part == ".."; });
    const bool drive = fileName.size() >= 2 && fileName[1] == ':';
    if (climbs || drive || name.has_root_path())
        return {};
    if (folder.empty())
        return name;
    return PathOfUtf8(folder) / name;
}

} // namespace platform::common
