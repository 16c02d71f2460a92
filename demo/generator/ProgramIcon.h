#pragma once

#include "demo/generator/Canvas.h"

#include <filesystem>
#include <string_view>

namespace demo {

// The program's icon for the desktop's menu: the course's letter on the menu's colours, drawn at each size
// of the icon theme rather than scaled, so that the small ones stay sharp.
class ProgramIcon {
public:
    static Canvas Draw(int size);
    // <theme folder>/<size>x<size>/apps/<name>.png for every size. Throws std::runtime_error.
    static void WriteAll(const std::filesystem::path& themeFolder, std::string_view name);
};

} // namespace demo
