/*
 * Checks the engine's plane geometry value types: rectangle overlap, union, growth and bounds;
 * circle tests against points, lines and boxes; polar and ellipse forms whose arithmetic moves
 * only the angle; and the line and segment intersection functions. Most cases sit in tables of
 * inputs and expected results that one set of checks loops over. Results that follow from exact
 * float steps are compared exactly, and trigonometric ones within a tolerance. The intersection
 * functions get outputs preset to -7, which must stay untouched whenever a call returns false.
 */
#include "engine/Point2.h"
#include "engine/math/Circle.h"
#include "engine/math/Ellipse2.h"
#include "engine/math/LineIntersection.h"
#include "engine/math/Polar2.h"
#include "engine/math/PolarCoord.h"
#include "engine/math/Rect.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace velmar;

namespace {

// Compares with Rect::equals and prints both rectangles when they differ.
void expectRect(const Rect& want, const Rect& got) {
    EXPECT_TRUE(want.equals(got)) << "want (" << want.x << ", " << want.y << ", " << want.width << ", "
                                  << want.height << "), got (" << got.x << ", " << got.y << ", " << got.width
                                  << ", " << got.height << ")";
}

// ---- Rectangles ----

TEST(RectTest, IntersectionTestsStrictAndInclusive) {
    // strict applies to the four-float intersects and to intersectWithRect, which need a shared
    // area. inclusive applies to intersects(Rect), which also accepts touching edges. Two
    // identical empty rectangles count as overlapping in both.
    const struct { Rect a, b; bool strict, inclusive; } cases[] = {
        {{0, 0, 10, 10}, {10, 0, 5, 5}, false, true},   // touching along an edge
        {{0, 0, 10, 10}, {9, 9, 5, 5}, true, true},
        {{0, 0, 10, 10}, {11, 0, 5, 5}, false, false},
        {{0, 0, 10, 10}, {0, -6, 5, 5}, false, false},
        {{3, 3, 0, 0}, {3, 3, 0, 0}, true, true},       // identical empty rectangles
        {{0, 0, 10, 10}, {2, 2, 1, 1}, true, true},     // one inside the other
    };
    for (const auto& test : cases) {
        const Rect& b = test.b;
        EXPECT_EQ(test.strict, test.a.intersects(b.x, b.y, b.width, b.height)) << b.x << "," << b.y;
        EXPECT_EQ(test.inclusive, test.a.intersects(b)) << b.x << "," << b.y;
        Rect overlap = test.a;
        EXPECT_EQ(test.strict, overlap.intersectWithRect(b));
        // A failed intersectWithRect leaves the rectangle as Rect::ZERO.
        if (!test.strict) expectRect(Rect::ZERO, overlap);
    }
    Rect overlap(0, 0, 10, 10);
    EXPECT_TRUE(overlap.intersectWithRect(6, -2, 10, 5));
    // x runs from max(0, 6) = 6 to min(10, 16) = 10, and y from max(0, -2) = 0 to min(10, 3) = 3,
    // giving (6, 0, 4, 3).
    expectRect(Rect(6, 0, 4, 3), overlap);
}

TEST(RectTest, UnionNormalizeAndGrowth) {
    Rect r(0, 0, 1, 1);
    r.unionWithRect(Rect(2, 3, 1, 1));
    expectRect(Rect(0, 0, 3, 4), r);
    Rect withEmpty(0, 0, 1, 1);
    withEmpty.unionWithRect(-2, 5, 0, 0);  // an empty rectangle still brings its corner
    // The corner (-2, 5) stretches the box to x from -2 to 1 and y from 0 to 5.
    expectRect(Rect(-2, 0, 3, 5), withEmpty);

    Rect negative(10, 10, -4, -6);
    negative.normalizeRec();
    // A negative size moves the origin back by that amount, x to 10 - 4 = 6 and y to 10 - 6 = 4,
    // and the sizes become positive.
    expectRect(Rect(6, 4, 4, 6), negative);

    Rect grown(0, 0, 10, 10);
    grown.addPoint(Point2(-5, 0));
    // A point to the left moves x to -5 and widens the box so it still reaches its old right edge
    // at 10.
    expectRect(Rect(-5, 0, 15, 10), grown);
    grown = Rect(0, 0, 10, 10);
    grown.addPoint(Point2(12, 3));
    // A point to the right only stretches the width to reach it; y = 3 already lies within the
    // height.
    expectRect(Rect(0, 0, 12, 10), grown);
}

TEST(RectTest, ContainmentAndEmptiness) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint(10, 10));
    EXPECT_TRUE(r.containsPoint(0, 0));
    EXPECT_FALSE(r.containsPoint(10.001f, 5));
    EXPECT_TRUE(r.containsRect(Rect(0, 0, 10, 10)));
    EXPECT_FALSE(r.containsRect(Rect(1, 1, 10, 1)));
    EXPECT_TRUE(Rect(0, 0, 0, 5).isEmpty());
    // Only a size of exactly zero counts as empty; a negative width does not.
    EXPECT_FALSE(Rect(0, 0, -1, 5).isEmpty());
}

TEST(RectTest, BoundingBoxOfPoints) {
    const Point2 points[] = {{3, 4}, {-1, 7}, {2, -2}};
    Rect r(9, 9, 9, 9);
    r.fromPoints(points, 3);
    // x runs from -1 to 3 and y from -2 to 7.
    expectRect(Rect(-1, -2, 4, 9), r);
    r.fromPoints(points, 1);
    expectRect(Rect(3, 4, 0, 0), r);
    r = Rect(9, 9, 9, 9);
    r.fromPoints(points, 0);
    // No points, or a null array, reset the rectangle to ZERO rather than keeping its old value.
    expectRect(Rect::ZERO, r);
    r = Rect(9, 9, 9, 9);
    r.fromPoints(nullptr, 3);
    expectRect(Rect::ZERO, r);
}

// ---- Circles ----

TEST(CircleTest, ConstructionSetsEveryField) {
    Circle unit;
    EXPECT_EQ(1.0f, unit.getRadius());
    EXPECT_EQ(0.0f, unit.getCenter().x);
    EXPECT_EQ(0.0f, unit.getCenter().y);
    Circle placed(2, 3, 4);
    EXPECT_EQ(2.0f, placed.getCenter().x);
    EXPECT_EQ(3.0f, placed.getCenter().y);
    EXPECT_EQ(4.0f, placed.getRadius());
}

TEST(CircleTest, PointAndLineTests) {
    Circle c;
    EXPECT_FALSE(c.containsPoint(1, 0));  // on the circle is outside
    EXPECT_TRUE(c.containsPoint(0.5f, 0.5f));
    c.setCenter(5, 5);
    EXPECT_TRUE(c.containsPoint(5.5f, 5));
    EXPECT_FALSE(c.containsPoint(0.5f, 0));

    // The line through the two points is unbounded, so it meets the circle even when both points
    // lie outside, and a tangent counts. When the two points coincide, only that point is tested,
    // and one on the circle counts.
    const struct { float x1, y1, x2, y2; bool meets; } lines[] = {
        {-3, 6, 3, 6, true},      // y = 6 touches the circle at (5, 6)
        {-3, 7, 3, 7, false},     // y = 7 passes above
        {5, 0, 5, 1, true},       // through the center, both points outside
        {10, 10, 11, 11, true},   // the diagonal through the center
        {5.5f, 5, 5.5f, 5, true}, // a single point inside
        {5, 6, 5, 6, true},       // a single point on the circle
        {9, 9, 9, 9, false},      // a single point outside
    };
    for (const auto& l : lines) EXPECT_EQ(l.meets, c.intersectsWithLine(l.x1, l.y1, l.x2, l.y2)) << l.x1 << "," << l.y1;
}

TEST(CircleTest, BoxAgainstTheBoundingSquare) {
    Circle c(10, 10, 2);  // square (8, 8, 4, 4)
    // The box is tested against the circle's bounding square, from center minus radius to center
    // plus radius, and overlap needs a shared area. So touching at x = 12 fails, while a box in
    // the square's corner passes although it lies about 2.4 from the center, beyond the radius.
    EXPECT_TRUE(c.intersectsWithAABB(8, 8, 4, 4));     // equal to the square
    EXPECT_TRUE(c.intersectsWithAABB(11, 11, 5, 5));
    EXPECT_FALSE(c.intersectsWithAABB(12, 8, 4, 4));   // touching its right edge
    EXPECT_FALSE(c.intersectsWithAABB(100, 100, 5, 5));
    EXPECT_TRUE(c.intersectsWithAABB(8.1f, 8.1f, 0.2f, 0.2f));  // a corner of the square, outside the circle
}

// ---- Polar forms ----

TEST(PolarTest, CartesianToPolar) {
    // The angle lies in [0, 2 pi): (0, -2) gives 3 pi / 2, about 4.712389, and a point on the
    // positive x axis gives 0 whatever the sign of its zero y. The origin gives radius 0 and angle
    // 0.
    const struct { float x, y, r, theta; } cases[] = {
        {0, -2, 2, 4.712389f},
        {0, 3, 3, 1.5707964f},
        {0, 0, 0, 0},
        {-1, 0, 1, static_cast<float>(M_PI)},
        {1, -1, std::sqrt(2.0f), static_cast<float>(7 * M_PI / 4)},
        {1, 1, std::sqrt(2.0f), static_cast<float>(M_PI / 4)},
        {1, 0, 1, 0},  // the positive x axis is 0, not 2 pi
        {2, -0.0f, 2, 0},
        {-1, -1, std::sqrt(2.0f), static_cast<float>(5 * M_PI / 4)},
    };
    for (const auto& test : cases) {
        math::PolarCoord p;
        p.setFromCartesian(test.x, test.y);
        EXPECT_EQ(test.r, p.getR()) << test.x << "," << test.y;
        EXPECT_EQ(test.theta, p.getTheta()) << test.x << "," << test.y;
    }
    math::PolarCoord unset;
    EXPECT_EQ(0.0f, unset.getR());
    EXPECT_EQ(0.0f, unset.getTheta());
}

TEST(PolarTest, Polar2ArithmeticActsOnTheAngle) {
    Polar2 a, b;
    EXPECT_EQ(0.0f, a.angle);
    EXPECT_EQ(0.0f, a.radius);
    a.angle = 1.0f;
    a.radius = 2.0f;
    b.angle = 0.5f;
    b.radius = 7.0f;
    // Each result keeps the left operand's radius 2; b's radius 7 is not used.
    const struct { Polar2 result; float angle; } cases[] = {
        {a + b, 1.5f}, {a - b, 0.5f}, {a * 3.0f, 3.0f}, {a / 4.0f, 0.25f},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.angle, test.result.angle);
        EXPECT_EQ(2.0f, test.result.radius);
    }
    a *= 2.0f;
    EXPECT_EQ(2.0f, a.angle);

    Polar2 p;
    // The angle is given in degrees and stored in radians with the float factor 0.017453292. The
    // Cartesian point is the radius times the cosine and sine, so about (0, 2).
    p.setFromPolarCoord(2.0f, 90.0f);
    EXPECT_EQ(90.0f * 0.017453292f, p.angle);
    EXPECT_NEAR(90.0f, p.getAngleInDegrees(), 1e-4f);
    const Point2 point = p.asCartesianPoint();
    EXPECT_NEAR(0.0f, point.x, 1e-6f);
    EXPECT_EQ(2.0f, point.y);
    p.rotate(90.0f);
    EXPECT_EQ(90.0f * 0.017453292f + 90.0f * 0.017453292f, p.angle);
}

// ---- Ellipses ----

TEST(EllipseTest, PositionAngleIsReducedWithItsSign) {
    const float inf = std::numeric_limits<float>::infinity();
    // The stored degrees are the given ones reduced by 360, keeping their sign: 725 gives 5, -725
    // gives -5 and 720.25 gives 0.25.
    const struct { float given, stored; } cases[] = {
        {725, 5}, {-725, -5}, {360, 0}, {359.5f, 359.5f}, {-359.5f, -359.5f}, {720.25f, 0.25f},
        {1e10f, std::fmod(1e10f, 360.0f)},  // beyond where steps of 360 stop changing the float
    };
    for (const auto& test : cases) {
        Ellipse2 e;
        e.setDegrees(test.given);
        EXPECT_EQ(test.stored, e.degrees) << test.given;
        EXPECT_EQ(test.given * 0.017453292f, e.radians) << "the caches use the angle as given";
    }
    Ellipse2 e;
    e.setDegrees(-360.0f);
    EXPECT_FALSE(std::signbit(e.degrees)) << "-360 stores +0";
    e.setDegrees(inf);  // ends
    // An infinite angle has no remainder, so the stored degrees become NaN.
    EXPECT_TRUE(std::isnan(e.degrees));
}

TEST(EllipseTest, PointMovesOnTheEllipse) {
    Ellipse2 fresh;
    // A default ellipse has every field zero, caches included.
    for (float field : {fresh.x, fresh.y, fresh.radiusA, fresh.radiusB, fresh.tiltDegrees, fresh.degrees,
                        fresh.tiltRadians, fresh.sinTilt, fresh.cosTilt, fresh.radians, fresh.sinAngle, fresh.cosAngle}) {
        EXPECT_EQ(0.0f, field);
    }
    Ellipse2 e;
    // Radii 2 and 1, no tilt and an angle of 90 put the point at (2 cos 90, 1 sin 90) = (0, 1).
    // Rotating by 90 more reaches 180 and the point (-2, 0).
    e.setFromPolarCoord(2, 1, 0, 90);
    EXPECT_NEAR(0.0f, e.x, 1e-6f);
    EXPECT_FLOAT_EQ(1.0f, e.y);
    e.rotate(90);
    EXPECT_FLOAT_EQ(-2.0f, e.x);
    EXPECT_NEAR(0.0f, e.y, 1e-6f);
    EXPECT_EQ(180.0f, e.degrees);

    Ellipse2 tilted;
    tilted.setFromPolarCoord(2, 1, 90, 0);  // the long axis turned upright
    EXPECT_NEAR(0.0f, tilted.x, 1e-6f);
    EXPECT_FLOAT_EQ(2.0f, tilted.y);
    tilted *= 3.0f;  // 0 * 3 stays at the start
    EXPECT_FLOAT_EQ(2.0f, tilted.y);
}

TEST(EllipseTest, OperatorsCarryOnlyTheAngle) {
    Ellipse2 a, b;
    a.setFromPolarCoord(3, 2, 10, 100);
    b.setFromPolarCoord(5, 5, 0, 300);
    // The results start from default ellipses, so only the angle carries over, reduced by 360 with
    // its sign kept. 100 + 300 = 400 gives 40, 100 - 300 = -200 stays, 100 * 2 = 200 and 100 / 4 =
    // 25.
    const struct { Ellipse2 result; float degrees; } cases[] = {
        {a + b, 40.0f}, {a - b, -200.0f}, {a * 2.0f, 200.0f}, {a / 4.0f, 25.0f},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.degrees, test.result.degrees);
        EXPECT_EQ(0.0f, test.result.radiusA);
        EXPECT_EQ(0.0f, test.result.tiltDegrees);
        EXPECT_EQ(0.0f, test.result.x);
        EXPECT_EQ(0.0f, test.result.y);
    }
    const Ellipse2 divided = a / 0.0f;  // infinite angle: ends, with NaN caches
    EXPECT_TRUE(std::isinf(divided.radians));
    EXPECT_TRUE(std::isnan(divided.sinAngle));
}

// ---- Line intersection ----

TEST(LineIntersectionTest, Lines) {
    double x = -7, y = -7;
    // The diagonals of the square from (0, 0) to (2, 2) cross at its center.
    EXPECT_TRUE(lineIntersection(0, 0, 2, 2, 0, 2, 2, 0, &x, &y));
    EXPECT_NEAR(1.0, x, 1e-12);
    EXPECT_NEAR(1.0, y, 1e-12);
    EXPECT_TRUE(lineIntersection(0, 0, 1, 0, 5, 3, 5, 4, &x, &y));  // beyond both pairs of points
    EXPECT_NEAR(5.0, x, 1e-12);
    EXPECT_NEAR(0.0, y, 1e-12);

    // Parallel, collinear or undefined lines return false and write nothing.
    const double untouched[][8] = {
        {0, 0, 1, 1, 0, 1, 1, 2},  // parallel
        {0, 0, 1, 1, 2, 2, 3, 3},  // collinear
        {1, 1, 1, 1, 0, 1, 1, 0},  // A equals B
        {0, 0, 1, 1, 4, 4, 4, 4},  // C equals D
    };
    for (const auto& p : untouched) {
        x = y = -7;
        EXPECT_FALSE(lineIntersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y));
        EXPECT_EQ(-7, x);
        EXPECT_EQ(-7, y);
    }
}

// Lengths and coordinates far from 1: a point is reported only when it is finite, and a crossing
// that is finite is found however small or large the lengths around it (to the relative
// precision of doubles).
TEST(LineIntersectionTest, ScalesFarFromOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Worked case for tiny CD: C = (2^-700, 2^-700) and D = (2^-699, 3 * 2^-700) give a line of
    // slope 2 through C. It meets y = 0 half of 2^-700 to the left of C, at 2^-701.
    const struct { const char* what; double p[8]; bool segments; double x, y; } found[] = {
        {"tiny AB", {0, 0, 1e-200, 0, 5, -1, 5, 1}, false, 5, 0},
        {"huge AB", {0, 0, 1e200, 0, 5, -1, 5, 1}, false, 5, 0},
        {"tiny slanted AB", {0, 0, 1e-200, 1e-200, 0, 2, 2, 0}, false, 1, 1},
        {"AB across the whole range", {-1e308, 0, 1e308, 0, 0, -1, 0, 1}, false, 0, 0},
        {"huge CD", {0, 0, 1, 0, 0x1p996, -0x1p996, -0x1p996, 0x1p996}, false, 0, 0},
        {"tiny CD", {0, 0, 1, 0, 0x1p-700, 0x1p-700, 0x1p-699, 0x1p-700 * 3}, false, 0x1p-701, 0},
        {"tiny AB segment", {0, 0, 1e-200, 0, 5e-201, -1, 5e-201, 1}, true, 5e-201, 0},
        {"huge AB segment", {0, 0, 1e200, 0, 5, -1, 5, 1}, true, 5, 0},
        {"huge CD segment", {0, 0, 1, 0, 0x1p996, -0x1p996, -0x1p996, 0x1p996}, true, 0, 0},
        {"a coordinate of 2^1023", {-0x1p1023, 0, 0x1p1023, 0, 0, -1, 0, 1}, false, 0, 0},
        {"AB one subnormal long, CD at 2^1023", {0, 0, 0x1p-1074, 0, 0x1p1023, -1, 0x1p1023, 1}, false, 0x1p1023, 0},
        {"CD one subnormal long, AB at 2^1023", {0x1p1023, -1, 0x1p1023, 1, 0, 0, 0x1p-1074, 0}, false, 0x1p1023, 0},
        {"AB one subnormal long, CD across the whole range",
         {-0x1p1023, 0, -0x1p1023, 0x1p-1074, 0x1p1023, 1, -0x1p1023, -1}, false, -0x1p1023, -1},
        {"crossing over 2^1024 from A", {0, 0x1.ep1022, 0, 0, 1, -0x1p1022, 2, 0x1p1021}, false, 0, -0x1.4p1023},
    };
    // In the last case CD has slope 3 * 2^1021 and meets x = 0 at y = -2^1022 - 3 * 2^1021 = -5 *
    // 2^1021, which is 0x1.4p1023. Its distance from A, at 0x1.ep1022, is 4.375 * 2^1022, more
    // than 2^1024, although the point itself is finite.
    for (const auto& test : found) {
        SCOPED_TRACE(test.what);
        const double* p = test.p;
        double x = -7, y = -7;
        EXPECT_TRUE(test.segments ? lineSegmentIntersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y)
                                  : lineIntersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y));
        // The tolerance scales with the expected value, so a zero coordinate must come out exactly
        // 0.
        EXPECT_NEAR(test.x, x, 1e-12 * std::fabs(test.x));
        EXPECT_NEAR(test.y, y, 1e-12 * std::fabs(test.y));
    }
    const struct { const char* what; double p[8]; } refused[] = {
        // Nearly parallel: the crossing lies about 4.5e315 along AB, beyond the double range.
        {"crossing beyond the range", {0, 0, 1, 0, 0, 1, 1e300, 1 - 0x1p-52}},
        {"crossing beyond the range up the y axis, near 2^1053", {0, 0, 0, 1, 1, 0, 1 - 0x1p-53, 0x1p1000}},
        {"NaN coordinate", {0, 0, 1, 0, 5, nan, 5, 1}},
        {"infinite coordinate", {0, 0, 1, 1, 0, 2, std::numeric_limits<double>::infinity(), 0}},
        {"infinite coordinate, short AB", {0, 0, 0.25, 0, std::numeric_limits<double>::infinity(), 1, 0, -1}},
    };
    // Each refused input is tried with both functions, and neither may write the outputs.
    for (const auto& test : refused) {
        SCOPED_TRACE(test.what);
        const double* p = test.p;
        double x = -7, y = -7;
        EXPECT_FALSE(lineIntersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y)) << x << ", " << y;
        EXPECT_FALSE(lineSegmentIntersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y));
        EXPECT_EQ(-7, x);
        EXPECT_EQ(-7, y);
    }
}

TEST(LineIntersectionTest, Segments) {
    double x = -7, y = -7;
    EXPECT_TRUE(lineSegmentIntersection(0, 0, 2, 0, 1, -1, 1, 1, &x, &y));
    EXPECT_NEAR(1.0, x, 1e-12);
    EXPECT_NEAR(0.0, y, 1e-12);
    EXPECT_TRUE(lineSegmentIntersection(0, 0, 2, 0, 1, 1, 1, -1, &x, &y));  // C above, D below
    EXPECT_TRUE(lineSegmentIntersection(0, 0, 2, 0, 2, -1, 2, 1, &x, &y));  // at B itself
    // The crossing at an end of AB counts because C and D lie on opposite sides of it.
    EXPECT_NEAR(2.0, x, 1e-12);

    // A CD end that lies on AB's line while the other end is off it does not count as a crossing,
    // unlike CD passing through B with its ends on both sides. Crossings beyond either end of AB
    // do not count either.
    const double failing[][8] = {
        {0, 0, 2, 0, 2, 0, 3, 1},    // shared endpoint
        {0, 0, 2, 0, 3, -1, 3, 1},   // crossing outside AB
        {0, 0, 2, 0, -1, -1, -1, 1}, // crossing before A
        {0, 0, 2, 0, 1, 0, 1, 1},    // C on the line, D above: the same side
        {0, 0, 2, 0, 1, 1, 1, 2},    // both above
        {0, 0, 2, 0, 0, 1, 2, 1},    // parallel
    };
    for (const auto& p : failing) {
        x = y = -7;
        EXPECT_FALSE(lineSegmentIntersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y))
            << p[4] << "," << p[5] << " " << p[6] << "," << p[7];
        EXPECT_EQ(-7, x);
    }
}

}  // namespace
