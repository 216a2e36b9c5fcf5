// A plane through a point with a normal whose direction is the front side. Distances are true
// distances only for a unit normal (a normal of length L gives L times the distance).
#pragma once
#include "engine/math/Point3.h"
#include "engine/math/Transform4.h"

namespace velmar {
namespace math {

class Plane {
public:
    Point3 p0;      // a point on the plane
    Point3 normal;  // stored as given; normalised only by setPlaneFromPoints and transform

    void set(float px, float py, float pz, float nx, float ny, float nz);
    void set(Point3 const& point, Point3 const& n);
    // Through a with the normalised (b - a) x (c - a) (zero for points on one line): the front
    // is the side from which a, b, c turn counterclockwise.
    void setPlaneFromPoints(Point3 const& a, Point3 const& b, Point3 const& c);
    // 0 behind, 1 in front, 2 on the plane (also for NaN).
    int locationOfPoint(Point3 const& p) const;
    float distanceFromPlaneToPoint(Point3 const& p) const;  // positive in front
    float distanceFromOrigin() const;  // -(p0 . normal), the constant of n . x + d = 0
    // From the ends' point codes: 3 when they differ; otherwise 0 both in front, 1 both behind,
    // 2 both on the plane (note: not the point codes).
    int locationOfLine(Point3 const& a, Point3 const& b) const;
    // Where segment a-b crosses the plane (an end when it lies on it); false, out untouched,
    // when it does not cross, lies in the plane, or runs parallel off it.
    bool intersectionPointOfPlaneWithSegment(Point3& out, Point3 const& a, Point3 const& b) const;
    // Moves the point by the matrix and turns the normal by it without its translation, then
    // normalises the normal (not the inverse transpose: a non-uniform scale tilts it).
    void transform(Transform4 const& m);
    Point3 const& getP0() const { return p0; }
    Point3 const& getNormal() const { return normal; }

private:
    float signedDistance(Point3 const& p) const;
};

}  // namespace math
}  // namespace velmar
