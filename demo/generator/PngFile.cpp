/*
 * Builds a whole PNG in memory and writes it in one go. Scanlines flattens the canvas into
 * filtered rows, ZlibStored wraps them in an uncompressed zlib stream, and PutChunk frames that
 * stream between the header and end chunks. Two checksums are involved: Adler-32 covers the raw
 * rows inside the stream, CRC-32 covers each chunk around it.
 */
#include "demo/generator/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace demo {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A stored deflate block holds its length in 16 bits, which sets this limit.
constexpr std::size_t kLongestStoredBlock = 65535;

void PutBigEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t Crc32(const Bytes& bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t Adler32(const Bytes& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        // Reducing at every step keeps both sums below 65521, so they cannot overflow and each
        // fits its 16-bit half of the result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// A chunk is its length, its type, its data and the CRC of type and data.
void PutChunk(Bytes& png, std::string_view type, const Bytes& data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // Marks where the type begins, since the CRC must leave out the length just written.
    const std::size_t checked = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian(png, Crc32(png, checked));
}

// Each row starts with filter type 0 (none).
Bytes Scanlines(const Canvas& canvas) {
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(canvas.Height()) *
                (1 + 3 * static_cast<std::size_t>(canvas.Width())));
    for (int y = 0; y < canvas.Height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < canvas.Width(); ++x) {
            const Colour pixel = canvas.At(x, y);
            raw.insert(raw.end(), {pixel.R, pixel.G, pixel.B});
        }
    }
    return raw;
}

Bytes ZlibStored(const Bytes& raw) {
    Bytes stream{0x78, 0x01};
    std::size_t offset = 0;
    // Runs at least once, so even empty data gets the final block a deflate stream needs. A 256 x
    // 256 canvas gives 256 * 769 = 196864 bytes: three full blocks and one of 259.
    do {
        const std::size_t length = std::min(kLongestStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        // Bit 0 marks the final block; the zero bits above it select the stored type.
        stream.push_back(last ? 1 : 0);
        const auto length16 = static_cast<std::uint16_t>(length);
        const auto complement = static_cast<std::uint16_t>(~length16);
        // Deflate wants the length and its complement low byte first, unlike the big-endian
        // numbers of PNG and the Adler-32 trailer.
        stream.insert(stream.end(),
                      {static_cast<std::uint8_t>(length16), static_cast<std::uint8_t>(length16 >> 8),
                       static_cast<std::uint8_t>(complement), static_cast<std::uint8_t>(complement >> 8)});
        stream.insert(stream.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                      raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    PutBigEndian(stream, Adler32(raw));
    return stream;
}

} // namespace

void PngFile::Write(const Canvas& canvas, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(canvas.Width()));
    PutBigEndian(header, static_cast<std::uint32_t>(canvas.Height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStored(Scanlines(canvas)));
    PutChunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace demo
