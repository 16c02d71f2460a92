/*
 * Tries counts in and out of the valid range, where OrZero keeps a valid count and turns the
 * others, NaN and the infinities included, into 0.
 */
#include "core/SecondsSpent.h"

#include <gtest/gtest.h>
#include <limits>

namespace core {
namespace {

TEST(SecondsSpentTest, OnlyAFiniteCountFromZeroTo68YearsIsValid) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        double counted;
    } cases[] = {
        {0, 0},
        {95.5, 95.5},
        {SecondsSpent::kMost, SecondsSpent::kMost},
        {SecondsSpent::kMost + 1, 0},
        {1e300, 0},
        {-1e9, 0},
        {-0.5, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {kInfinity, 0},
        {-kInfinity, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecondsSpent::OrZero(c.seconds), c.counted) << c.seconds;
        // A count is valid when the expected result equals it; NaN equals nothing, so false is
        // expected.
        EXPECT_EQ(SecondsSpent::IsValid(c.seconds), c.counted == c.seconds) << c.seconds;
    }
}

} // namespace
} // namespace core
