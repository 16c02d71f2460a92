#pragma once

#include "demo/generator/Canvas.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

// The drawings a lesson's phrases can show, by name ("picture = apple" in a lesson file), each 200 x 150
// pixels, written into the course's "pictures" folder as <name>.bmp.
class LessonPictures {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;

    static std::vector<std::string> Names();
    // Throws std::invalid_argument for a name that is not one of Names().
    static Canvas Draw(std::string_view name);
    // Throws std::runtime_error when a picture cannot be written.
    static void WriteAll(const std::filesystem::path& folder);
};

} // namespace demo
