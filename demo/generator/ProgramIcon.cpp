/*
 * Draws a square icon as a gradient, a rim and a centred letter, with rim and letter sizes derived
 * from the icon's size. WriteAll repeats this for each entry of kSizes and relies on
 * PngFile::Write to create the folders.
 */
#include "demo/generator/ProgramIcon.h"

#include "demo/generator/BitmapFont.h"
#include "demo/generator/PngFile.h"

#include <algorithm>
#include <array>
#include <string>

namespace demo {

namespace {

constexpr std::array kSizes{16, 22, 24, 32, 48, 64, 128, 256};
constexpr Colour kTop{16, 28, 66};
constexpr Colour kBottom{24, 96, 120};
constexpr Colour kRim{250, 244, 226};
constexpr Colour kLetter{233, 195, 75};
constexpr Colour kShadow{8, 14, 33};

} // namespace

Canvas ProgramIcon::Draw(int size) {
    Canvas icon(size, size, kTop);
    icon.Gradient(0, 0, size, size, kTop, kBottom);
    // The rim is 16 pixels wide at size 256 and 1 at size 16; the lower bound keeps it from
    // vanishing at sizes below that.
    icon.Frame(0, 0, size, size, std::max(1, size / 16), kRim);
    // The letter fills about two thirds of the height.
    const int scale = std::max(1, size * 2 / 3 / BitmapFont::kHeight);
    icon.Caption(0, 0, size, size, "Z", scale, kLetter, kShadow);
    return icon;
}

void ProgramIcon::WriteAll(const std::filesystem::path& themeFolder, std::string_view name) {
    for (const int size : kSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        PngFile::Write(Draw(size), themeFolder / folder / "apps" / (std::string(name) + ".png"));
    }
}

} // namespace demo
