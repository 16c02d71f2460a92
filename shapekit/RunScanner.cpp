#include "shapekit/RunScanner.h"

#include <algorithm>
#include <array>
#include <bit>

namespace shapekit {

namespace {

// The set bits of bits from position from on.
std::uint64_t From(std::uint64_t bits, int from) {
    return bits >> from << from;
}

} // namespace

RunScanner::RunScanner(const ColourRange& range, RectangleBuffer& buffer, BatchSink& sink)
    : range_(range), buffer_(buffer), sink_(sink) {}

// The pixels are classified a block at a time into bits, so that each run costs one search for its start and
// one for its end whatever its length; a run may span words and blocks, so its start is carried on.
bool RunScanner::ScanRow(const std::uint32_t* pixels, int from, int width, int y) {
    std::array<std::uint64_t, kBlockPixels / 64> words;
    int runStart = -1;
    for (int block = from; block < width; block += kBlockPixels) {
        const int blockCount = std::min(kBlockPixels, width - block);
        range_.OpaqueBits(pixels + block, blockCount, words.data());
        for (int word = 0; word * 64 < blockCount; ++word) {
            const int chunk = block + word * 64;
            const int count = std::min(64, blockCount - word * 64);
            const std::uint64_t opaque = words[static_cast<std::size_t>(word)];
            const std::uint64_t transparent =
                ~opaque & (count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1);
            int at = 0;
            while (at < count) {
                const std::uint64_t next = From(runStart < 0 ? opaque : transparent, at);
                if (next == 0) {
                    break;
                }
                at = std::countr_zero(next);
                if (runStart < 0) {
                    runStart = chunk + at;
                } else {
                    if (!AddRun(runStart, chunk + at, y)) {
                        return false;
                    }
                    runStart = -1;
                }
            }
        }
    }
    return runStart < 0 || AddRun(runStart, width, y);
}

bool RunScanner::Finish() {
    return Flush();
}

bool RunScanner::AddRun(int left, int right, int y) {
    if (!buffer_.Add({left, y, right, y + 1})) {
        return false;
    }
    return buffer_.Count() < kBatchRectangles || Flush();
}

bool RunScanner::Flush() {
    const bool taken = sink_.TakeBatch(buffer_);
    buffer_.Clear();
    return taken;
}

} // namespace shapekit
