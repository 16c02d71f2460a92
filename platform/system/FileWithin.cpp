#include "core/Error.h"
#include "platform/system/FileContent.h"
#include "platform/system/Utf8Path.h"

#include <cstdint>
#include <string_view>

namespace platform::system {
namespace {

constexpr std::int32_t kPathFileAccessError = 75;

[[noreturn]] void FailRead(const std::filesystem::path& file, std::string_view reason) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot read " + Utf8FromPath(file) +
                                                ": " + std::string(reason));
}

bool HasLineLongerThan(std::string_view text, std::size_t longest) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end - start > longest)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

std::optional<std::string> ReadFileWithin(const std::filesystem::path& file, std::size_t cap) {
    // One byte more than the cap tells a file of exactly the cap from a larger one.
    std::optional<std::string> content = ReadFileContent(file, cap + 1);
    if (!content)
        return std::nullopt;
    if (content->size() > cap)
        FailRead(file, "it is larger than the " + std::to_string(cap) + " bytes such a file may hold");
    if (HasLineLongerThan(*content, FileCap::kLine))
        FailRead(file, "it has a line longer than " + std::to_string(FileCap::kLine) + " bytes");
    return content;
}

} // namespace platform::system
