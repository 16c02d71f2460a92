// The scan and the batching that both graphics layers share, on rows of 32-bit pixels.

#include "shapekit/RunScanner.h"

#include "shapekit/SystemAllocator.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <vector>

namespace shapekit {

namespace {

// A box as its left, top, right and bottom, which compares and prints on either layer's box type.
using Corners = std::array<std::int32_t, 4>;

Corners CornersOf(const Box& box) {
    return {box.x1, box.y1, box.x2, box.y2};
}

constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kDark = 0x090909;

struct Batch {
    std::vector<Corners> rectangles;
    int capacity;
    Corners bounds;
};

class RecordingSink final : public BatchSink {
public:
    bool TakeBatch(const RectangleBuffer& batch) override {
        std::vector<Corners> rectangles;
        std::transform(batch.Rectangles(), batch.Rectangles() + batch.Count(), std::back_inserter(rectangles),
                       CornersOf);
        batches.push_back({rectangles, batch.Capacity(), CornersOf(batch.Bounds())});
        return true;
    }
    std::vector<Corners> All() const {
        std::vector<Corners> all;
        for (const Batch& batch : batches) {
            all.insert(all.end(), batch.rectangles.begin(), batch.rectangles.end());
        }
        return all;
    }
    std::vector<Batch> batches;
};

// Rows of pixels, magenta where nothing is set, scanned whole (row zero from pixel one, as frames are).
class Rows {
public:
    Rows(int width, int height) : m_width(width), m_pixels(static_cast<size_t>(width * height), kMagenta) {}

    void Set(int x, int y) { m_pixels[static_cast<size_t>(y * m_width + x)] = kDark; }

    RecordingSink Scan() const {
        const ColourRange range(Colour(255, 0, 255), kTransparentTolerance);
        auto buffer = RectangleBuffer::Create(SystemAllocator::Instance());
        RecordingSink sink;
        RunScanner scanner(range, *buffer, sink);
        const int height = static_cast<int>(m_pixels.size()) / m_width;
        for (int y = 0; y < height; ++y) {
            EXPECT_TRUE(scanner.ScanRow(m_pixels.data() + y * m_width, y == 0 ? 1 : 0, m_width, y));
        }
        EXPECT_TRUE(scanner.Finish());
        return sink;
    }

private:
    int m_width;
    std::vector<std::uint32_t> m_pixels;
};

// 40 runs a row: 2000 after 50 rows and again after 100, so the last flush finds the buffer empty.
TEST(ShapekitRunScanner, FlushesEvery2000RectanglesAndOnceMoreAtTheEnd) {
    Rows rows(80, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 1; x < 80; x += 2) {
            rows.Set(x, y);
        }
    }
    const RecordingSink sink = rows.Scan();
    ASSERT_EQ(sink.batches.size(), 3u);
    EXPECT_EQ(sink.batches[0].rectangles.size(), 2000u);
    EXPECT_EQ(sink.batches[0].capacity, 2000);
    EXPECT_EQ(sink.batches[0].bounds, (Corners{1, 0, 80, 50}));
    EXPECT_EQ(sink.batches[1].rectangles.size(), 2000u);
    EXPECT_EQ(sink.batches[1].bounds, (Corners{1, 50, 80, 100})) << "bounds start afresh";
    EXPECT_TRUE(sink.batches[2].rectangles.empty());
    EXPECT_EQ(sink.batches[2].bounds, (Corners{2147483647, 2147483647, 0, 0}));
}

// Runs longer than the scanner's chunk of pixels, starting and ending on either side of chunk edges.
TEST(ShapekitRunScanner, RunsAreTheSameWhereverTheyStartAndEnd) {
    std::mt19937 random(7);
    Rows rows(1500, 20);
    std::vector<Corners> expected;
    for (int y = 0; y < 20; ++y) {
        int x = y == 0 ? 1 : 0;
        while (x < 1500) {
            const int gap = std::uniform_int_distribution<int>(0, 600)(random);
            const int run = std::uniform_int_distribution<int>(1, 700)(random);
            const int left = x + gap;
            const int right = std::min(left + run, 1500);
            if (left >= 1500) {
                break;
            }
            for (int i = left; i < right; ++i) {
                rows.Set(i, y);
            }
            if (!expected.empty() && expected.back()[1] == y && expected.back()[2] == left) {
                expected.back()[2] = right;
            } else {
                expected.push_back({left, y, right, y + 1});
            }
            x = right;
        }
    }
    EXPECT_EQ(rows.Scan().All(), expected);
}

} // namespace
} // namespace shapekit
