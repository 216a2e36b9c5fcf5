/*
 * All the plane's tests rest on one signed distance: the normal's dot with the point minus its dot
 * with p0. Its sign gives the point code, the line code is built from two point codes, and the
 * segment crossing is computed only when that line code says the ends differ.
 */
#include "engine/math/Plane.h"

namespace velmar {
namespace math {

namespace {
float dotOf(Point3 const& a, Point3 const& b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }
}  // namespace

void Plane::set(float px, float py, float pz, float nx, float ny, float nz) {
    p0.set(px, py, pz);
    normal.set(nx, ny, nz);
}

void Plane::set(Point3 const& point, Point3 const& n) {
    p0 = point;
    normal = n;
}

void Plane::setPlaneFromPoints(Point3 const& a, Point3 const& b, Point3 const& c) {
    // The cross product of the two edges from a, normalised.
    normal = (b - a).cross(c - a).getNoramlized();
    p0 = a;
}

float Plane::signedDistance(Point3 const& p) const { return dotOf(normal, p) - dotOf(normal, p0); }

int Plane::locationOfPoint(Point3 const& p) const {
    const float d = signedDistance(p);
    if (d < 0.0f) return 0;
    if (d > 0.0f) return 1;
    return 2;
}

float Plane::distanceFromPlaneToPoint(Point3 const& p) const { return signedDistance(p); }

float Plane::distanceFromOrigin() const { return -dotOf(p0, normal); }

int Plane::locationOfLine(Point3 const& a, Point3 const& b) const {
    const int la = locationOfPoint(a);
    // This also gives 3 when one end lies on the plane and the other does not.
    if (la != locationOfPoint(b)) return 3;
    switch (la) {
        case 1: return 0;
        case 0: return 1;
    }
    return 2;
}

bool Plane::intersectionPointOfPlaneWithSegment(Point3& out, Point3 const& a, Point3 const& b) const {
    if (locationOfLine(a, b) != 3) return false;
    const Point3 v = b - a;
    // den is the normal's dot with the segment's direction; 0 means the segment runs parallel to
    // the plane.
    const float den = (normal.x * v.x + normal.y * v.y) + v.z * normal.z;
    if (den == 0.0f) {
        // Only through rounding, with the ends on different sides.
        if (locationOfPoint(a) != 2) return false;
        out = a;
        return true;
    }
    const float num = dotOf(normal, p0 - a);
    // Example: normal (0, 0, 1) through the origin, a = (0, 0, -1) and b = (0, 0, 3) give v = (0,
    // 0, 4), den = 4 and num = 1, so out = (0, 0, 0).
    out = ((v * num) / den) + a;
    return true;
}

void Plane::transform(Transform4 const& m) {
    p0 = m.mult(p0);
    Transform4 turn = m;
    // Zeroing elements 12 to 14 keeps the matrix's translation from moving the normal, which is a
    // direction.
    turn.m[12] = turn.m[13] = turn.m[14] = 0.0f;
    normal = turn.mult(normal);
    normal.normalize();
}

}  // namespace math
}  // namespace velmar
