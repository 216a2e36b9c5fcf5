/*
 * Covers the random helpers and seconds-to-milliseconds conversion. Integer draws fall in the
 * half-open range [lo, hi) and return lo when the range is empty or reversed. Float draws accept
 * their ends in either order and are reproducible from the C library's srand. tarv_asMillis
 * truncates toward zero and saturates to the int range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/math/tarv_rand.h"

using namespace velmar;

TEST(RandTest, IntegerRangeIsHalfOpen) {
    EXPECT_EQ(5, tarv_rand_in_range(5, 5));
    // A reversed range returns its first argument.
    EXPECT_EQ(5, tarv_rand_in_range(5, 3));
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(0, tarv_rand_in_range(0, 1));
        const int v = tarv_rand_in_range(-2, 2);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 2);
        seen.insert(v);
    }
    // 400 draws from [-2, 2) must reach all four values -2, -1, 0 and 1.
    EXPECT_EQ(4u, seen.size());
}

TEST(RandTest, IntegerRangeWiderThanAnIntStaysInside) {
    // The width overflows a signed difference; it is taken unsigned.
    for (int i = 0; i < 200; ++i) {
        const int v = tarv_rand_in_range(INT_MIN, INT_MAX);
        // The upper end is excluded even for the widest range.
        EXPECT_LT(v, INT_MAX);
        const int w = tarv_rand_in_range(-10, INT_MAX);
        EXPECT_GE(w, -10);
        EXPECT_LT(w, INT_MAX);
    }
    tarv_randWithSeed(1);  // seeds nothing, changes nothing
}

TEST(RandTest, FloatRangeTakesTheEndsInEitherOrder) {
    for (int i = 0; i < 200; ++i) {
        // Swapped ends give the range [1, 3], both ends allowed.
        const float v = tarv_rand_in_range_f(3.0f, 1.0f);
        EXPECT_GE(v, 1.0f);
        EXPECT_LE(v, 3.0f);
    }
    EXPECT_EQ(2.0f, tarv_rand_in_range_f(2.0f, 2.0f));

    // The C library's next value as a float, times 2^-31 in float, scales the range.
    std::srand(42);
    const float r = static_cast<float>(std::rand());
    // Reseeding repeats the same rand value, which the helper is expected to draw.
    std::srand(42);
    // The lower end is -1.5 and the width is 4, so the value is -1.5 + 4 * (r * 2^-31).
    EXPECT_EQ(-1.5f + 4.0f * (r * 4.656612873077393e-10f), tarv_rand_in_range_f(2.5f, -1.5f));
}

TEST(RandTest, SecondsToMilliseconds) {
    struct Case {
        double seconds;
        int millis;
    } cases[] = {
        {1.5, 1500},
        {-1.5, -1500},
        {-0.25, -250},
        {2.0005, 2000},  // the remaining half millisecond is dropped
        {0.001, 1},
        {1.9999, 1999},
        {2147483.647, INT_MAX},
        {-2147483.648, INT_MIN},
        // Beyond 32 bits: saturated.
        {2147483.648, INT_MAX},
        {-2147483.649, INT_MIN},
        {1e10, INT_MAX},
        {-1e300, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::nan(""), 0},
    };
    // Truncation toward zero: 1.9999 gives 1999 and -0.25 gives -250; NaN maps to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(c.millis, tarv_asMillis(c.seconds));
    }
}
