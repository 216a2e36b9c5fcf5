/*
 * Pins the float helpers of Math to exact results. It covers the double constants, trigonometry
 * rounded once from double, sign and clamp with NaN, and wrapping values and angles into one turn.
 * It also covers ratios, the nearest point on a segment, trajectory velocity and projectile
 * angles. Almost all checks are EXPECT_EQ on exact literals, so any change to an operation or its
 * order shows up as a failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Math.h"
#include "engine/Point2.h"

using velmar::Point2;
using velmar::math::Math;

namespace {
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// The floats nearest 2 pi and pi, used as float inputs and expected results.
constexpr float TWO_PI_F = 6.2831855f;
constexpr float PI_F = 3.1415927f;
}  // namespace

TEST(MathTest, ConstantsAreTheDoublesOfTheTable) {
    // Checked at compile time to sit just below 1e5, so a constant that rounds to exactly 1e5
    // fails the build.
    static_assert(Math::INVERSE_EPSILON == 99999.99999999999);
    static_assert(Math::INVERSE_EPSILON != 100000.0);
    static_assert(Math::SIN_COS_45 == 0.7071067690849304);
    EXPECT_EQ(3.141592653589793, Math::PI);
    EXPECT_EQ(Math::PI / 2, Math::PI_OVER_2);
    EXPECT_EQ(Math::PI / 3, Math::PI_OVER_3);
    EXPECT_EQ(Math::PI / 4, Math::PI_OVER_4);
    EXPECT_EQ(Math::PI / 6, Math::PI_OVER_6);
    EXPECT_EQ(Math::PI * 2, Math::TWO_PI);
    EXPECT_EQ(1e-05, Math::EPSILON);
    EXPECT_EQ(1e-10, Math::EPSILON_SQUARED);
}

// Each function is expected to take its float argument to double, call the std function and round
// to float once.
TEST(MathTest, TrigonometryRoundsTheDoubleResult) {
    EXPECT_EQ(static_cast<float>(std::sin(0.5)), Math::sin(0.5f));
    EXPECT_EQ(static_cast<float>(std::cos(0.5)), Math::cos(0.5f));
    EXPECT_EQ(static_cast<float>(std::tan(0.5)), Math::tan(0.5f));
    EXPECT_EQ(static_cast<float>(std::atan2(1.0, -2.0)), Math::atan2(1.0f, -2.0f));
}

TEST(MathTest, SignAndClamp) {
    EXPECT_EQ(-1.0f, Math::sign(-3.0f));
    EXPECT_EQ(1.0f, Math::sign(0.001f));
    // Both signed zeros and NaN give 0, so only strictly negative or positive inputs give -1 or 1.
    EXPECT_EQ(0.0f, Math::sign(-0.0f));
    EXPECT_EQ(0.0f, Math::sign(NaN));
    EXPECT_EQ(0.0f, Math::clamp(-1.0f, 0.0f, 1.0f));
    EXPECT_EQ(1.0f, Math::clamp(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(0.5f, Math::clamp(0.5f, 0.0f, 1.0f));
    // NaN is passed through rather than mapped to either bound.
    EXPECT_TRUE(std::isnan(Math::clamp(NaN, 0.0f, 1.0f)));
}

TEST(MathTest, WrappingIntoOneTurn) {
    // Wraps into [min, max) by whole periods of max - min (10 here): 11 becomes 1, 6 becomes -4
    // and -5 becomes 5.
    EXPECT_EQ(1.0f, Math::normalise(11.0f, -4.0f, 6.0f));
    EXPECT_EQ(-4.0f, Math::normalise(6.0f, -4.0f, 6.0f));
    EXPECT_EQ(5.0f, Math::normalise(-5.0f, -4.0f, 6.0f));

    EXPECT_EQ(0.0f, Math::normaliseAngle(TWO_PI_F));
    EXPECT_EQ(6.183185577392578f, Math::normaliseAngle(-0.1f));
    // -1e-07 + 2 pi rounds to 2 pi in float, so the result can equal the open upper bound.
    EXPECT_EQ(TWO_PI_F, Math::normaliseAngle(-1e-07f));  // rounds up to two pi itself
    EXPECT_FALSE(std::signbit(Math::normaliseAngle(-0.0f)));

    // The difference b - a is brought into [-pi, pi). For 0.5 to 6.0 that is 5.5 - 2 pi, about
    // -0.783.
    EXPECT_EQ(-PI_F, Math::angleBetween(0.0f, PI_F));  // closed at -pi, open at pi
    EXPECT_EQ(1.000000238418579f, Math::angleBetween(0.0f, 1.0f));
    EXPECT_EQ(-0.7831852436065674f, Math::angleBetween(0.5f, 6.0f));
    // angleLerp is a + t * angleBetween(a, b), so it goes the short way across the wrap.
    EXPECT_EQ(0.5f + 0.5f * -0.7831852436065674f, Math::angleLerp(0.5f, 6.0f, 0.5f));
}

TEST(MathTest, RotateTowardTakesTheShorterWayByAtMostAStep) {
    // The move is capped at the step and never overshoots. With a step of 2 it lands exactly on
    // the wrapped difference, and toward 6.0 it goes down because that way is shorter.
    EXPECT_EQ(0.5f + 0.1f, Math::angleRotateToward(0.5f, 1.5f, 0.1f));
    EXPECT_EQ(0.5f + 1.000000238418579f, Math::angleRotateToward(0.5f, 1.5f, 2.0f));
    EXPECT_EQ(0.5f - 0.1f, Math::angleRotateToward(0.5f, 6.0f, 0.1f));
    EXPECT_EQ(0.5f, Math::angleRotateToward(0.5f, 0.5f, 0.1f));
}

TEST(MathTest, SmallestAngleAndSmoothing) {
    // Gives -3.1415925 for the same pair where angleBetween gives -PI_F, so the two functions do
    // not round alike.
    EXPECT_EQ(-3.141592502593994f, Math::getSmallestAngle(0.0f, PI_F));
    EXPECT_EQ(-0.1831853985786438f, Math::getSmallestAngle(0.1f, 6.2f));
    // Each step covers a quarter of what remains: 0.5 goes to 0.75, then 0.75 + 0.25 * 0.75 =
    // 0.9375.
    EXPECT_EQ(0.9375f, Math::smoothToAngle(0.5f, 1.5f, 1.0f, 0.5f));  // two quarter steps
    // k limited to 1: lands on the target, wrapped into [0, 2 pi).
    EXPECT_EQ(0.19999980926513672f, Math::smoothToAngle(6.0f, 0.2f, 4.0f, 1.0f));
}

TEST(MathTest, Ratios) {
    // Equal bounds give 0, and results are clamped into [0, 1]. Reversed bounds still give (2.5 -
    // 4) / (2 - 4) = 0.75.
    EXPECT_EQ(0.0f, Math::getRatio(5.0f, 2.0f, 2.0f));
    EXPECT_EQ(1.0f, Math::getRatio(7.0f, 2.0f, 4.0f));
    EXPECT_EQ(0.0f, Math::getRatio(1.0f, 2.0f, 4.0f));
    EXPECT_EQ(0.25f, Math::getRatio(2.5f, 2.0f, 4.0f));
    EXPECT_EQ(0.75f, Math::getRatio(2.5f, 4.0f, 2.0f));
}

TEST(MathTest, NearestPointOfASegment) {
    struct Case {
        float px, py, ratio, distance;
    } cases[] = {
        {1.0f, 3.0f, 0.25f, 3.0f},   // above the segment (0, 0)-(4, 0)
        {-3.0f, 4.0f, 0.0f, 5.0f},   // before its start
        {7.0f, -4.0f, 1.0f, 5.0f},   // past its end
        {2.0f, 0.0f, 0.5f, 0.0f},
    };
    // The ratio is the projection onto (0, 0)-(4, 0) clamped to [0, 1]. The distance is to that
    // clamped point: (-3, 4) is 5 from the start and (7, -4) is 5 from the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        EXPECT_EQ(c.ratio, Math::getRatioOnSegment(c.px, c.py, 0, 0, 4, 0));
        EXPECT_EQ(c.distance, Math::getPointDistanceToSegment(c.px, c.py, 0, 0, 4, 0));
    }
    // A zero-length segment is its start point.
    EXPECT_EQ(0.0f, Math::getRatioOnSegment(4, 5, 1, 1, 1, 1));
    EXPECT_EQ(5.0f, Math::getPointDistanceToSegment(4, 5, 1, 1, 1, 1));
}

TEST(MathTest, TrajectoryVelocity) {
    // Per axis the velocity is (end - start) / t - g * t * 0.5: x is 10 / 2 = 5, and y is 20 / 2 +
    // 10 = 20.
    Point2 v = Math::getTrajectoryVelocity(1, 2, 11, 22, 0, -10, 2);
    EXPECT_EQ(5.0f, v.x);
    EXPECT_EQ(20.0f, v.y);  // 20/2 - (-10 * 2 * 0.5)
    v = Math::getTrajectoryVelocity(1, 2, 11, 22, 4, -10, 0);
    EXPECT_EQ(10.0f, v.x);  // t = 0: the plain differences
    EXPECT_EQ(20.0f, v.y);
    v = Math::getTrajectoryVelocity(0, 0, 10, 0, 2, 0, -1);
    // With t = -1 the difference is not divided: 10 - 2 * -1 * 0.5 = 11.
    EXPECT_EQ(11.0f, v.x);  // t < 0: not divided, gx * t * 0.5 still subtracted

    float out = 7.0f;
    // For these arguments it returns false and does not write out.
    EXPECT_FALSE(Math::getTrajectoryAngle(&out, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(7.0f, out);
}

TEST(MathTest, ProjectileAngle) {
    struct Case {
        float x1, y1, speed, gravity;
        float angle;
    } cases[] = {
        {10, 0, 20, 10, 0.2617994248867035f},
        {-10, 0, 20, 10, -1.832595705986023f},
        {10, 5, 20, -10, -1.338972568511963f},
    };
    // Every case starts at the origin. The 99 is overwritten only on success.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1);
        float angle = 99.0f;
        EXPECT_TRUE(Math::computeProjectileAngle(0, 0, c.x1, c.y1, c.speed, c.gravity, angle));
        EXPECT_EQ(c.angle, angle);
    }

    struct Unreachable {
        float x1, y1, speed, gravity;
    } unreachable[] = {
        {1000, 0, 1, 10},  // out of reach
        {0, 5, 20, 10},    // no horizontal distance: the arcs would be NaN
        {10, 0, 20, 0},    // no gravity
        {NaN, 0, 20, 10},
    };
    // Every failure returns false and leaves angle as it was.
    for (const Unreachable& c : unreachable) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " g " << c.gravity);
        float angle = 99.0f;
        EXPECT_FALSE(Math::computeProjectileAngle(0, 0, c.x1, c.y1, c.speed, c.gravity, angle));
        EXPECT_EQ(99.0f, angle);
    }
}
