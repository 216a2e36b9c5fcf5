// A 2-D point or vector of two floats: touch positions and the plane geometry of the math library.
// Angles are radians unless a member says degrees.
#pragma once

#include <cmath>

namespace velmar {

class Point2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    static const Point2 ORIGIN;  // (0, 0)

    constexpr Point2() = default;
    constexpr Point2(float px, float py) : x(px), y(py) {}

    // Differences, squares and sum in float; the square root in double.
    double distance(const Point2& p) const { return std::sqrt(static_cast<double>(sqDiff(p))); }
    // The float sum of the squared differences, widened.
    double distanceSquared(const Point2& p) const { return sqDiff(p); }
    float dot(float bx, float by) const { return x * bx + y * by; }
    float dot(const Point2& b) const { return x * b.x + y * b.y; }
    float cross(float bx, float by) const { return x * by - y * bx; }
    // atan2(y, x) in (-pi, pi].
    float getAngle() const;
    // Sets the unit vector of angle a.
    void setFromAngle(float a);
    // Sets (cos a, sin a) * radius.
    void setFromPolarCoord(float radius, float a);
    // Turns the point in place by the angle in degrees, counter-clockwise when y points up.
    void rotate(float degrees);
    // Degrees in [0, 360) from east to this unit direction, growing toward negative y; an x
    // outside [-1, 1] gives NaN.
    float getAngleRelativeToEast() const;
    // Radians in [0, 2 pi): the counter-clockwise turn (y up) from this unit direction to other.
    float getLargeAngle(const Point2& other) const;
    // Divides by the length; a zero point stays (0, 0).
    void normalize() {
        const float length = std::sqrt(x * x + y * y);
        if (length != 0.0f) {
            x /= length;
            y /= length;
        }
    }
    Point2 getNormalized() const {
        Point2 p = *this;
        p.normalize();
        return p;
    }
    void transpose() {
        const float t = x;
        x = y;
        y = t;
    }
    Point2 getTranspose() const { return Point2(y, x); }
    Point2 getAbsolute() const { return Point2(std::fabs(x), std::fabs(y)); }
    void invert() {
        x = -x;
        y = -y;
    }
    // Moves toward target by the factor t (not clamped).
    void lerp(Point2 target, float t) {
        x = x + (target.x - x) * t;
        y = y + (target.y - y) * t;
    }
    // Mirrors the point in place across the line through (px, py) with direction (dx, dy) of
    // any length; the direction (0, 0) stands for (0, 1).
    void reflect(float px, float py, float dx, float dy);
    // Mirrors across the line through the origin with direction (dx, dy).
    void reflect(float dx, float dy) { reflect(0.0f, 0.0f, dx, dy); }
    Point2 getReflection(float px, float py, float dx, float dy) const {
        Point2 p = *this;
        p.reflect(px, py, dx, dy);
        return p;
    }
    Point2 getReflection(float dx, float dy) const { return getReflection(0.0f, 0.0f, dx, dy); }
    // Unit direction of this vector bounced off a surface with normal n of any length, (0, 0)
    // leaving the direction as it is; the point is unchanged.
    Point2 reflect(Point2 n) const;

private:
    float sqDiff(const Point2& p) const {
        const float dx = p.x - x;
        const float dy = p.y - y;
        return dx * dx + dy * dy;
    }
};

inline constexpr Point2 Point2::ORIGIN{0.0f, 0.0f};

}  // namespace velmar
