/*
 * Checks that int sums, differences and products stop at INT_MIN or INT_MAX when the true result
 * lies outside, by running one table of operand pairs through all three functions.
 */
#include "engine/core/saturating.h"

#include <gtest/gtest.h>

#include <climits>

namespace rb {
namespace {

TEST(SaturatingTest, SumsAndProductsStopAtTheTypesBounds) {
    // 8 * 300000000 is 2400000000, beyond INT_MAX, while the sum of the same pair fits.
    struct Case {
        int a, b, sum, difference, product;
    } cases[] = {
        {2, 3, 5, -1, 6},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
        {0, INT_MIN, INT_MIN, INT_MAX, 0},
        {-2, INT_MAX, INT_MAX - 2, INT_MIN, INT_MIN},
        {8, 300000000, 300000008, -299999992, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(SaturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}

}  // namespace
}  // namespace rb
