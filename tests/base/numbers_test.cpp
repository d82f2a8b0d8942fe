/*
 * Checks how doubles become integers in two ways: one keeps the low bits, the other stops at the
 * type's limits, and both turn NaN into 0.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavimor {
namespace {

TEST(Numbers, TruncationKeepsTheLowBitsOfAnyValue) {
    // 4294967298 is 2^32 + 2, so its low 32 bits are 2.
    const std::pair<double, int32_t> cases[] = {{2.9, 2},          {-2.9, -2},  {4294967295.0, -1}, {4294967298.0, 2},
                                                {std::nan(""), 0}, {1e300, -1}, {-INFINITY, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(TruncateTo<int32_t>(value), expected) << value;
}

TEST(Numbers, SaturationStopsAtTheLimits) {
    EXPECT_EQ(SaturateTo<uint8_t>(300.0), 255);
    EXPECT_EQ(SaturateTo<uint32_t>(-1.5), 0U);
    EXPECT_EQ(SaturateTo<int64_t>(1e300), INT64_MAX);
    EXPECT_EQ(SaturateTo<int32_t>(std::nan("")), 0);
}

}  // namespace
}  // namespace tavimor
