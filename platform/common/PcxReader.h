#pragma once

// Checklist:
// - Recognises: the PCX signature
// - Decode: run-length encoded PCX in 1, 2, 4 or 8 bits per pixel and up to four planes, with every length
// checked

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::common {

// A decoded PCX picture: width x height pixels, rows top to bottom, each 0xAARRGGBB.
struct PcxImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Reads ZSoft PCX files, which Qt has no reader for: run-length encoded, 1, 2, 4 or 8 bits per pixel in up
// to four planes; 8-bit single-plane pictures take the 256-colour palette at the end of the file, 8-bit
// three- and four-plane pictures are direct colour, everything else takes the 16-colour header palette
// (one-bit single-plane pictures are black and white). Free of any toolkit so that it can be fuzzed on its
// own.
class PcxReader {
public:
    // True when the bytes start like a PCX file.
    static bool Recognises(std::span<const uint8_t> file);
    // Nothing for a malformed or truncated file: every length read from the header is checked first.
    static std::optional<PcxImage> Decode(std::span<const uint8_t> file);
};

} // namespace platform::common
