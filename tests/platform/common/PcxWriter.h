#pragma once

#include <cstdint>
#include <vector>

// Writes PCX files for the tests: planes of already packed scan lines, run-length encoded as the format
// wants.
class PcxWriter {
public:
    struct Layout {
        int width = 0;
        int height = 0;
        int bitsPerPixel = 8;
        int planes = 1;
        int bytesPerLine = 0;
    };

    // lines holds height x planes scan lines of bytesPerLine bytes each; palette16 the 48 header bytes.
    static std::vector<std::uint8_t> Write(const Layout& layout, const std::vector<std::uint8_t>& lines,
                                           const std::vector<std::uint8_t>& palette16 = {},
                                           const std::vector<std::uint8_t>& palette256 = {});
};
