/*
 * Tests that BalancedRegionUnion yields the same set as a plain running union, and nothing when no
 * region was added. The random input is seeded with the number of batches, so a failure repeats.
 */
#include "shapekit/BalancedRegionUnion.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace shapekit;

Region RandomRegion(std::mt19937& random) {
    std::vector<pixman_box32_t> boxes;
    for (int i = 0; i < 20; ++i) {
        const int x = static_cast<int>(random() % 200);
        // Each box is 1 to 30 pixels wide and high, so none is empty, and no edge lies beyond 229.
        const int y = static_cast<int>(random() % 200);
        boxes.push_back(
            {x, y, x + 1 + static_cast<int>(random() % 30), y + 1 + static_cast<int>(random() % 30)});
    }
    return *Region::FromRectangles(boxes.data(), static_cast<int>(boxes.size()));
}

// The order of the unions must not change the set: compare with uniting each batch into one growing region.
TEST(ShapekitBalancedRegionUnion, GivesTheSameSetAsUnitingOneByOne) {
    // Counts on and beside powers of two: 7 and 8, and 33 just above 32.
    for (const int batches : {1, 2, 3, 7, 8, 33}) {
        std::mt19937 random(static_cast<unsigned>(batches));
        BalancedRegionUnion balanced;
        Region straight;
        for (int i = 0; i < batches; ++i) {
            Region batch = RandomRegion(random);
            // Has to come before Add, which is given the batch by move.
            straight = *Region::Union(straight, batch);
            ASSERT_TRUE(balanced.Add(std::move(batch)));
        }
        const auto result = balanced.Take();
        ASSERT_TRUE(result);
        EXPECT_TRUE(pixman_region32_equal(result->Native(), straight.Native())) << batches << " batches";
    }
}

TEST(ShapekitBalancedRegionUnion, NothingAddedGivesNothing) {
    BalancedRegionUnion balanced;
    EXPECT_FALSE(balanced.Take());
}

} // namespace
