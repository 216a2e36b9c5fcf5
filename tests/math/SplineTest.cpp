#include "engine/math/Spline.h"
#include "engine/math/Spline3D.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace velmar;
using math::Spline;
using math::Spline3D;

namespace {

Spline curveOf(std::initializer_list<Point2> points) {
    Spline spline;
    for (const Point2& p : points) spline.addControlPoint(p);
    return spline;
}

// A straight, evenly spaced row (0, 0) to (5, 0): the curve runs x = 1 + 3t.
Spline straightRow() { return curveOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}); }

void expectNear(const Point2& want, const Point2& got) {
    EXPECT_NEAR(want.x, got.x, 1e-5f);
    EXPECT_NEAR(want.y, got.y, 1e-5f);
}

TEST(SplineTest, PointsOnTheCurve) {
    const Point2 p0(0, 0), p1(1, 3), p2(4, 5), p3(6, -2), p4(9, 1);
    const Spline four = curveOf({p0, p1, p2, p3});
    Point2 out;
    ASSERT_TRUE(four.getPointOnCurve(out, 0.0f));
    expectNear(Point2((p0.x + 4 * p1.x + p2.x) / 6, (p0.y + 4 * p1.y + p2.y) / 6), out);
    ASSERT_TRUE(four.getPointOnCurve(out, 1.0f));
    expectNear(Point2((p1.x + 4 * p2.x + p3.x) / 6, (p1.y + 4 * p2.y + p3.y) / 6), out);
    ASSERT_TRUE(four.getPointOnCurve(out, 1.0000001f)) << "a little above 1 is still the end";
    EXPECT_EQ(out.y, four.func(1.0f));

    const Spline five = curveOf({p0, p1, p2, p3, p4});
    ASSERT_TRUE(five.getPointOnCurve(out, 0.5f));  // segment 2 at its start
    expectNear(Point2((p1.x + 4 * p2.x + p3.x) / 6, (p1.y + 4 * p2.y + p3.y) / 6), out);
    Point2 bySegment;
    ASSERT_TRUE(five.getPointOnCurve(bySegment, 2, 0.0f));
    EXPECT_EQ(out.x, bySegment.x);
    EXPECT_EQ(out.y, bySegment.y);
    EXPECT_EQ(out.y, five.func(0.5f));

    Spline3D three;
    for (const Point2& p : {p0, p1, p2, p3}) three.addControlPoint(Point3(p.x, p.y, p.x + p.y));
    Point3 end;
    ASSERT_TRUE(three.getPointOnCurve(end, 1.0f));
    EXPECT_NEAR((p1.x + 4 * p2.x + p3.x) / 6, end.x, 1e-5f);
    EXPECT_NEAR((p1.x + p1.y + 4 * (p2.x + p2.y) + p3.x + p3.y) / 6, end.z, 1e-5f);
    EXPECT_EQ(end.y, three.func(1.0f));
}

// The weights are (f^3, f^2, f, 1) times the basis matrix, summed in that order; the closed forms
// of the same weights differ in the last bits.
TEST(SplineTest, WeightsComeFromTheBasisMatrix) {
    const struct { float t; int one; float weight; } cases[] = {
        {0.9f, 0, 0.000166669488f},  // (1 - f)^3 / 6 gives 0.000166666767
        {0.3f, 1, 0.590166688f},     // (3f^3 - 6f^2 + 4) / 6 gives 0.590166628
        {0.3f, 3, 0.00450000074f},   // f^3 / 6 gives 0.00450000027
    };
    for (const auto& test : cases) {
        Spline spline;
        for (int i = 0; i < 4; ++i) spline.addControlPoint(Point2(i == test.one ? 1.0f : 0.0f, 0.0f));
        Point2 out;
        ASSERT_TRUE(spline.getPointOnCurve(out, test.t));
        EXPECT_EQ(test.weight, out.x) << "t " << test.t << ", point " << test.one;
    }
}

// On a straight, evenly spaced row the curve is the line itself, so no parameter may jump: just
// below a segment boundary u + 1 rounds up to the next whole number while the fraction stays
// near 1, which must not take the end of the next segment.
TEST(SplineTest, CurveIsContinuousAcrossSegmentBoundaries) {
    Spline flat;
    Spline3D space;
    for (int i = 0; i <= 5; ++i) {
        flat.addControlPoint(Point2(static_cast<float>(i), static_cast<float>(i)));
        space.addControlPoint(Point3(static_cast<float>(i), static_cast<float>(i), static_cast<float>(i)));
    }
    // The boundaries of the three segments, and a t a rounding error below 0 (still the start).
    for (float boundary : {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}) {
        float t = boundary;
        for (int step = 0; step < 8; ++step) t = std::nextafter(t, -1.0f);
        for (int step = 0; step < 16; ++step, t = std::nextafter(t, 2.0f)) {
            const float onLine = 1.0f + 3.0f * t;
            Point2 out;
            ASSERT_TRUE(flat.getPointOnCurve(out, t)) << t;
            EXPECT_NEAR(onLine, out.x, 1e-5f) << "t " << t;
            EXPECT_NEAR(onLine, flat.func(t), 1e-5f) << "t " << t;
            Point3 point;
            ASSERT_TRUE(space.getPointOnCurve(point, t)) << t;
            EXPECT_NEAR(onLine, point.z, 1e-5f) << "t " << t;
            EXPECT_NEAR(onLine, space.func(t), 1e-5f) << "t " << t;
        }
    }
    Point2 out;
    ASSERT_TRUE(straightRow().getPointOnCurve(out, 0.33333331f));
    EXPECT_NEAR(2.0f, out.x, 1e-6f);
    ASSERT_TRUE(straightRow().getPointOnCurve(out, -1e-9f));
    EXPECT_EQ(1.0f, out.x);
}

TEST(SplineTest, FailedLookups) {
    const Spline five = curveOf({{0, 0}, {1, 3}, {4, 5}, {6, -2}, {9, 1}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // t below the curve, NaN or too large to number a segment: false with a zero point.
    for (float t : {-0.1f, -1e30f, nan, 1e30f, std::numeric_limits<float>::infinity()}) {
        Point2 out(7, 7);
        EXPECT_FALSE(five.getPointOnCurve(out, t)) << t;
        EXPECT_EQ(0.0f, out.x) << t;
        EXPECT_EQ(0.0f, out.y) << t;
        EXPECT_EQ(0.0f, five.func(t));
    }
    // Past the last segment, or a segment index out of range: false with the output unchanged.
    Point2 out(7, 7);
    EXPECT_FALSE(five.getPointOnCurve(out, 1.5f));
    for (int segment : {0, 3, -1, 1000}) EXPECT_FALSE(five.getPointOnCurve(out, segment, 0.5f)) << segment;
    EXPECT_EQ(7.0f, out.x);

    const Spline three = curveOf({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_TRUE(three.isValid());
    EXPECT_FALSE(curveOf({{0, 0}, {1, 1}}).isValid());
    for (float t : {0.0f, 0.5f, 1.0f}) {
        Point2 none(7, 7);
        EXPECT_FALSE(three.getPointOnCurve(none, t));
        EXPECT_EQ(0.0f, none.x);
        EXPECT_EQ(0.0f, three.func(t));
    }
}

TEST(SplineTest, ControlPoints) {
    Spline spline = curveOf({{1, 2}, {3, 4}});
    EXPECT_EQ(2, spline.getNumberOfControlPoints());
    EXPECT_EQ(3.0f, spline.getControlPointAt(1).x);
    for (int i : {-1, 2, 1 << 30}) {
        EXPECT_EQ(0.0f, spline.getControlPointAt(i).x);
        EXPECT_EQ(0.0f, spline.getControlPointAt(i).y);
    }
    spline.clearControlPoints();
    EXPECT_EQ(0, spline.getNumberOfControlPoints());
    for (const Point2& p : {Point2(0, 0), Point2(1, 3), Point2(4, 5), Point2(6, -2)}) spline.addControlPoint(p);
    const Spline fresh = curveOf({{0, 0}, {1, 3}, {4, 5}, {6, -2}});
    for (float t : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(fresh.func(t), spline.func(t));
    Spline3D space;
    space.addControlPoint(Point3(1, 2, 3));
    EXPECT_EQ(3.0f, space.getControlPointAt(0).z);
    EXPECT_EQ(0.0f, space.getControlPointAt(1).z);

    float a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8};
    EXPECT_EQ(70.0f, spline.helper_dp4(a, b));
}

TEST(SplineTest, SpacedPoints) {
    const Spline row = straightRow();
    Point2 out;
    // From 0 with distance 1: parameters 1 (length 3) and 0.5 (1.5) are too far, 0.25 fits.
    EXPECT_EQ(0.25f, row.getSpacedPointOnCurve(out, 0.0f, 1.0f));
    expectNear(Point2(1.75f, 0), out);
    // Backward from 1 with distance -1.
    EXPECT_EQ(0.75f, row.getSpacedPointOnCurve(out, 1.0f, -1.0f));
    expectNear(Point2(3.25f, 0), out);
    // More than the rest of the curve: its end.
    EXPECT_EQ(1.0f, row.getSpacedPointOnCurve(out, 0.5f, 10.0f));
    expectNear(Point2(4, 0), out);
    EXPECT_EQ(0.0f, row.getSpacedPointOnCurve(out, 0.5f, -10.0f));
    expectNear(Point2(1, 0), out);

    // Whatever the start, the answer is t0 + (1 - t0) / 2^k with a chord within (dist / 2, dist].
    for (float t0 = 0.0f; t0 < 0.9f; t0 += 0.037f) {
        const float t = row.getSpacedPointOnCurve(out, t0, 0.5f);
        const float chord = 3 * (t - t0);
        EXPECT_LE(chord, 0.5f + 1e-5f) << t0;
        EXPECT_GT(chord, 0.25f - 1e-5f) << t0;
        const float k = std::log2((1.0f - t0) / (t - t0));
        EXPECT_NEAR(std::round(k), k, 1e-3f) << t0;
    }

    // No curve, or no point at the start: -1 with (0, 0).
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct { Spline spline; float t0; } failing[] = {
        {curveOf({{0, 0}, {1, 1}, {2, 2}}), 0.0f}, {straightRow(), -0.5f}, {straightRow(), nan},
    };
    for (const auto& test : failing) {
        out = Point2(7, 7);
        EXPECT_EQ(-1.0f, test.spline.getSpacedPointOnCurve(out, test.t0, 1.0f));
        EXPECT_EQ(0.0f, out.x);
        EXPECT_EQ(0.0f, out.y);
    }
}

TEST(SplineTest, SpacedSearchEndsWhenTheMidpointMeetsAnEnd) {
    // A distance below the curve's length between neighbouring parameters keeps halving until the
    // ends are (about) one float apart: the search then answers its start, or a parameter a few
    // floats on whose point is still the start's.
    const Spline row = straightRow();
    for (int i = 0; i < 200; ++i) {
        const float t0 = i / 200.0f;
        Point2 start;
        ASSERT_TRUE(row.getPointOnCurve(start, t0));
        Point2 out;
        const float t = row.getSpacedPointOnCurve(out, t0, 1e-9f);
        EXPECT_GE(t, t0);
        EXPECT_NEAR(t0, t, 1e-6f);
        EXPECT_EQ(start.x, out.x) << t0;
    }
    // The search step on its own, with ends one float apart.
    const float a = 0.3f, b = std::nextafter(a, 1.0f);
    Point2 A, E, out;
    ASSERT_TRUE(row.getPointOnCurve(A, a));
    ASSERT_TRUE(row.getPointOnCurve(E, b));
    EXPECT_EQ(a, row.getSpacedPointOnCurve(out, a, b, 0.0f, A, E));
    EXPECT_EQ(A.x, out.x);
}

}  // namespace
