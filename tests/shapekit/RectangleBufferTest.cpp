/*
 * Checks the rectangle buffer through its accessors and at raw byte offsets: a 32-byte header of
 * 32-bit fields, then 16 bytes per rectangle. Each test declares its allocator before the buffer,
 * so the allocator outlives it, and follows count, capacity and bounds through adding, clearing
 * and a refused addition.
 */
#include "shapekit/RectangleBuffer.h"

#include "CountingAllocator.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace shapekit;

// Copies the bytes instead of casting the pointer, so the read needs no alignment and breaks no
// aliasing rule.
std::int32_t Field(const RectangleBuffer& buffer, std::size_t offset) {
    std::int32_t value;
    std::memcpy(&value, buffer.Data() + offset, sizeof value);
    return value;
}

TEST(ShapekitRectangleBuffer, HeaderDescribesTheRectanglesThatFollowIt) {
    CountingAllocator allocator;
    auto buffer = RectangleBuffer::Create(allocator);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->Capacity(), 100);
    EXPECT_EQ(Field(*buffer, 0), 32);
    EXPECT_EQ(Field(*buffer, 4), 1);
    EXPECT_EQ(Field(*buffer, 8), 0);
    EXPECT_EQ(Field(*buffer, 12), 0);
    // Left and top of empty bounds hold the largest 32-bit value, which a minimum with any smaller
    // coordinate replaces.
    EXPECT_EQ(Field(*buffer, 16), 2147483647);
    EXPECT_EQ(Field(*buffer, 20), 2147483647);
    EXPECT_EQ(Field(*buffer, 24), 0);
    EXPECT_EQ(Field(*buffer, 28), 0);

    ASSERT_TRUE(buffer->Add({5, 3, 9, 4}));
    ASSERT_TRUE(buffer->Add({2, 4, 6, 5}));
    EXPECT_EQ(Field(*buffer, 8), 2);
    // Bounds span both rectangles: smallest left 2 and top 3, largest right 9 and bottom 5.
    EXPECT_EQ((std::vector<std::int32_t>{Field(*buffer, 16), Field(*buffer, 20), Field(*buffer, 24),
                                         Field(*buffer, 28)}),
              (std::vector<std::int32_t>{2, 3, 9, 5}));
    EXPECT_EQ((std::vector<std::int32_t>{Field(*buffer, 48), Field(*buffer, 52), Field(*buffer, 56),
                                         Field(*buffer, 60)}),
              (std::vector<std::int32_t>{2, 4, 6, 5}))
        << "the second rectangle at 32 + 16";

    buffer->Clear();
    EXPECT_EQ(buffer->Count(), 0);
    EXPECT_EQ(Field(*buffer, 16), 2147483647);
    EXPECT_EQ(Field(*buffer, 24), 0);
}

TEST(ShapekitRectangleBuffer, GrowsBy100KeepingWhatItHolds) {
    CountingAllocator allocator;
    auto buffer = RectangleBuffer::Create(allocator);
    for (int i = 0; i < 250; ++i) {
        ASSERT_TRUE(buffer->Add({i, 0, i + 1, 1}));
        // Room grows only when an addition needs it: the 100th rectangle (i = 99) still leaves
        // 100, the 101st makes it 200.
        EXPECT_EQ(buffer->Capacity(), (i / 100 + 1) * 100);
    }
    for (int i = 0; i < 250; ++i) {
        ASSERT_EQ(buffer->Rectangles()[i].x1, i);
    }
    buffer->Clear();
    EXPECT_EQ(buffer->Capacity(), 300) << "clearing keeps the room";
}

TEST(ShapekitRectangleBuffer, FullBufferThatCannotGrowKeepsItsRectangles) {
    CountingAllocator allocator(1);
    auto buffer = RectangleBuffer::Create(allocator);
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(buffer->Add({i, 0, i + 1, 1}));
    }
    // The 101st rectangle needs room the allocator does not give, so the addition reports false
    // and count, capacity and contents stay as they were.
    EXPECT_FALSE(buffer->Add({100, 0, 101, 1}));
    EXPECT_EQ(buffer->Count(), 100);
    EXPECT_EQ(buffer->Capacity(), 100);
    EXPECT_EQ(buffer->Rectangles()[99].x1, 99);
}

} // namespace
