// Draws the demo course's pictures into a course folder, or the program's icons into an icon theme folder:
//     demo_pictures <course folder>
//     demo_pictures --icons <theme folder> <icon name>

#include "demo/generator/DemoPictures.h"
#include "demo/generator/ProgramIcon.h"

#include <exception>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    const bool icons = argc == 4 && std::string_view(argv[1]) == "--icons";
    if (argc != 2 && !icons) {
        std::cerr << "usage: demo_pictures <course folder>\n"
                     "       demo_pictures --icons <theme folder> <icon name>\n";
        return 2;
    }
    try {
        if (icons)
            demo::ProgramIcon::WriteAll(argv[2], argv[3]);
        else
            demo::DemoPictures(argv[1]).WriteAll();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "demo_pictures: " << failure.what() << '\n';
        return 1;
    }
}
