/*
 * Runs FrameScanner::Scan into a sink that records each batch, and RegionFromFrame on the same
 * kind of bitmap. Rgb32 makes a bitmap of one colour, which is scanned whole against magenta.
 * Small pictures are compared with rectangles written out by hand; a noisy one is large enough for
 * several batches, and its recorded rectangles are joined into one region as the reference for
 * RegionFromFrame.
 */
#include "shapekit/FrameScanner.h"

#include "CountingAllocator.h"
#include "shapekit/RegionFromFrame.h"
#include "shapekit/SystemAllocator.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

// The pixman struct is plain C and has no equality of its own. This stands at global scope, beside
// the struct, so that argument-dependent lookup finds it from inside the vector comparison and
// GoogleTest.
static bool operator==(const pixman_box32_t& a, const pixman_box32_t& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

static void PrintTo(const pixman_box32_t& box, std::ostream* out) {
    *out << "(" << box.x1 << ", " << box.y1 << ", " << box.x2 << ", " << box.y2 << ")";
}

namespace {

using namespace shapekit;

constexpr Colour kMagenta(255, 0, 255);

struct Batch {
    std::vector<pixman_box32_t> rectangles;
    int capacity;
    pixman_box32_t bounds;
};

class RecordingSink final : public BatchSink {
public:
    // Copies the rectangles out, so the record does not depend on the buffer once the call has
    // returned.
    bool TakeBatch(const RectangleBuffer& batch) override {
        batches.push_back(
            {{batch.Rectangles(), batch.Rectangles() + batch.Count()}, batch.Capacity(), batch.Bounds()});
        return true;
    }
    std::vector<pixman_box32_t> All() const {
        std::vector<pixman_box32_t> all;
        for (const Batch& batch : batches) {
            all.insert(all.end(), batch.rectangles.begin(), batch.rectangles.end());
        }
        return all;
    }
    std::vector<Batch> batches;
};

Bitmap Rgb32(int width, int height, Colour fill) {
    auto bitmap = Bitmap::Create(SystemAllocator::Instance(), PixelFormat::Rgb32, width, height, Palette());
    bitmap->Fill(fill);
    return std::move(*bitmap);
}

TEST(ShapekitFrameScanner, OpaqueBitmapGivesOneRectanglePerRowAndRowZeroFromXOne) {
    Bitmap bitmap = Rgb32(7, 4, Colour(1, 2, 3));
    RecordingSink sink;
    ASSERT_TRUE(FrameScanner::Scan(BitmapFrame::Whole(bitmap), kMagenta, kTransparentTolerance,
                                   SystemAllocator::Instance(), sink));
    ASSERT_EQ(sink.batches.size(), 1u);
    const std::vector<pixman_box32_t> expected{{1, 0, 7, 1}, {0, 1, 7, 2}, {0, 2, 7, 3}, {0, 3, 7, 4}};
    EXPECT_EQ(sink.batches[0].rectangles, expected);
    // The first rectangle starts at x = 1, but the later rows start at 0, so the bounds must grow
    // to the left after the first row.
    EXPECT_EQ(sink.batches[0].bounds, (pixman_box32_t{0, 0, 7, 4}));
    EXPECT_EQ(bitmap.PixelAt(0, 0), Colour(1, 2, 3)) << "the bitmap is only read";
}

TEST(ShapekitFrameScanner, TransparentBitmapGivesOneEmptyBatch) {
    Bitmap bitmap = Rgb32(5, 5, kMagenta);
    RecordingSink sink;
    ASSERT_TRUE(FrameScanner::Scan(BitmapFrame::Whole(bitmap), kMagenta, kTransparentTolerance,
                                   SystemAllocator::Instance(), sink));
    // The sink is called once even with nothing to report; a sink must therefore cope with a batch
    // of no rectangles.
    ASSERT_EQ(sink.batches.size(), 1u);
    EXPECT_TRUE(sink.batches[0].rectangles.empty());
}

TEST(ShapekitRegionFromFrame, ManyBatchesGiveTheSameRegionAsOne) {
    std::mt19937 random(3);
    Bitmap bitmap = Rgb32(150, 120, kMagenta);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 150; ++x) {
            // A run starts where an opaque pixel follows a transparent one, about one pixel in
            // four, so 18000 pixels give some 4500 runs, enough for the three batches asserted
            // below.
            if (random() % 2) {
                bitmap.SetPixel(x, y, Colour(0, 0, 0));
            }
        }
    }
    RecordingSink sink;
    ASSERT_TRUE(FrameScanner::Scan(BitmapFrame::Whole(bitmap), kMagenta, kTransparentTolerance,
                                   SystemAllocator::Instance(), sink));
    ASSERT_GE(sink.batches.size(), 3u);
    const std::vector<pixman_box32_t> all = sink.All();
    const auto single = Region::FromRectangles(all.data(), static_cast<int>(all.size()));
    const auto region = RegionFromFrame(BitmapFrame::Whole(bitmap), kMagenta, kTransparentTolerance,
                                        SystemAllocator::Instance());
    ASSERT_TRUE(region);
    // Pixman keeps a region in one canonical banded form, so equal areas compare equal however
    // their rectangles were grouped on the way in.
    EXPECT_TRUE(pixman_region32_equal(region->Native(), single->Native()));
}

TEST(ShapekitRegionFromFrame, FrameWithoutBitmapGivesNothing) {
    EXPECT_FALSE(
        RegionFromFrame(BitmapFrame{}, kMagenta, kTransparentTolerance, SystemAllocator::Instance()));
}

} // namespace
