/*
 * Compares regions built from a batch of rectangles with those pixman builds from the same list.
 * BatchOf fills a buffer, ExpectSameAsPixman hands it over and checks the result, and the tests
 * supply random scan-like rows as well as small hand-written batches. The match must hold
 * rectangle by rectangle, not merely for the covered area.
 */
#include "shapekit/RunRegion.h"

#include "CountingAllocator.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace shapekit;

RectangleBuffer BatchOf(CountingAllocator& allocator, const std::vector<pixman_box32_t>& rectangles) {
    auto batch = RectangleBuffer::Create(allocator);
    for (const pixman_box32_t& rectangle : rectangles) {
        batch->Add(rectangle);
    }
    return std::move(*batch);
}

// The self-check comes first because it verifies pixman's own band and extent rules, which the
// comparison takes for granted. It wants a non-const pointer, hence the cast.
void ExpectSameAsPixman(const std::vector<pixman_box32_t>& rectangles) {
    CountingAllocator allocator;
    const auto region = RunRegion::FromBatch(BatchOf(allocator, rectangles));
    const auto reference = Region::FromRectangles(rectangles.data(), static_cast<int>(rectangles.size()));
    ASSERT_TRUE(region);
    ASSERT_TRUE(pixman_region32_selfcheck(const_cast<pixman_region32_t*>(region->Native())));
    ASSERT_TRUE(pixman_region32_equal(region->Native(), reference->Native()));
}

// Rows that repeat the row above join into taller bands, as pixman joins them.
TEST(ShapekitRunRegion, ScanRunsGiveTheRectanglesPixmanGives) {
    std::mt19937 random(2);
    for (int round = 0; round < 200; ++round) {
        std::vector<pixman_box32_t> runs;
        std::vector<std::pair<int, int>> row;
        // Steps of 1 or 2 leave some rows empty, and equal rows on either side of such a gap must
        // not join.
        for (int y = static_cast<int>(random() % 3); y < 12; y += 1 + static_cast<int>(random() % 2)) {
            if (row.empty() || random() % 2) {
                row.clear();
                // Starts lie 2 to 5 apart and runs are 1 or 2 long, so runs never overlap but may
                // touch: 4 to 6 can be followed by 6 to 8.
                for (int x = static_cast<int>(random() % 4); x < 30;
                     x += 2 + static_cast<int>(random() % 4)) {
                    row.emplace_back(x, x + 1 + static_cast<int>(random() % 2));
                }
            }
            for (const auto& [x1, x2] : row) {
                runs.push_back({x1, y, std::min(x2, 30), y + 1});
            }
        }
        ExpectSameAsPixman(runs);
    }
}

TEST(ShapekitRunRegion, OtherBatchesGoThroughPixman) {
    // In turn: right before left, touching runs, a rectangle four rows tall, the lower row first,
    // a single run and an empty batch.
    ExpectSameAsPixman({{5, 0, 9, 1}, {1, 0, 3, 1}});
    ExpectSameAsPixman({{1, 0, 3, 1}, {3, 0, 6, 1}});
    ExpectSameAsPixman({{1, 0, 3, 4}, {1, 4, 3, 5}});
    ExpectSameAsPixman({{1, 2, 3, 3}, {1, 0, 3, 1}});
    ExpectSameAsPixman({{4, 0, 7, 1}});
    ExpectSameAsPixman({});
}

TEST(ShapekitRunRegion, EqualRowsBecomeOneRectangle) {
    ExpectSameAsPixman({{2, 0, 8, 1}, {2, 1, 8, 2}});
    CountingAllocator allocator;
    const auto region = RunRegion::FromBatch(BatchOf(allocator, {{2, 0, 8, 1}, {2, 1, 8, 2}}));
    EXPECT_EQ(region->RectangleCount(), 1);
}

} // namespace
