/*
 * Checks the parsing of tab positions and the search for the next stop right of a point.
 */
#include "platform/common/TabStops.h"

#include <gtest/gtest.h>
#include <vector>

using platform::common::TabStops;

namespace {

TEST(TabStopsTest, ParsesTheConfiguredPositions) {
    // Positions must rise: after 60, both 25 and 0 are dropped and 90 is kept.
    const struct {
        const char* text;
        std::vector<int> positions;
    } cases[] = {
        {"25", {25}}, {"25,60", {25, 60}}, {" 25 60 ", {25, 60}}, {"", {}}, {"60,25,0,90", {60, 90}}};
    for (const auto& test : cases)
        EXPECT_EQ(TabStops::Parse(test.text).Positions(), test.positions) << test.text;
}

TEST(TabStopsTest, NextStopLiesRightOfThePoint) {
    const TabStops single = TabStops::Parse("25");
    const TabStops pair = TabStops::Parse("20,50");
    const TabStops none;

    // A point on a stop moves on to the next. Past the last stop its last distance repeats: 20,50
    // goes on to 80. Without stops the step is 32.
    EXPECT_EQ(single.Next(0), 25);
    EXPECT_EQ(single.Next(24), 25);
    EXPECT_EQ(single.Next(25), 50);
    EXPECT_EQ(single.Next(60), 75);
    EXPECT_EQ(pair.Next(10), 20);
    EXPECT_EQ(pair.Next(20), 50);
    EXPECT_EQ(pair.Next(51), 80);
    EXPECT_EQ(none.Next(0), 32);
    EXPECT_EQ(none.Next(40), 64);
}

} // namespace
