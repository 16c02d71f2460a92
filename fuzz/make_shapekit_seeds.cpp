// Writes the region fuzzer's seeds, one small picture per format, so that no binary file is kept in the tree.
// The layout is the one fuzz_shapekit.cpp reads (see its opening comment).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

struct Seed {
    std::string name;
    std::uint8_t format; // the fuzzer's format byte, 0 for the first format
    std::uint8_t width;  // the real width and height, written less one as the fuzzer reads them
    std::uint8_t height;
    std::int8_t frameCount;
    std::int8_t frameNumber;
    std::uint8_t transparent[3];
    std::vector<std::uint8_t> himetric; // empty: the picture reports its bitmap's own size
    std::vector<std::uint8_t> palette;  // 3 bytes an entry
    std::vector<std::uint8_t> rowPattern;
    int rows;
};

std::vector<std::uint8_t> Bytes(const Seed& seed) {
    std::vector<std::uint8_t> bytes = {seed.format,
                                       static_cast<std::uint8_t>(seed.width - 1),
                                       static_cast<std::uint8_t>(seed.height - 1),
                                       static_cast<std::uint8_t>(seed.frameCount),
                                       static_cast<std::uint8_t>(seed.frameNumber),
                                       seed.transparent[0],
                                       seed.transparent[1],
                                       seed.transparent[2],
                                       static_cast<std::uint8_t>(seed.himetric.empty() ? 0 : 1)};
    bytes.insert(bytes.end(), seed.himetric.begin(), seed.himetric.end());
    bytes.push_back(static_cast<std::uint8_t>(seed.palette.size() / 3));
    bytes.insert(bytes.end(), seed.palette.begin(), seed.palette.end());
    for (int row = 0; row < seed.rows; ++row)
        bytes.insert(bytes.end(), seed.rowPattern.begin(), seed.rowPattern.end());
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    const std::vector<Seed> seeds = {
        {"indexed1-beyond", 0, 12, 9, 3, 4, {200, 200, 200}, {}, {0, 0, 0, 255, 255, 255}, {0xB3, 0xF0}, 9},
        {"indexed4",
         1,
         7,
         3,
         0,
         0,
         {90, 45, 30},
         {},
         {100, 50, 20, 117, 50, 20},
         {0x01, 0x12, 0x20, 0x10},
         3},
        {"indexed8-short", 2, 5, 5, 2, 2, {5, 5, 5}, {}, {200, 0, 0, 0, 200, 0}, {1, 2, 3, 4, 5}, 2},
        {"rgb565-frames", 3, 6, 8, 4, 2, {13, 200, 77}, {}, {}, {0x29, 0x26, 0x29, 0x16}, 24},
        {"rgb555-no-rows", 4, 3, 2, 5, 1, {0, 0, 0}, {}, {}, {0xFF, 0x7F, 0x10, 0x42}, 1},
        {"rgb24-himetric",
         5,
         4,
         4,
         2,
         1,
         {10, 10, 10},
         {0x09, 0x01, 0x9F, 0x00},
         {},
         {10, 10, 10, 200, 100, 50},
         8},
        {"rgb32-pattern", 6, 8, 4, 0, 0, {255, 0, 255}, {}, {}, {0, 0, 0, 0, 255, 0, 255, 0}, 16},
    };
    for (const Seed& seed : seeds) {
        const std::vector<std::uint8_t> bytes = Bytes(seed);
        std::ofstream(folder / seed.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
