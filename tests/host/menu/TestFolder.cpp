#include "TestFolder.h"

#include <atomic>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace host::test {

namespace {

void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

} // namespace

TestFolder::TestFolder() {
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("coursehost-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TestFolder::Folder() const {
    return (m_path / "").string();
}

std::string TestFolder::Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file.string();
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
