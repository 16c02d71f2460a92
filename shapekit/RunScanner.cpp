#include "shapekit/RunScanner.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace shapekit {

namespace {

// Index of the first byte equal to value at or after from, or end.
int FindFrom(const std::uint8_t* bytes, int from, int end, std::uint8_t value) {
    const void* found = std::memchr(bytes + from, value, static_cast<std::size_t>(end - from));
    return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - bytes) : end;
}

} // namespace

RunScanner::RunScanner(const ColourRange& range, RectangleBuffer& buffer, BatchSink& sink)
    : range_(range), buffer_(buffer), sink_(sink) {}

// The pixels are classified a chunk at a time so that long runs of one kind are skipped by memchr; a run may
// span chunks, so its start is carried from one chunk to the next.
bool RunScanner::ScanRow(const std::uint32_t* pixels, int width, int y) {
    std::array<std::uint8_t, kChunk> opaque;
    int runStart = -1;
    for (int chunk = 0; chunk < width; chunk += kChunk) {
        const int count = std::min(kChunk, width - chunk);
        range_.MarkOpaque(pixels + chunk, count, opaque.data());
        int at = 0;
        while (at < count) {
            if (runStart < 0) {
                at = FindFrom(opaque.data(), at, count, 1);
                if (at < count) {
                    runStart = chunk + at;
                }
                continue;
            }
            at = FindFrom(opaque.data(), at, count, 0);
            if (at < count) {
                if (!AddRun(runStart, chunk + at, y)) {
                    return false;
                }
                runStart = -1;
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
