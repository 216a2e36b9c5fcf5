/*
 * Exercises Plane through one floor plane (z = 0, normal +z) and a few raised, stretched or
 * degenerate planes. The cases fix its integer location codes for points and segments, its signed
 * distances, where a segment meets the plane, planes built from three points, and how transform
 * moves the stored point and normal. Every check compares components exactly, so each expected
 * value is the float the arithmetic gives.
 */
#include "engine/math/Plane.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace velmar;
using math::Plane;

namespace {

// Compares exactly, with no tolerance, so results must match to the last bit.
void expectPoint(const Point3& want, const Point3& got) {
    EXPECT_EQ(want.x, got.x);
    EXPECT_EQ(want.y, got.y);
    EXPECT_EQ(want.z, got.z);
}

// The first three arguments are the point and the last three the normal, as in set(Point3, Point3)
// below; the distance check of 7 for (3, 4, 7) confirms the normal is +z.
Plane floorPlane() {
    Plane plane;
    plane.set(0, 0, 0, 0, 0, 1);
    return plane;
}

TEST(PlaneTest, PointCodesAndDistances) {
    const Plane plane = floorPlane();
    // Point codes: 1 on the normal's side, 0 behind, 2 on the plane; a NaN coordinate also comes
    // out as 2.
    const struct { Point3 p; int code; } cases[] = {
        {{0, 0, 1}, 1}, {{0, 0, -1}, 0}, {{5, 5, 0}, 2}, {{0, 0, NAN}, 2},
    };
    for (const auto& test : cases) EXPECT_EQ(test.code, plane.locationOfPoint(test.p)) << test.p.z;
    EXPECT_EQ(7.0f, plane.distanceFromPlaneToPoint(Point3(3, 4, 7)));

    Plane raised;
    raised.set(Point3(0, 0, 5), Point3(0, 0, 1));
    // For this plane the value is minus the normal dotted with the point: -(1 * 5) = -5.
    EXPECT_EQ(-5.0f, raised.distanceFromOrigin());
    raised.set(Point3(0, 0, 5), Point3(0, 0, 2));  // stored as given: distances are doubled
    // (7 - 5) times the normal's length 2 gives 4.
    EXPECT_EQ(4.0f, raised.distanceFromPlaneToPoint(Point3(0, 0, 7)));
    expectPoint(Point3(0, 0, 2), raised.getNormal());
    expectPoint(Point3(0, 0, 5), raised.getP0());
}

TEST(PlaneTest, SegmentsAgainstThePlane) {
    const Plane plane = floorPlane();
    // Segment codes: 3 when the ends lie on opposite sides or one touches, 0 both in front, 1 both
    // behind, 2 both in the plane. For the second case, t = 1 / (1 + 3) = 0.25 along the segment
    // gives x = 2 + 0.25 * 2 = 2.5 and y = 4 - 0.25 * 4 = 3.
    const struct { Point3 a, b; int code; bool crosses; Point3 at; } cases[] = {
        {{0, 0, -1}, {0, 0, 1}, 3, true, {0, 0, 0}},
        {{2, 4, -1}, {4, 0, 3}, 3, true, {2.5f, 3, 0}},
        {{0, 0, 0}, {0, 0, 1}, 3, true, {0, 0, 0}},   // one end on the plane
        {{1, 1, 5}, {1, 1, 0}, 3, true, {1, 1, 0}},
        {{1, 1, 1}, {2, 2, 2}, 0, false, {}},         // both in front
        {{1, 1, -1}, {2, 2, -2}, 1, false, {}},       // both behind
        {{1, 0, 0}, {2, 0, 0}, 2, false, {}},         // in the plane
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.code, plane.locationOfLine(test.a, test.b));
        // Preset to a value no case expects, so a segment that does not cross must leave the
        // output untouched.
        Point3 out(9, 9, 9);
        EXPECT_EQ(test.crosses, plane.intersectionPointOfPlaneWithSegment(out, test.a, test.b));
        expectPoint(test.crosses ? test.at : Point3(9, 9, 9), out);
    }
    // A zero normal puts everything on the plane.
    Plane none;
    none.set(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(2, none.locationOfLine(Point3(1, 2, 3), Point3(-1, -2, -3)));
}

TEST(PlaneTest, ThroughThreePoints) {
    Plane plane;
    // (1, 0, 0) x (0, 1, 0) = (0, 0, 1). For the second call, (0, 3, 0) x (2, 0, 0) = (0, 0, -6),
    // normalised to (0, 0, -1). Collinear points give a zero cross product and so a zero normal.
    plane.setPlaneFromPoints(Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 1, 0));
    expectPoint(Point3(0, 0, 1), plane.getNormal());
    plane.setPlaneFromPoints(Point3(1, 1, 1), Point3(1, 4, 1), Point3(3, 1, 1));  // clockwise from above
    expectPoint(Point3(0, 0, -1), plane.getNormal());
    expectPoint(Point3(1, 1, 1), plane.getP0());
    plane.setPlaneFromPoints(Point3(0, 0, 0), Point3(1, 1, 1), Point3(2, 2, 2));
    expectPoint(Point3(0, 0, 0), plane.getNormal());
}

TEST(PlaneTest, Transform) {
    Plane plane;
    plane.set(Point3(0, 0, 5), Point3(0, 0, 1));
    Transform4 move;
    move.setToTranslationMartix(0, 0, 3);
    // A translation moves the stored point but leaves the normal unchanged.
    plane.transform(move);
    expectPoint(Point3(0, 0, 8), plane.getP0());
    expectPoint(Point3(0, 0, 1), plane.getNormal());

    Transform4 turn;
    turn.setToRotateMartix(90, 1, 0, 0);
    // A right-handed quarter turn about x maps z to -y, so (0, 0, 8) becomes (0, -8, 0), and the
    // normal turns the same way.
    plane.transform(turn);
    expectPoint(Point3(0, -8, 0), plane.getP0());
    expectPoint(Point3(0, -1, 0), plane.getNormal());

    Plane scaled;
    scaled.set(Point3(1, 1, 1), Point3(0, 3, 4));
    Transform4 scale;
    scale.setToScaleMartix(2, 2, 2);
    // (0, 3, 4) doubled is (0, 6, 8), of length 10, giving (0, 0.6, 0.8).
    scaled.transform(scale);  // the normal comes out normalised
    expectPoint(Point3(2, 2, 2), scaled.getP0());
    EXPECT_FLOAT_EQ(0.6f, scaled.getNormal().y);
    EXPECT_FLOAT_EQ(0.8f, scaled.getNormal().z);

    // The normal goes through the matrix without its translation, not through the inverse
    // transpose: a non-uniform scale tilts it toward the stretched axis.
    Plane slanted;
    slanted.set(Point3(0, 0, 0), Point3(1, 1, 0));
    Transform4 stretch;
    stretch.setToScaleMartix(2, 1, 1);
    stretch.setPosition(5, 5, 5);
    slanted.transform(stretch);
    expectPoint(Point3(5, 5, 5), slanted.getP0());
    // (1, 1, 0) scaled by (2, 1, 1) is (2, 1, 0), of length sqrt(5); the translation (5, 5, 5)
    // moves only the point.
    EXPECT_FLOAT_EQ(2 / std::sqrt(5.0f), slanted.getNormal().x);
    EXPECT_FLOAT_EQ(1 / std::sqrt(5.0f), slanted.getNormal().y);
    EXPECT_EQ(0.0f, slanted.getNormal().z);
}

}  // namespace
