/*
 * Brings line ends into one form, encodes UTF-8 text in the course's code page and writes the
 * bytes in binary mode, so that the line ends stay as made here.
 */
#include "tools/coursehost-course/CourseText.h"

#include "core/CodePage.h"

#include <fstream>
#include <stdexcept>

namespace coursetool {

std::string CourseText::Bytes(std::string_view utf8) const {
    std::string lines;
    lines.reserve(utf8.size() + utf8.size() / 16);
    for (size_t i = 0; i < utf8.size(); ++i) {
        // Dropping each CR first makes both kinds of input come out alike: with m_crLf set, "a\nb"
        // and "a\r\nb" both give "a\r\nb".
        if (utf8[i] == '\r')
            continue;
        if (utf8[i] == '\n' && m_crLf)
            lines += '\r';
        lines += utf8[i];
    }
    return core::EncodeCodePage(lines, m_codePage);
}

void CourseText::Write(const std::filesystem::path& file, std::string_view utf8) const {
    WriteBytes(file, Bytes(utf8));
}

void CourseText::WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors of buffered writes; a file that did not open fails here
    // too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace coursetool
