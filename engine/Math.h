// Static math helpers of the engine: constants, single-precision trigonometry, clamping, angle
// wrapping and the small 2-D geometry that touch handling and the math library share.
#pragma once

namespace velmar {

class Point2;

namespace math {

class Math {
public:
    static constexpr double EPSILON = 1e-05;
    static constexpr double EPSILON_SQUARED = 1e-10;
    static constexpr double INVERSE_EPSILON = 1.0 / 1e-05;  // 99999.99999999999, not 100000
    static constexpr double PI = 3.141592653589793;
    static constexpr double PI_OVER_2 = 1.5707963267948966;
    static constexpr double PI_OVER_3 = 1.0471975511965976;
    static constexpr double PI_OVER_4 = 0.7853981633974483;
    static constexpr double PI_OVER_6 = 0.5235987755982988;
    static constexpr double TWO_PI = 6.283185307179586;
    static constexpr double SIN_COS_45 = static_cast<double>(0.70710677f);  // the float, widened

    // The C library functions on the value widened to double, rounded back to float.
    static float sin(float a);
    static float cos(float a);
    static float tan(float a);
    static float atan2(float y, float x);

    // -1 below 0, 1 above 0, otherwise 0 (also for -0 and NaN).
    static float sign(float v) { return v < 0.0f ? -1.0f : (v > 0.0f ? 1.0f : 0.0f); }
    // min below min, else max above max, else v (NaN passes through).
    static float clamp(float v, float min, float max) {
        return v < min ? min : (v > max ? max : v);
    }
    // v wrapped into [lo, hi); hi must differ from lo.
    static float normalise(float v, float lo, float hi);
    // a wrapped into [0, 2 pi); a tiny negative a rounds up to 2 pi itself.
    static float normaliseAngle(float a);
    // Signed turn from a to b wrapped into [-pi, pi).
    static float angleBetween(float a, float b);
    // a + t * angleBetween(a, b), not wrapped.
    static float angleLerp(float a, float b, float t);
    // a turned toward b by at most step, not wrapped.
    static float angleRotateToward(float a, float b, float step);
    // The turn from a to b in [-pi, pi], both angles first wrapped into [0, 2 pi).
    static float getSmallestAngle(float a, float b);
    // Two half steps of rate * dt from current toward target, wrapped into [0, 2 pi).
    static float smoothToAngle(float current, float target, float rate, float dt);
    // Where v lies between lo and hi, limited to [0, 1]; 0 when lo equals hi.
    static float getRatio(float v, float lo, float hi);
    // Parameter in [0, 1] of the point of segment a-b nearest to p; 0 on a zero-length segment.
    static float getRatioOnSegment(float px, float py, float ax, float ay, float bx, float by);
    // Distance from p to the nearest point of segment a-b (a itself on a zero-length segment).
    static float getPointDistanceToSegment(float px, float py, float ax, float ay, float bx,
                                           float by);
    // Start velocity that reaches (x1, y1) from (x0, y0) after time t under the acceleration
    // (gx, gy); for t <= 0 the differences are not divided by t.
    static Point2 getTrajectoryVelocity(float x0, float y0, float x1, float y1, float gx,
                                        float gy, float t);
    // Not available: always false, *out untouched.
    static bool getTrajectoryAngle(float* out, float, float, float, float, float, float, float);
    // Launch angle (radians) of the lower arc from (x0, y0) through (x1, y1) at the given speed
    // under the given gravity; false with angle untouched when no arc reaches the target or the
    // angle cannot be computed (no horizontal distance, no gravity, NaN input).
    static bool computeProjectileAngle(float x0, float y0, float x1, float y1, float speed,
                                       float gravity, float& angle);
};

}  // namespace math
}  // namespace velmar
