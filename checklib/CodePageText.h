#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace checklib {

// The library's texts are single-byte text in the system code page; the file system and the registry
// store speak UTF-8. These are the conversions at that edge.
class CodePageText {
public:
    static std::string ToUtf8(std::string_view text);
    static std::string FromUtf8(std::string_view utf8);
    static std::filesystem::path ToPath(std::string_view text);
    static std::string FromPath(const std::filesystem::path& path);

    static std::string Lower(std::string_view text);
    static bool EqualsNoCase(std::string_view left, std::string_view right);
};

} // namespace checklib
