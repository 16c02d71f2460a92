#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace platform::media {

// What one movie may cost, whatever its file says: a picture larger than any screen of its era many times
// over is refused, and the queues between the file, the decoders and the screen hold a bounded amount.
struct MediaLimits {
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 3840 * 2160;
    // Packets read ahead of the decoders: enough for any interleaving of the era's files; past the soft
    // limit only a stream that has none left is read for, past the hard one nothing.
    static constexpr std::size_t kSoftPacketBytes = 4u << 20;
    static constexpr std::size_t kHardPacketBytes = 32u << 20;
    static constexpr std::size_t kFrameQueue = 3;
    // Opening a file (reading its header and probing its streams) gives up after this long.
    static constexpr std::chrono::seconds kOpenTime{5};
    // A sound's rate beyond any of its era's: the resampler's set-up grows with the ratio of the rates, so a
    // file claiming a rate of millions would stall the decoding thread in it.
    static constexpr int kMaxSampleRate = 192000;
    // Below any sound's rate, resampling one frame to the output's rate would take memory by the gigabyte.
    static constexpr int kMinSampleRate = 1000;
    // One decoded frame of sound never stands for more than this much playing time.
    static constexpr int kMaxSecondsInASoundFrame = 10;
    // Decoding errors in a row after which a movie is taken to be broken from there on.
    static constexpr int kErrorsInARow = 8;

    static bool PictureFits(int width, int height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
               static_cast<std::int64_t>(width) * height <= kMaxPixels;
    }
};

} // namespace platform::media
