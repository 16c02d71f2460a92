#pragma once

#include <cstdint>

namespace shapekit {

// The screen's logical pixels per inch, horizontally and vertically.
class ScreenDpi {
public:
    static constexpr std::int32_t kDefault = 96;

    constexpr ScreenDpi() = default;
    constexpr ScreenDpi(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}

    // The process-wide setting, 96 x 96 until set. Safe to read while another thread sets it.
    static ScreenDpi Current();
    // False, keeping the setting, unless both values are positive.
    static bool SetCurrent(ScreenDpi dpi);

    std::int32_t X() const { return x_; }
    std::int32_t Y() const { return y_; }

private:
    std::int32_t x_ = kDefault;
    std::int32_t y_ = kDefault;
};

} // namespace shapekit
