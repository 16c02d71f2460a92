#include "platform/system/FileVersion.h"

#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace platform::system {
namespace {

// Larger files are not read at all: a version is never worth reading hundreds of megabytes for.
constexpr uintmax_t kMaxFileSize = 256u * 1024 * 1024;

} // namespace

FileVersion ReadFileVersion(const std::filesystem::path& file) {
    std::error_code error;
    // Only regular files: opening a pipe or a device could wait for ever or never end.
    if (!std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileSize) {
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return {};
    }
    return ParseFileVersion(bytes);
}

} // namespace platform::system
