/*
 * Single-precision math over the double C library: each trig helper widens its argument, calls std
 * and narrows back. Angle helpers wrap by subtracting period times floor(x / period), and helpers
 * build on one another, as getPointDistanceToSegment on getRatioOnSegment and smoothToAngle on
 * getSmallestAngle and normaliseAngle.
 */
#include "engine/Math.h"

#include <cmath>

#include "engine/Point2.h"

namespace velmar {
namespace math {

namespace {
// The floats nearest to pi and two pi, used by the single-precision angle helpers.
constexpr float PI_F = 3.1415927f;
constexpr float TWO_PI_F = 6.2831855f;
}  // namespace

float Math::sin(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
float Math::cos(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
float Math::tan(float a) { return static_cast<float>(std::tan(static_cast<double>(a))); }

float Math::atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float Math::normalise(float v, float lo, float hi) {
    const float range = hi - lo;
    const float offset = v - lo;
    // Floor sends negative offsets up: normalise(-10, 0, 360) gives -10 + 360 = 350.
    return (offset - range * std::floor(offset / range)) + lo;
}

float Math::normaliseAngle(float a) {
    return (a - TWO_PI_F * std::floor(a / TWO_PI_F)) + 0.0f;
}

float Math::angleBetween(float a, float b) {
    // Shifting by pi around the wrap picks the short way: a = 0.1, b = 6.2 gives w = 9.2416,
    // wrapped 2.9584, minus pi -0.1832.
    const float w = (b - a) + PI_F;
    return (w - TWO_PI_F * std::floor(w / TWO_PI_F)) - PI_F;
}

float Math::angleLerp(float a, float b, float t) { return a + t * angleBetween(a, b); }

float Math::angleRotateToward(float a, float b, float step) {
    const float d = angleBetween(a, b);
    // fmin stops the turn at b; a zero or NaN difference returns a.
    if (d > 0.0f) return a + std::fmin(d, step);
    if (d < 0.0f) return a - std::fmin(-d, step);
    return a;
}

float Math::getSmallestAngle(float a, float b) {
    float d = normaliseAngle(b) - normaliseAngle(a);
    // Both wrapped inputs lie in [0, 2 pi), so d lies in (-2 pi, 2 pi) and one correction reaches
    // [-pi, pi].
    if (static_cast<double>(d) > PI) {
        d = static_cast<float>(static_cast<double>(d) - TWO_PI);
    } else if (static_cast<double>(d) < -PI) {
        d = static_cast<float>(static_cast<double>(d) + TWO_PI);
    }
    return d;
}

float Math::smoothToAngle(float current, float target, float rate, float dt) {
    float k = rate * dt * 0.5f;
    // The negated test also caps a NaN k at 1. Example: rate 4, dt 0.1 gives k = 0.2, so 0 toward
    // 1 goes to 0.2, then 0.36.
    if (!(k < 1.0f)) k = 1.0f;
    const float c1 = current + k * getSmallestAngle(current, target);
    const float c2 = c1 + k * getSmallestAngle(c1, target);
    return normaliseAngle(c2);
}

float Math::getRatio(float v, float lo, float hi) {
    // Equal bounds would divide by zero.
    if (lo == hi) return 0.0f;
    const float r = (v - lo) / (hi - lo);
    if (r > 1.0f) return 1.0f;
    if (r < 0.0f) return 0.0f;
    return r;
}

float Math::getRatioOnSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float ex = bx - ax;
    const float ey = by - ay;
    const float lengthSquared = ex * ex + ey * ey;
    if (lengthSquared == 0.0f) return 0.0f;  // a point, not a segment: its only point is a
    // a (0, 0), b (4, 0), p (1, 3) gives t = 4 / 16 = 0.25.
    const float t = ((px - ax) * ex + (py - ay) * ey) / lengthSquared;
    if (t < 0.0f) return 0.0f;
    if (t > 1.0f) return 1.0f;
    return t;
}

float Math::getPointDistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float t = getRatioOnSegment(px, py, ax, ay, bx, by);
    // With the segment example above, t = 0.25 gives the nearest point (1, 0) and distance 3.
    const float dx = px - (ax + t * (bx - ax));
    const float dy = py - (ay + t * (by - ay));
    return std::sqrt(dx * dx + dy * dy);
}

Point2 Math::getTrajectoryVelocity(float x0, float y0, float x1, float y1, float gx, float gy,
                                   float t) {
    if (t > 0.0f) return Point2((x1 - x0) / t - gx * t * 0.5f, (y1 - y0) / t - gy * t * 0.5f);
    return Point2((x1 - x0) - gx * t * 0.5f, (y1 - y0) - gy * t * 0.5f);
}

bool Math::getTrajectoryAngle(float*, float, float, float, float, float, float, float) {
    return false;
}

bool Math::computeProjectileAngle(float x0, float y0, float x1, float y1, float speed,
                                  float gravity, float& angle) {
    const float X = 2.0f * (x1 - x0);
    const float Y = 2.0f * (y1 - y0);
    const float V = speed * speed;
    const float D = V * V - ((X * (X * gravity)) + V * (2.0f * Y)) * gravity;
    // A negative D leaves the tangent's quadratic without a real root: no arc reaches the target.
    if (D < 0.0f) return false;
    const float q = V / (gravity * X);
    const float s = std::sqrt(D) / (gravity * X);
    const float arcs[2] = {static_cast<float>(std::atan(static_cast<double>(q - s))),
                           static_cast<float>(std::atan(static_cast<double>(q + s)))};
    float sines[2];
    double results[2];
    for (int i = 0; i < 2; ++i) {
        // Each candidate direction is turned to point toward x1 and, for a lower target, downward.
        float c = static_cast<float>(std::cos(static_cast<double>(arcs[i])));
        float n = static_cast<float>(std::sin(static_cast<double>(arcs[i])));
        if (X * c < 0.0f) c = -c;
        if (Y < 0.0f && Y * n < 0.0f) n = -n;
        sines[i] = n;
        results[i] = std::atan2(static_cast<double>(n), static_cast<double>(c));
    }
    // The smaller sine, the lower arc, wins; a tie keeps the first.
    const float result = static_cast<float>(sines[1] < sines[0] ? results[1] : results[0]);
    // No horizontal distance or no gravity divides by zero above.
    if (std::isnan(result)) return false;
    angle = result;
    return true;
}

}  // namespace math
}  // namespace velmar
