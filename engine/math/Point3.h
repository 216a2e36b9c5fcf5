// A 3-D point or vector of three floats. Lengths come back as doubles; everything else is single
// precision.
#pragma once

#include <cmath>

#include "engine/Math.h"
#include "engine/Point2.h"

namespace velmar {

class Angle;
class Transform4;

class Point3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const Point3 ORIGIN;  // (0, 0, 0)

    constexpr Point3() = default;
    constexpr Point3(float px, float py, float pz) : x(px), y(py), z(pz) {}

    // (p.x, p.y, 0).
    static Point3 from2DPoint(Point2 const& p) { return Point3(p.x, p.y, 0.0f); }
    void set(float px, float py, float pz) {
        x = px;
        y = py;
        z = pz;
    }
    void set(Point3 const& p) { *this = p; }

    Point3 operator+(Point3 const& o) const { return Point3(x + o.x, y + o.y, z + o.z); }
    Point3 operator-(Point3 const& o) const { return Point3(x - o.x, y - o.y, z - o.z); }
    Point3 operator*(float f) const { return Point3(x * f, y * f, z * f); }
    // Three divisions, not a multiplication by the reciprocal.
    Point3 operator/(float f) const { return Point3(x / f, y / f, z / f); }
    Point3& operator*=(float f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    Point3& operator+=(Point3 const& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    // Exact float equality of every component (so -0 equals 0 and NaN equals nothing).
    bool operator==(Point3 const& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(Point3 const& o) const { return !(*this == o); }
    // Whether every component is below 1e-5 in magnitude (NaN is not).
    bool isZero() const {
        return std::fabs(static_cast<double>(x)) < math::Math::EPSILON &&
               std::fabs(static_cast<double>(y)) < math::Math::EPSILON &&
               std::fabs(static_cast<double>(z)) < math::Math::EPSILON;
    }
    float dot(float a, float b, float c) const { return x * a + y * b + z * c; }
    Point3 cross(Point3 const& o) const {
        return Point3(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    }
    Point3 cp(Point3 const& o) const { return cross(o); }
    // Square root in double of the float sum of squares.
    double length() const { return std::sqrt(static_cast<double>(sumOfSquares())); }
    // The float sum of squares, widened.
    double lengthSquared() const { return sumOfSquares(); }
    float distance(Point3 const& o) const { return std::sqrt(distanceSquared(o)); }
    float distanceSquared(Point3 const& o) const {
        const float dx = o.x - x;
        const float dy = o.y - y;
        const float dz = o.z - z;
        return (dx * dx + dy * dy) + dz * dz;
    }
    // Divides by the float length; a zero vector stays as it is.
    void normalize() {
        const float length = std::sqrt(sumOfSquares());
        if (length != 0.0f) {
            x /= length;
            y /= length;
            z /= length;
        }
    }
    Point3 getNoramlized() const {
        Point3 p = *this;
        p.normalize();
        return p;
    }
    // Each component moves toward o's by the factor t.
    void lerp(Point3 const& o, float t) {
        x = x + (o.x - x) * t;
        y = y + (o.y - y) * t;
        z = z + (o.z - z) * t;
    }
    // Turns the point by the angle about the axis through the origin (right-hand rule); an axis
    // too short to normalise leaves the point unchanged.
    void rotate(Angle const& angle, Point3 const& axis);
    // The same about the axis through the point `through`.
    void rotate(Angle const& angle, Point3 const& axis, Point3 const& through);
    // The point (x, y, z, 1) through the matrix, without a divide.
    Point3 operator*(Transform4 const& m) const;

private:
    float sumOfSquares() const { return (x * x + y * y) + z * z; }
};

inline constexpr Point3 Point3::ORIGIN{0.0f, 0.0f, 0.0f};

}  // namespace velmar

// The points and the 4x4 transform come together: their products are inline in Transform4.h.
#include "engine/math/Point4.h"
