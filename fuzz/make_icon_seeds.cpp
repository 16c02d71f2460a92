// Writes the seed corpus of the icon mask fuzzer into the folder given: cursors as the demo draws them.
#include "demo/generator/Canvas.h"
#include "demo/generator/CurFile.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_icon_seeds FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        constexpr demo::Colour kMasked{255, 0, 255};
        demo::Canvas pointer(32, 32, kMasked);
        pointer.FillRect(4, 3, 6, 18, {232, 192, 64});
        demo::CurFile::Write(pointer, kMasked, 4, 3, folder / "pointer.cur");
        demo::Canvas odd(13, 7, kMasked);
        odd.FillRect(0, 0, 5, 7, {0, 0, 0});
        demo::CurFile::Write(odd, kMasked, 12, 6, folder / "odd-width.cur");
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
