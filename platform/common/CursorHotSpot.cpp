#include "platform/common/CursorHotSpot.h"

namespace platform::common {

namespace {

// The file header (6 bytes) and the first directory entry (16 bytes).
constexpr size_t kFirstEntryEnd = 22;
constexpr uint8_t kCursorType = 2;

} // namespace

std::optional<CursorHotSpot::Point> CursorHotSpot::Read(std::span<const uint8_t> file) {
    if (file.size() < kFirstEntryEnd || file[0] != 0 || file[1] != 0 || file[2] != kCursorType ||
        file[3] != 0 || (file[4] | file[5]) == 0)
        return std::nullopt;
    return Point{file[10] | (file[11] << 8), file[12] | (file[13] << 8)};
}

} // namespace platform::common
