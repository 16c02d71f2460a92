#include "shapekit/StackedUnion.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace shapekit;

// Single-row runs of rows [top, bottom), as a scan makes them: random gaps, and rows that repeat the row
// above now and then so that bands join. In row split, only runs starting before (upper) or from (lower)
// splitAt are kept.
std::vector<pixman_box32_t> Runs(std::mt19937& random, int top, int bottom, int split, int splitAt,
                                 bool upper) {
    std::vector<pixman_box32_t> runs;
    std::vector<pixman_box32_t> row;
    for (int y = top; y < bottom; ++y) {
        if (row.empty() || random() % 3 != 0) {
            row.clear();
            for (int x = static_cast<int>(random() % 3); x < 40;) {
                const int length = 1 + static_cast<int>(random() % 4);
                row.push_back({x, 0, std::min(x + length, 40), 0});
                x += length + 1 + static_cast<int>(random() % 3);
            }
        }
        for (const pixman_box32_t& run : row) {
            if (y == split && (upper ? run.x1 >= splitAt : run.x1 < splitAt)) {
                continue;
            }
            runs.push_back({run.x1, y, run.x2, y + 1});
        }
    }
    return runs;
}

Region RegionOf(const std::vector<pixman_box32_t>& runs) {
    return *Region::FromRectangles(runs.data(), static_cast<int>(runs.size()));
}

// Upper rows [0, 6) and lower rows [5, 12): both sides of the shared row 5, split at every column, and lower
// rows starting right below or further down.
TEST(ShapekitStackedUnion, GivesTheRectanglesPixmansUnionGives) {
    std::mt19937 random(5);
    for (int round = 0; round < 400; ++round) {
        const int splitAt = static_cast<int>(random() % 42);
        const int lowerTop = 5 + static_cast<int>(random() % 3);
        Region upper = RegionOf(Runs(random, 0, 6, 5, splitAt, true));
        const Region lower = RegionOf(Runs(random, lowerTop, 12, 5, splitAt, false));
        const auto reference = Region::Union(upper, lower);
        const auto stacked = StackedUnion::Unite(std::move(upper), lower);
        ASSERT_TRUE(stacked);
        ASSERT_TRUE(pixman_region32_selfcheck(const_cast<pixman_region32_t*>(stacked->Native())));
        ASSERT_TRUE(pixman_region32_equal(stacked->Native(), reference->Native()))
            << "round " << round << ", split at " << splitAt << ", lower from row " << lowerTop;
    }
}

TEST(ShapekitStackedUnion, IdenticalRowsJoinAcrossTheSeam) {
    const pixman_box32_t above[] = {{2, 0, 5, 3}, {7, 0, 9, 3}};
    const pixman_box32_t below[] = {{2, 3, 5, 4}, {7, 3, 9, 4}, {1, 4, 3, 5}};
    const auto united =
        StackedUnion::Unite(*Region::FromRectangles(above, 2), *Region::FromRectangles(below, 3));
    ASSERT_EQ(united->RectangleCount(), 3);
    EXPECT_EQ(united->Rectangles()[0].y2, 4);
    EXPECT_EQ(united->Rectangles()[2].y1, 4);
}

TEST(ShapekitStackedUnion, TwoRectanglesThatJoinIntoOneStayARegion) {
    const pixman_box32_t above{3, 0, 8, 2};
    const pixman_box32_t below{3, 2, 8, 5};
    const auto united =
        StackedUnion::Unite(*Region::FromRectangles(&above, 1), *Region::FromRectangles(&below, 1));
    ASSERT_TRUE(pixman_region32_selfcheck(const_cast<pixman_region32_t*>(united->Native())));
    EXPECT_EQ(united->RectangleCount(), 1);
    EXPECT_EQ(united->Extents().y2, 5);
}

// Overlapping, side by side or in the wrong order: pixman's union decides.
TEST(ShapekitStackedUnion, OtherPairsGiveTheUnionToo) {
    std::mt19937 random(9);
    for (int round = 0; round < 100; ++round) {
        Region a = RegionOf(Runs(random, static_cast<int>(random() % 8), 10, -1, 0, true));
        const Region b = RegionOf(Runs(random, static_cast<int>(random() % 8), 10, -1, 0, true));
        const auto reference = Region::Union(a, b);
        const auto stacked = StackedUnion::Unite(std::move(a), b);
        ASSERT_TRUE(stacked);
        ASSERT_TRUE(pixman_region32_equal(stacked->Native(), reference->Native()));
    }
}

} // namespace
