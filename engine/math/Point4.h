// A 3-D point with a homogeneous weight w. Most operations act on x, y, z only.
#pragma once

#include <cmath>

#include "engine/math/Point3.h"

namespace velmar {

class Transform4;

class Point4 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Point4() = default;
    constexpr Point4(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}

    // Sets x, y, z and w = 1.
    void set(float px, float py, float pz) { set(px, py, pz, 1.0f); }
    void set(float px, float py, float pz, float pw) {
        x = px;
        y = py;
        z = pz;
        w = pw;
    }
    void set(Point3 const& p, float pw) { set(p.x, p.y, p.z, pw); }
    // Dot product of x, y, z; w takes no part.
    float dp(Point4 const& o) const { return x * o.x + y * o.y + z * o.z; }
    float dot(float a, float b, float c) const { return x * a + y * b + z * c; }
    // Cross product of x, y, z, with w = 1.
    Point4 cross(Point4 const& o) const {
        return Point4(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x, 1.0f);
    }
    // (x/w, y/w, z/w); w is not tested.
    Point3 getPoint3() const { return Point3(x / w, y / w, z / w); }
    Point3 getPoint3NoDiv() const { return Point3(x, y, z); }
    // Normalises x, y, z as Point3 does; w stays.
    void normalize() {
        const float length = std::sqrt(sumOfSquares());
        if (length != 0.0f) {
            x /= length;
            y /= length;
            z /= length;
        }
    }
    // x, y, z move toward o's by the factor t; w stays.
    void lerp(Point4 const& o, float t) {
        x = x + (o.x - x) * t;
        y = y + (o.y - y) * t;
        z = z + (o.z - z) * t;
    }
    double length() const { return std::sqrt(static_cast<double>(sumOfSquares())); }
    double lengthSquared() const { return sumOfSquares(); }
    // The point through the matrix with the divide by w; the result has w = 1.
    Point4 operator*(Transform4 const& m) const;

private:
    float sumOfSquares() const { return (x * x + y * y) + z * z; }
};

}  // namespace velmar

#include "engine/math/Transform4.h"
