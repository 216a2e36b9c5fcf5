#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "engine/Point2.h"

using velmar::Point2;

static_assert(std::is_trivially_copyable_v<Point2>);
static_assert(Point2::ORIGIN.x == 0.0f && Point2::ORIGIN.y == 0.0f);

namespace {

void expectPoint(float x, float y, const Point2& p) {
    EXPECT_FLOAT_EQ(x, p.x);
    EXPECT_FLOAT_EQ(y, p.y);
}

}  // namespace

TEST(Point2Test, DistancesDotAndCross) {
    const Point2 a(1.0f, 2.0f);
    const Point2 b(4.0f, 6.0f);
    EXPECT_EQ(5.0, a.distance(b));
    EXPECT_EQ(25.0, a.distanceSquared(b));
    // The sum is formed in float before it is widened: 0.1^2 + 0.2^2 rounds as a float.
    const float sum = 0.1f * 0.1f + 0.2f * 0.2f;
    EXPECT_EQ(static_cast<double>(sum), Point2().distanceSquared(Point2(0.1f, 0.2f)));
    EXPECT_EQ(std::sqrt(static_cast<double>(sum)), Point2().distance(Point2(0.1f, 0.2f)));
    EXPECT_EQ(16.0f, a.dot(b));
    EXPECT_EQ(16.0f, a.dot(4.0f, 6.0f));
    EXPECT_EQ(-2.0f, a.cross(4.0f, 6.0f));
}

TEST(Point2Test, AnglesInRadians) {
    EXPECT_EQ(static_cast<float>(std::atan2(-1.0, -1.0)), Point2(-1.0f, -1.0f).getAngle());
    EXPECT_EQ(static_cast<float>(3.141592653589793), Point2(-1.0f, 0.0f).getAngle());

    Point2 p;
    p.setFromAngle(1.0f);
    EXPECT_EQ(static_cast<float>(std::cos(1.0)), p.x);
    EXPECT_EQ(static_cast<float>(std::sin(1.0)), p.y);
    p.setFromPolarCoord(2.0f, 1.0f);
    EXPECT_EQ(static_cast<float>(std::cos(1.0)) * 2.0f, p.x);
    EXPECT_EQ(static_cast<float>(std::sin(1.0)) * 2.0f, p.y);
}

TEST(Point2Test, RotateTakesDegreesAndLeavesTheRoundedCosine) {
    Point2 p(1.0f, 0.0f);
    p.rotate(90.0f);
    EXPECT_EQ(-4.371138828673793e-08f, p.x);
    EXPECT_EQ(1.0f, p.y);

    Point2 q(2.0f, 1.0f);
    q.rotate(180.0f);
    expectPoint(-2.0f, -1.0f, q);
}

TEST(Point2Test, AngleRelativeToEastGrowsTowardNegativeY) {
    struct Case {
        Point2 direction;
        float degrees;
    } cases[] = {
        {{1.0f, 0.0f}, 0.0f},   {{0.0f, -1.0f}, 90.0f},   {{-1.0f, 0.0f}, 180.0f},
        {{0.0f, 1.0f}, 270.0f}, {{0.6f, -0.8f}, 53.130100f}, {{0.6f, 0.8f}, 306.869900f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_FLOAT_EQ(c.degrees, c.direction.getAngleRelativeToEast());
    }
    // The degrees are formed in double and rounded once.
    EXPECT_EQ(53.1301003f, Point2(0.6f, -0.8f).getAngleRelativeToEast());
    EXPECT_EQ(253.739792f, Point2(-0.28f, 0.96f).getAngleRelativeToEast());
    EXPECT_TRUE(std::isnan(Point2(2.0f, 0.0f).getAngleRelativeToEast()));  // not a unit vector
}

TEST(Point2Test, LargeAngleIsTheCounterClockwiseTurn) {
    const Point2 east(1.0f, 0.0f);
    EXPECT_EQ(4.71238899230957f, east.getLargeAngle(Point2(0.0f, -1.0f)));
    EXPECT_EQ(1.5707963705062866f, east.getLargeAngle(Point2(0.0f, 1.0f)));
    // The cosine is limited to [-1, 1] before acos: a slightly long vector still gives 0.
    EXPECT_EQ(0.0f, east.getLargeAngle(Point2(1.0001f, 0.0f)));
    EXPECT_EQ(3.14159274f, east.getLargeAngle(Point2(-1.0001f, 0.0f)));
}

TEST(Point2Test, NormalizeLeavesZeroAlone) {
    Point2 zero;
    zero.normalize();
    expectPoint(0.0f, 0.0f, zero);
    expectPoint(0.0f, 0.0f, Point2().getNormalized());

    const Point2 p(3.0f, -4.0f);
    expectPoint(0.6f, -0.8f, p.getNormalized());
    expectPoint(3.0f, -4.0f, p);
}

TEST(Point2Test, SwapsNegationAbsoluteAndLerp) {
    Point2 p(1.0f, -2.0f);
    expectPoint(-2.0f, 1.0f, p.getTranspose());
    expectPoint(1.0f, 2.0f, p.getAbsolute());
    p.transpose();
    expectPoint(-2.0f, 1.0f, p);
    p.invert();
    expectPoint(2.0f, -1.0f, p);
    p.lerp(Point2(4.0f, 3.0f), 1.5f);  // not clamped
    expectPoint(5.0f, 5.0f, p);
}

TEST(Point2Test, ReflectMirrorsAcrossALine) {
    struct Case {
        Point2 point;
        float px, py, dx, dy;
        Point2 mirrored;
    } cases[] = {
        {{1.0f, 0.0f}, 0, 0, 0, 1, {-1.0f, 0.0f}},   // across the y axis
        {{1.0f, 0.0f}, 0, 0, 0, 0, {-1.0f, 0.0f}},   // no direction stands for (0, 1)
        {{1.0f, 0.0f}, 0, 0, 0, 5, {-1.0f, 0.0f}},   // the direction is normalised
        {{0.0f, 1.0f}, 0, 0, 1, 1, {1.0f, 0.0f}},    // across the diagonal
        {{3.0f, 2.0f}, 1, 1, 1, 0, {3.0f, 0.0f}},    // a line through (1, 1)
        {{5.0f, 0.0f}, 0, 0, 0, 1, {-5.0f, 0.0f}},   // not at distance 1: still the mirror image
        {{4.0f, 3.0f}, 0, 0, 1, 0, {4.0f, -3.0f}},
        // Only (0, 0) stands for (0, 1): a direction however short or long is still a direction,
        // even where its squared length would underflow or overflow.
        {{1.0f, 0.0f}, 0, 0, 1e-30f, 0, {1.0f, 0.0f}},
        {{0.6f, 0.8f}, 0, 0, 1e-30f, 0, {0.6f, -0.8f}},
        {{0.6f, 0.8f}, 0, 0, 1e-45f, 0, {0.6f, -0.8f}},  // the smallest float
        {{0.6f, 0.8f}, 0, 0, 1e20f, 0, {0.6f, -0.8f}},
        {{0.6f, 0.8f}, 0, 0, 1e-30f, 1e-30f, {0.8f, 0.6f}},
        {{0.6f, 0.8f}, 0, 0, 3e38f, 3e38f, {0.8f, 0.6f}},
        {{0.6f, 0.8f}, 0, 0, 0, -1e-40f, {-0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " d " << c.dx << ","
                                        << c.dy);
        const Point2 r = c.point.getReflection(c.px, c.py, c.dx, c.dy);
        EXPECT_NEAR(c.mirrored.x, r.x, 1e-6f);
        EXPECT_NEAR(c.mirrored.y, r.y, 1e-6f);
        if (c.px == 0 && c.py == 0) {
            Point2 q = c.point;
            q.reflect(c.dx, c.dy);
            EXPECT_EQ(r.x, q.x);
            EXPECT_EQ(r.y, q.y);
        }
    }
}

TEST(Point2Test, BounceOffANormalGivesAUnitDirection) {
    const Point2 v(2.0f, -2.0f);
    const Point2 bounced = v.reflect(Point2(0.0f, 3.0f));
    EXPECT_FLOAT_EQ(std::sqrt(0.5f), bounced.x);
    EXPECT_FLOAT_EQ(std::sqrt(0.5f), bounced.y);
    expectPoint(2.0f, -2.0f, v);
    expectPoint(0.0f, 0.0f, Point2().reflect(Point2(0.0f, 1.0f)));
    expectPoint(1.0f, 0.0f, Point2(3.0f, 0.0f).reflect(Point2()));  // no normal: just normalised

    // A normal however short or long bounces to the bit as the same normal at ordinary length,
    // even where its squared length would underflow or overflow.
    const struct { Point2 ordinary, scaled; } normals[] = {
        {{1.0f, 0.0f}, {1e-30f, 0.0f}},
        {{0.0f, 1.0f}, {0.0f, 1e-25f}},
        {{1.0f, 0.0f}, {0x1p-149f, 0.0f}},  // the smallest float
        {{3.0f, -4.0f}, {0x3p-130f, -0x4p-130f}},
        {{3.0f, 4.0f}, {0x3p125f, 0x4p125f}},
    };
    for (const auto& test : normals) {
        for (const Point2 direction : {Point2(2.0f, -2.0f), Point2(0.6f, 0.8f), Point2(-1.0f, 0.25f)}) {
            SCOPED_TRACE(testing::Message() << test.scaled.x << "," << test.scaled.y << " bouncing "
                                            << direction.x << "," << direction.y);
            const Point2 want = direction.reflect(test.ordinary);
            const Point2 bounced = direction.reflect(test.scaled);
            EXPECT_EQ(want.x, bounced.x);
            EXPECT_EQ(want.y, bounced.y);
        }
    }
}
