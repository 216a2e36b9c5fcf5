/*
 * Rotates a point in place about an axis line, using the closed-form rotation about a line through
 * a given point.
 */
#include "engine/math/Point3.h"

#include "engine/math/TarvAngle.h"

namespace velmar {

void Point3::rotate(Angle const& angle, Point3 const& axis) { rotate(angle, axis, ORIGIN); }

void Point3::rotate(Angle const& angle, Point3 const& axis, Point3 const& through) {
    const float n = std::sqrt((axis.x * axis.x + axis.y * axis.y) + axis.z * axis.z);
    if (n == 0.0f) return;  // no direction to turn about (also when the squares underflow)
    const float u = axis.x / n;
    const float v = axis.y / n;
    const float w = axis.z / n;
    const float s = static_cast<float>(std::sin(static_cast<double>(angle.asRadians())));
    const float k = static_cast<float>(std::cos(static_cast<double>(angle.asRadians())));
    const float a = through.x;
    const float b = through.y;
    const float c = through.z;
    // d is the point's component along the unit axis. With axis (0, 0, 1) through the origin, the
    // formulas reduce to nx = x cos - y sin, ny = x sin + y cos, nz = z.
    const float d = u * x + v * y + w * z;
    const float nx = (a * (v * v + w * w) - u * (b * v + c * w - d)) * (1.0f - k) + x * k +
                     (-c * v + b * w - w * y + v * z) * s;
    const float ny = (b * (u * u + w * w) - v * (a * u + c * w - d)) * (1.0f - k) + y * k +
                     (c * u - a * w + w * x - u * z) * s;
    const float nz = (c * (u * u + v * v) - w * (a * u + b * v - d)) * (1.0f - k) + z * k +
                     (-b * u + a * v - v * x + u * y) * s;
    // All three are computed before any is stored, as each formula reads the old x, y and z.
    x = nx;
    y = ny;
    z = nz;
}

}  // namespace velmar
