/*
 * Builds a PCX file in memory: a 128-byte header, the run-length packed scan lines and, if given,
 * a closing palette of 256 colours behind its 0x0C marker. Lines are packed one at a time, so a
 * run does not cross into the next line or plane.
 */
#include "tests/platform/common/PcxWriter.h"

#include <algorithm>

namespace {

void PutWord(std::vector<std::uint8_t>& out, size_t at, int value) {
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Encode(std::vector<std::uint8_t>& out, const std::uint8_t* line, int length) {
    for (int at = 0; at < length;) {
        int run = 1;
        while (at + run < length && run < 63 && line[at + run] == line[at])
            ++run;
        // A byte with both top bits set would read as a marker, so even a single 0xC5 becomes C1
        // C5. The count has six bits, hence the limit of 63.
        if (run > 1 || (line[at] & 0xC0) == 0xC0)
            out.push_back(static_cast<std::uint8_t>(0xC0 | run));
        out.push_back(line[at]);
        at += run;
    }
}

} // namespace

std::vector<std::uint8_t> PcxWriter::Write(const Layout& layout, const std::vector<std::uint8_t>& lines,
                                           const std::vector<std::uint8_t>& palette16,
                                           const std::vector<std::uint8_t>& palette256) {
    std::vector<std::uint8_t> out(128, 0);
    out[0] = 0x0A;
    out[1] = 5;
    out[2] = 1;
    out[3] = static_cast<std::uint8_t>(layout.bitsPerPixel);
    // The header holds inclusive edges, and left and top stay 0: a width of 10 is stored as 9.
    PutWord(out, 8, layout.width - 1);
    PutWord(out, 10, layout.height - 1);
    // More than 48 bytes would run into the header fields from offset 64 on.
    std::copy(palette16.begin(), palette16.end(), out.begin() + 16);
    out[65] = static_cast<std::uint8_t>(layout.planes);
    PutWord(out, 66, layout.bytesPerLine);
    const int count = layout.height * layout.planes;
    for (int line = 0; line < count; ++line)
        Encode(out, lines.data() + static_cast<size_t>(line) * layout.bytesPerLine, layout.bytesPerLine);
    if (!palette256.empty()) {
        out.push_back(0x0C);
        out.insert(out.end(), palette256.begin(), palette256.end());
    }
    return out;
}
