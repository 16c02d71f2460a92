#pragma once

#include <cstdint>
#include <vector>

namespace platform::media {

// One decoded picture in 32-bit pixels, top row first, each pixel 0xAARRGGBB in native order: in memory the
// bytes are blue, green, red, alpha, which is QImage::Format_RGB32 on Qt and a 32-bit top-down DIB on
// Windows.
struct VideoFrame {
    int Width = 0;
    int Height = 0;
    // Seconds from the movie's start at which the frame is due.
    double Time = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

} // namespace platform::media
