/*
 * Pins down Point3 and Point4 bit for bit: construction, operators, exact equality, the zero test,
 * lengths returned as double, normalisation and rotation about an axis through a pivot. The Point4
 * cases show which members act on x, y and z only and what each leaves in, or writes to, w.
 * Rotations take an Angle built by the degrees helper, and the off-axis cases depend on the exact
 * order in which the formula's terms are evaluated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/math/Point4.h"
#include "engine/math/TarvAngle.h"

using velmar::Angle;
using velmar::Point2;
using velmar::Point3;
using velmar::Point4;

// Both types must stay plain packed floats with no extra members, so they can be copied as raw
// memory.
static_assert(std::is_trivially_copyable_v<Point3>);
static_assert(std::is_trivially_copyable_v<Point4>);
static_assert(sizeof(Point3) == 3 * sizeof(float) && sizeof(Point4) == 4 * sizeof(float));
static_assert(Point3::ORIGIN.x == 0 && Point3::ORIGIN.y == 0 && Point3::ORIGIN.z == 0);

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

void expectPoint(const Point3& expected, const Point3& p) {
    EXPECT_EQ(expected.x, p.x);
    EXPECT_EQ(expected.y, p.y);
    EXPECT_EQ(expected.z, p.z);
}

void expectPoint(float x, float y, float z, float w, const Point4& p) {
    EXPECT_EQ(x, p.x);
    EXPECT_EQ(y, p.y);
    EXPECT_EQ(z, p.z);
    EXPECT_EQ(w, p.w);
}

// Used where trigonometry leaves rounding residue; the tolerance is absolute, not relative.
void expectNear(const Point3& expected, const Point3& p) {
    EXPECT_NEAR(expected.x, p.x, 1e-6f);
    EXPECT_NEAR(expected.y, p.y, 1e-6f);
    EXPECT_NEAR(expected.z, p.z, 1e-6f);
}

// Every rotation below builds its angle here; the cases read the value as degrees, so 90 turns (1,
// 0, 0) into (0, 1, 0) about z.
Angle degrees(float d) { return Angle(d, static_cast<unsigned char>(1)); }

}  // namespace

TEST(Point3Test, ConstructionAndArithmetic) {
    expectPoint({0, 0, 0}, Point3());
    expectPoint({1.5f, -2, 0}, Point3::from2DPoint(Point2(1.5f, -2)));
    Point3 p;
    p.set(1, 2, 3);
    Point3 q;
    q.set(p);
    expectPoint({1, 2, 3}, q);
    expectPoint({5, 7, 9}, p + Point3(4, 5, 6));
    expectPoint({-3, -3, -3}, p - Point3(4, 5, 6));
    expectPoint({2, 4, 6}, p * 2.0f);
    expectPoint({1.0f / 3.0f, 2.0f / 3.0f, 1.0f}, p / 3.0f);  // three divisions
    // The compound operators return the point itself, so the chain acts on p: (1, 2, 3) * 2 = (2,
    // 4, 6), plus (1, 2, 3) gives (3, 6, 9).
    expectPoint({3, 6, 9}, (p *= 2.0f) += Point3(1, 2, 3));
    expectPoint({3, 6, 9}, p);
    EXPECT_EQ(32.0f, Point3(1, 2, 3).dot(4, 5, 6));
    // (2 * 6 - 3 * 5, 3 * 4 - 1 * 6, 1 * 5 - 2 * 4) = (-3, 6, -3); cp gives the same result.
    expectPoint({-3, 6, -3}, Point3(1, 2, 3).cross(Point3(4, 5, 6)));
    expectPoint({-3, 6, -3}, Point3(1, 2, 3).cp(Point3(4, 5, 6)));
    Point3 l(0, 0, 0);
    // Each component moves a quarter of the way: 0 + 0.25 * 10 = 2.5.
    l.lerp(Point3(10, -10, 4), 0.25f);
    expectPoint({2.5f, -2.5f, 1}, l);
}

TEST(Point3Test, EqualityIsExactPerComponent) {
    // Components compare as floats, so +0 equals -0, and a NaN component makes a point unequal
    // even to itself.
    EXPECT_TRUE(Point3(0, 0, 0) == Point3(-0.0f, -0.0f, -0.0f));
    EXPECT_FALSE(Point3(0, 0, 0) != Point3(-0.0f, -0.0f, -0.0f));
    EXPECT_TRUE(Point3(1, 2, 3) != Point3(1, 2, 3.0001f));
    const Point3 withNaN(1, NaN, 3);
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
}

TEST(Point3Test, IsZeroBelowTheDoubleEpsilon) {
    struct Case {
        Point3 p;
        bool zero;
    } cases[] = {
        {{0, -0.0f, 0}, true},
        {{1e-5f, 0, 0}, true},  // the float 1e-5 lies just below the double
        {{0, 0, -1e-5f}, true},
        {{2e-5f, 0, 0}, false},
        {{0, 2e-5f, 0}, false},
        {{0, 0, NaN}, false},
    };
    // Each component's magnitude is tested against the threshold; 2e-5 in any position fails, and
    // NaN never counts as zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y << "," << c.p.z);
        EXPECT_EQ(c.zero, c.p.isZero());
    }
}

TEST(Point3Test, LengthsAndNormalising) {
    // length and lengthSquared return double, while distance and distanceSquared return float.
    EXPECT_EQ(5.0, Point3(3, 4, 0).length());
    EXPECT_EQ(25.0, Point3(3, 4, 0).lengthSquared());
    const float sum = (0.1f * 0.1f + 0.2f * 0.2f) + 0.3f * 0.3f;  // formed in float, widened
    EXPECT_EQ(static_cast<double>(sum), Point3(0.1f, 0.2f, 0.3f).lengthSquared());
    EXPECT_EQ(std::sqrt(static_cast<double>(sum)), Point3(0.1f, 0.2f, 0.3f).length());
    EXPECT_EQ(5.0f, Point3(1, 1, 1).distance(Point3(4, 5, 1)));
    EXPECT_EQ(25.0f, Point3(1, 1, 1).distanceSquared(Point3(4, 5, 1)));

    Point3 zero;
    zero.normalize();
    expectPoint({0, 0, 0}, zero);
    expectPoint({0, 0, 0}, Point3().getNoramlized());
    expectPoint({0.6f, 0, 0.8f}, Point3(3, 0, 4).getNoramlized());
    // 2^-60 has length 2^-60, so dividing gives exactly 1; no value is too small to normalise.
    Point3 tiny(0, std::ldexp(1.0f, -60), 0);  // no lower threshold
    tiny.normalize();
    expectPoint({0, 1, 0}, tiny);
}

TEST(Point3Test, RotateAboutAnAxis) {
    struct Case {
        Point3 point;
        float degrees;
        Point3 axis, through, expected;
    } cases[] = {
        {{1, 0, 0}, 90, {0, 0, 1}, {0, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, 90, {0, 0, 2}, {0, 0, 0}, {0, 1, 0}},  // the axis is normalised
        {{0, 0, 5}, 37, {0, 0, 1}, {0, 0, 0}, {0, 0, 5}},  // on the axis
        {{1, 0, 3}, 123, {0, 0, 1}, {1, 0, 0}, {1, 0, 3}},
        {{2, 0, 0}, 180, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}},
        {{0, 1, 0}, 90, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}},  // right-hand rule about x
        {{0, 0, 1}, 90, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}},
    };
    // When through is omitted it is the origin; the pivot case (2, 0, 0) turned 180 degrees about
    // z through (1, 0, 0) lands on (0, 0, 0).
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z
                                        << " by " << c.degrees);
        Point3 p = c.point;
        p.rotate(degrees(c.degrees), c.axis, c.through);
        expectNear(c.expected, p);
    }
    // Off-axis turns, to the last bit: the formula's terms in their written order.
    Point3 general(1, 2, 3);
    general.rotate(degrees(30), Point3(1, 2, 2), Point3(0.5f, -1, 2));
    expectPoint({0.392877579f, 1.85113931f, 3.4524219f}, general);
    Point3 backward(-2, 0.5f, 4);
    backward.rotate(degrees(-75), Point3(0, 3, 4));
    expectPoint({-2.44948983f, 3.23137093f, 1.95147181f}, backward);

    // The rounded cosine is not snapped: x keeps its tiny remainder.
    Point3 p(1, 0, 0);
    p.rotate(degrees(90), Point3(0, 0, 1));
    // cos of 90 degrees computed in float is -4.37e-8, not 0, and the result keeps it.
    expectPoint({-4.371138828673793e-08f, 1, 0}, p);
}

TEST(Point3Test, RotateAboutAZeroAxisLeavesThePoint) {
    // Axes this short are treated like the zero axis, with or without a pivot; 1e-23 squared is
    // 1e-46, below the smallest float.
    for (const Point3& axis : {Point3(0, 0, 0), Point3(1e-23f, 0, 0), Point3(0, -1e-25f, 1e-30f)}) {
        SCOPED_TRACE(axis.x);
        Point3 p(1, 2, 3);
        p.rotate(degrees(90), axis);
        expectPoint({1, 2, 3}, p);
        p.rotate(degrees(90), axis, Point3(5, 5, 5));
        expectPoint({1, 2, 3}, p);
    }
}

TEST(Point4Test, MembersActOnXyzAndSayWhatHappensToW) {
    // A default Point4 has w = 1, and set with three values resets w to 1.
    expectPoint(0, 0, 0, 1, Point4());
    Point4 p(9, 9, 9, 9);
    p.set(1, 2, 3);
    expectPoint(1, 2, 3, 1, p);
    p.set(Point3(4, 5, 6), 0);
    expectPoint(4, 5, 6, 0, p);
    p.set(1, 2, 3, 4);
    expectPoint(1, 2, 3, 4, p);

    // dp and dot ignore w: 1 * 4 + 2 * 5 + 3 * 6 = 32.
    EXPECT_EQ(32.0f, Point4(1, 2, 3, 100).dp(Point4(4, 5, 6, 100)));
    EXPECT_EQ(32.0f, Point4(1, 2, 3, 100).dot(4, 5, 6));
    // cross writes w = 1, whatever the inputs' w.
    expectPoint(0, 0, 1, 1, Point4(1, 0, 0, 5).cross(Point4(0, 1, 0, 9)));
    expectPoint({1, 2, 3}, Point4(2, 4, 6, 2).getPoint3());
    expectPoint({2, 4, 6}, Point4(2, 4, 6, 2).getPoint3NoDiv());
    const Point3 atInfinity = Point4(1, 0, -1, 0).getPoint3();
    // getPoint3 divides by w without a check, so w = 0 gives 1/0 = inf, 0/0 = NaN and -1/0 = -inf.
    EXPECT_TRUE(std::isinf(atInfinity.x) && std::isnan(atInfinity.y) && std::isinf(atInfinity.z));

    Point4 n(3, 0, 4, 7);
    n.normalize();
    // normalize scales x, y and z only: (3, 0, 4) becomes (0.6, 0, 0.8) and w stays 7.
    expectPoint(0.6f, 0, 0.8f, 7, n);
    Point4 zero(0, 0, 0, 2);
    zero.normalize();
    expectPoint(0, 0, 0, 2, zero);
    Point4 l(0, 0, 0, 5);
    // lerp moves x, y and z halfway but leaves w at 5, not 7.
    l.lerp(Point4(10, 10, 10, 9), 0.5f);
    expectPoint(5, 5, 5, 5, l);
    // Length ignores w as well.
    EXPECT_EQ(5.0, Point4(3, 4, 0, 100).length());
    EXPECT_EQ(25.0, Point4(3, 4, 0, 100).lengthSquared());
}
