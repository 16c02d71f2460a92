#include "shapekit/ScanRegionUnion.h"

#include "shapekit/SystemAllocator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace shapekit;

// Single-row runs as a scan makes them, with gaps of one pixel or more. Now and then a row repeats the row
// above, so that bands join, or the row above with more runs to its right, so that a cut inside it leaves a
// band that joined the row above.
std::vector<pixman_box32_t> ScanRuns(std::mt19937& random, int rows) {
    constexpr int kWidth = 30;
    std::vector<pixman_box32_t> runs;
    std::vector<std::pair<int, int>> row;
    auto extend = [&](int from, int to) {
        for (int x = from; x < to;) {
            const int length = 1 + static_cast<int>(random() % 5);
            row.emplace_back(x, std::min(x + length, to));
            x += length + 1 + static_cast<int>(random() % 3);
        }
    };
    for (int y = 0; y < rows; ++y) {
        const unsigned kind = random() % 4;
        if (row.empty() || kind == 0) {
            row.clear();
            extend(static_cast<int>(random() % 3), 10 + static_cast<int>(random() % (kWidth - 10)));
        } else if (kind == 1) {
            extend(row.back().second + 1 + static_cast<int>(random() % 2), kWidth);
        }
        for (const auto& [left, right] : row) {
            runs.push_back({left, y, right, y + 1});
        }
    }
    return runs;
}

// The runs cut into batches of 1 to maxBatch runs, so that cuts fall inside rows and inside joined bands.
std::vector<std::vector<pixman_box32_t>> Batches(std::mt19937& random,
                                                 const std::vector<pixman_box32_t>& runs, int maxBatch) {
    std::vector<std::vector<pixman_box32_t>> batches;
    for (std::size_t at = 0; at < runs.size();) {
        const std::size_t size = std::min<std::size_t>(1 + random() % maxBatch, runs.size() - at);
        batches.emplace_back(runs.begin() + static_cast<std::ptrdiff_t>(at),
                             runs.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
    return batches;
}

bool Give(ScanRegionUnion& regions, const std::vector<pixman_box32_t>& batch) {
    auto buffer = RectangleBuffer::Create(SystemAllocator::Instance());
    for (const pixman_box32_t& run : batch) {
        buffer->Add(run);
    }
    return regions.TakeBatch(*buffer);
}

Region RegionOf(const std::vector<pixman_box32_t>& runs) {
    return *Region::FromRectangles(runs.data(), static_cast<int>(runs.size()));
}

struct BatchingCase {
    const char* name;
    int maxBatch;
    // Later batches then lie above earlier ones.
    bool reversed;
};

class ShapekitScanRegionUnionTest : public testing::TestWithParam<BatchingCase> {};

// pixman's region of all runs at once is the reference: the same rectangles, not only the same pixels.
TEST_P(ShapekitScanRegionUnionTest, GivesTheRegionOfAllRunsAtOnce) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        const std::vector<pixman_box32_t> runs = ScanRuns(random, 1 + static_cast<int>(random() % 25));
        auto batches = Batches(random, runs, GetParam().maxBatch);
        if (GetParam().reversed) {
            std::reverse(batches.begin(), batches.end());
        }
        ScanRegionUnion regions;
        for (const auto& batch : batches) {
            ASSERT_TRUE(Give(regions, batch));
        }
        ASSERT_TRUE(Give(regions, {})) << "the scan's last flush may be empty";
        const auto result = regions.Take();
        ASSERT_TRUE(result);
        EXPECT_TRUE(pixman_region32_equal(result->Native(), RegionOf(runs).Native())) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Batchings, ShapekitScanRegionUnionTest,
                         testing::Values(BatchingCase{"OneRunEach", 1, false},
                                         BatchingCase{"CutAnywhere", 40, false},
                                         BatchingCase{"AboveEachOther", 40, true}),
                         [](const testing::TestParamInfo<BatchingCase>& info) { return info.param.name; });

TEST(ShapekitScanRegionUnion, EmptyBatchGivesAnEmptyRegionAndNoBatchNothing) {
    ScanRegionUnion none;
    EXPECT_FALSE(none.Take());

    ScanRegionUnion empty;
    ASSERT_TRUE(Give(empty, {}));
    const auto region = empty.Take();
    ASSERT_TRUE(region);
    EXPECT_EQ(region->RectangleCount(), 0);
}

} // namespace
