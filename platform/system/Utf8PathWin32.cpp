#include "platform/system/Utf8Path.h"
#include "platform/system/WideText.h"

namespace platform::system {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(WidenUtf8(utf8));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    return NarrowToUtf8(path.native());
}

} // namespace platform::system
