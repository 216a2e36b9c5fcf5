/*
 * Searches a spline for a point about a given distance along it, bisecting the parameter range and
 * measuring the two chords through the midpoint.
 */
#include "engine/math/Spline.h"

namespace velmar {
namespace math {

float Spline::getSpacedPointOnCurve(Point2& out, float t0, float dist) const {
    // A negative distance searches toward t = 0; only its magnitude is measured later.
    const float end = dist < 0.0f ? 0.0f : 1.0f;
    Point2 start, last;
    if (!getPointOnCurve(start, t0) || !getPointOnCurve(last, end)) {
        out = Point2();
        return -1.0f;
    }
    return getSpacedPointOnCurve(out, t0, end, dist, start, last);
}

float Spline::getSpacedPointOnCurve(Point2& out, float a, float b, float dist, Point2 const& A,
                                    Point2 const& E) const {
    const float reach = std::fabs(dist);
    Point2 far = E;
    for (;;) {
        const float m = (b - a) * 0.5f + a;
        // Float halving can no longer split [a, b], so the search stops at a.
        if (m == a || m == b) {
            out = A;
            return a;
        }
        Point2 middle;
        if (!getPointOnCurve(middle, m)) {
            out = Point2();
            return -1.0f;
        }
        const float length = static_cast<float>(A.distance(middle) + far.distance(middle));
        if (!(length > reach)) {
            out = far;
            return b;
        }
        b = m;
        far = middle;
    }
}

}  // namespace math
}  // namespace velmar
