// Draws the demo course's pictures into a course folder: demo_pictures <course folder>.

#include "demo/generator/DemoPictures.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: demo_pictures <course folder>\n";
        return 2;
    }
    try {
        demo::DemoPictures(argv[1]).WriteAll();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "demo_pictures: " << failure.what() << '\n';
        return 1;
    }
}
