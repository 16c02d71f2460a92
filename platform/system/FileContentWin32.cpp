#include "core/Error.h"
#include "platform/system/FileContent.h"
#include "platform/system/Utf8Path.h"

#include <array>
#include <fstream>
#include <system_error>

namespace platform::system {
namespace {

constexpr int32_t kPathFileAccessError = 75;

[[noreturn]] void FailRead(const std::filesystem::path& file, std::string_view reason) {
    throw core::Error(kPathFileAccessError, "Path/File access error: cannot read " + Utf8FromPath(file) +
                                                ": " + std::string(reason));
}

} // namespace

// Windows has no pipes or devices among a folder's files, so a folder is the one thing that is not a file.
std::optional<std::string> ReadFileContent(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Tested before the error code, which may be set for a missing file too; the other order would
    // turn absence into a failure.
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (error)
        FailRead(file, error.message());
    if (status.type() != std::filesystem::file_type::regular)
        FailRead(file, "it is a folder, not a file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        FailRead(file, "it cannot be opened");
    std::string text;
    std::array<char, 65536> chunk{};
    while (text.size() < limit && stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), limit - text.size())));
        // The last read usually falls short and puts the stream into a failed state, but gcount
        // still tells how many bytes arrived, so they are kept before the loop ends.
        text.append(chunk.data(), static_cast<size_t>(stream.gcount()));
    }
    // Only bad means a real read error; fail and eof are also set by reaching the end normally.
    if (stream.bad())
        FailRead(file, "the disk cannot be read");
    return text;
}

} // namespace platform::system
