/*
 * Reads just enough of a picture file to know its size and keeps that with the path; no pixels are
 * decoded. Load rejects what is missing or cannot be opened as a regular file, then looks for the
 * BM mark. A marked file gets its size from LoadBitmapSize, while any other content counts as 1 x
 * 1.
 */
#include "platform/fake/FakePicture.h"

#include "core/Error.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <system_error>

namespace platform::fake {
namespace {

// The file header (14 bytes) and the start of the information header: its size, then the width and height,
// 16-bit in the old 12-byte core header and 32-bit in every later one.
constexpr size_t kHeaderBytes = 26;
using Header = std::array<unsigned char, kHeaderBytes>;

std::uint32_t LittleEndian(const Header& header, size_t offset, size_t bytes) {
    std::uint32_t value = 0;
    // Goes from the highest byte down, shifting each one in below the last: the bytes 80 02 in
    // hexadecimal give 0x0280, which is 640.
    for (size_t i = bytes; i-- > 0;)
        value = value << 8 | header[offset + i];
    return value;
}

core::Error InvalidPicture() {
    return core::Error(FakePicture::kInvalidPicture, "Invalid picture");
}

// A negative height marks a bitmap stored top row first.
PicturePtr LoadBitmapSize(const std::filesystem::path& file, const Header& header, std::streamsize length) {
    // The size fields end at byte 26, so a shorter file would leave some of them at the zeros the
    // header was filled with.
    if (length < static_cast<std::streamsize>(kHeaderBytes))
        throw InvalidPicture();
    // The 12-byte header has its height at offset 20, not 22, and its sizes are unsigned, so they
    // need no sign handling.
    if (LittleEndian(header, 14, 4) == 12)
        return std::make_shared<FakePicture>(file, static_cast<int>(LittleEndian(header, 18, 2)),
                                             static_cast<int>(LittleEndian(header, 20, 2)));
    const auto width = static_cast<std::int32_t>(LittleEndian(header, 18, 4));
    const auto height = static_cast<std::int32_t>(LittleEndian(header, 22, 4));
    // The smallest 32-bit number has no positive counterpart, so negating it below would overflow.
    if (height == std::numeric_limits<std::int32_t>::min())
        throw InvalidPicture();
    return std::make_shared<FakePicture>(file, width, height < 0 ? -height : height);
}

} // namespace

FakePicture::FakePicture(std::filesystem::path source, int width, int height)
    : m_source(std::move(source)), m_width(width), m_height(height) {}

PicturePtr FakePicture::Load(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code the query does not throw by itself, so a missing file ends in the
    // file-not-found error below.
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    std::ifstream input(file, std::ios::binary);
    // A folder exists but is not a regular file, so it gives the invalid picture error, as does a
    // file that cannot be opened.
    if (!std::filesystem::is_regular_file(status) || !input)
        throw InvalidPicture();
    Header header{};
    input.read(reinterpret_cast<char*>(header.data()), header.size());
    // A short file is no error here: the count of bytes read decides whether the mark, and later
    // the size fields, are there.
    const std::streamsize length = input.gcount();
    if (length >= 2 && header[0] == 'B' && header[1] == 'M')
        return LoadBitmapSize(file, header, length);
    return std::make_shared<FakePicture>(file, 1, 1);
}

} // namespace platform::fake
