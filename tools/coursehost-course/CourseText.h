#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace coursetool {

// How the built course's text files are written: in the course's code page, with the line ends of the
// system the course runs on (Windows' readers and editors want CR LF).
class CourseText {
public:
    CourseText(int codePage, bool crLf) : m_codePage(codePage), m_crLf(crLf) {}

    int CodePage() const { return m_codePage; }
    // UTF-8 text as the file's bytes.
    std::string Bytes(std::string_view utf8) const;
    // Writes the file, making its folder. Throws std::runtime_error when it cannot.
    void Write(const std::filesystem::path& file, std::string_view utf8) const;
    static void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

private:
    int m_codePage;
    bool m_crLf;
};

} // namespace coursetool
