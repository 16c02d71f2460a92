#include "shapekit/ScreenDpi.h"

#include <atomic>

namespace shapekit {

namespace {

// Both values in one word so that a reader never sees half of an update.
std::atomic<std::uint64_t> current{std::uint64_t{ScreenDpi::kDefault} << 32 | ScreenDpi::kDefault};

} // namespace

ScreenDpi ScreenDpi::Current() {
    const std::uint64_t both = current.load();
    return {static_cast<std::int32_t>(both >> 32), static_cast<std::int32_t>(both & 0xFFFFFFFF)};
}

bool ScreenDpi::SetCurrent(ScreenDpi dpi) {
    if (dpi.X() <= 0 || dpi.Y() <= 0) {
        return false;
    }
    current.store(std::uint64_t(static_cast<std::uint32_t>(dpi.X())) << 32 |
                  static_cast<std::uint32_t>(dpi.Y()));
    return true;
}

} // namespace shapekit
