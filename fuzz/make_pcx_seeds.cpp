// Writes a few well-formed PCX files as the PCX fuzzer's seeds, so that no binary file is kept in the tree.
#include "tests/platform/common/PcxWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

void Save(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::vector<std::uint8_t> palette256(768);
    for (std::size_t i = 0; i < palette256.size(); ++i)
        palette256[i] = static_cast<std::uint8_t>(i);
    Save(folder / "eight-bit.pcx",
         PcxWriter::Write({4, 2, 8, 1, 4}, {1, 1, 1, 2, 3, 3, 3, 3}, {}, palette256));
    Save(folder / "three-planes.pcx", PcxWriter::Write({2, 1, 8, 3, 2}, {255, 0, 0, 255, 10, 20}));
    Save(folder / "one-bit.pcx", PcxWriter::Write({8, 2, 1, 1, 2}, {0xA5, 0, 0xFF, 0}));
    return 0;
}
