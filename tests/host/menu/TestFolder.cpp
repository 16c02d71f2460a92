/*
 * Writes the files that tests need into a temporary folder, with text lines ended by CR LF and
 * bitmaps reduced to their headers; each writer ends in Write, which returns the full path.
 */
#include "TestFolder.h"

#include <cstdint>

namespace host::test {

namespace {

// Appends the count lowest bytes of value, lowest first: 640 in 4 bytes becomes 80 02 00 00.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

} // namespace

std::string TestFolder::Folder() const {
    // Appending an empty path adds only the separator.
    return (Path() / "").string();
}

std::string TestFolder::Write(std::string_view relative, std::string_view bytes) const {
    return m_folder.Write(relative, bytes).string();
}

std::string TestFolder::WriteLines(std::string_view relative, const std::vector<std::string>& lines) const {
    return Write(relative, CrLfLines(lines));
}

std::string TestFolder::WriteBitmap(std::string_view relative, int width, int height) const {
    std::string bytes = "BM";
    PutLittleEndian(bytes, 54, 4); // file size: the headers alone
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 54, 4); // offset of the pixels
    PutLittleEndian(bytes, 40, 4); // information header size
    PutLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    // The fields so far take 30 bytes; 24 zeros fill up the 54 announced above.
    bytes.append(24, '\0');
    return Write(relative, bytes);
}

std::string TestFolder::CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace host::test
