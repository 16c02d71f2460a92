/*
 * Converts line ends in two layers: WithCrLf works on text in memory, and WriteCrLf walks a folder
 * tree, reads the files with a listed extension and writes back those that changed. Files are
 * opened in binary mode so that the stream does no translation of its own.
 */
#include "demo/generator/LineEnds.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace demo {

namespace {

constexpr std::array<std::string_view, 3> kTextExtensions = {".txt", ".def", ".cfg"};

bool IsTextFile(const std::filesystem::directory_entry& entry) {
    if (!entry.is_regular_file())
        return false;
    const std::string extension = entry.path().extension().string();
    for (const std::string_view text : kTextExtensions) {
        if (extension == text)
            return true;
    }
    return false;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the stream's buffer directly, so this mainly catches a file that could
    // not be opened.
    if (!in && !in.eof())
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

std::string LineEnds::WithCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // "a\nb\r\n" becomes "a\r\nb\r\n"; a lone CR is kept as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

void LineEnds::WriteCrLf(const std::filesystem::path& courseFolder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(courseFolder)) {
        if (!IsTextFile(entry))
            continue;
        const std::string bytes = ReadBytes(entry.path());
        const std::string ended = WithCrLf(bytes);
        // A file already converted is not touched, so a second run writes nothing.
        if (ended != bytes)
            WriteBytes(entry.path(), ended);
    }
}

} // namespace demo
