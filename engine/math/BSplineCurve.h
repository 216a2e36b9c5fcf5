// What the 2-D and 3-D uniform cubic B-spline curves share: control points in the order added
// and the basis matrix. With n points a curve has n - 3 segments, numbered 1 to n - 3; segment
// i is shaped by points i - 1 to i + 2, and the curve parameter t runs from 0 to 1 over all of
// them in equal shares.
#pragma once
#include "engine/Point2.h"
#include "engine/math/Function.h"
#include "engine/math/Point3.h"
#include "engine/math/Transform4.h"
#include <cmath>
#include <vector>

namespace velmar {
namespace math {

template <class P>
class BSplineCurve : public Function {
public:
    void addControlPoint(const P& point) { m_points.push_back(point); }
    void clearControlPoints() { m_points.clear(); }  // keeps the storage
    int getNumberOfControlPoints() const { return static_cast<int>(m_points.size()); }
    // The point at index 0 to n - 1; a zero point for any other index.
    const P& getControlPointAt(int i) const {
        return i >= 0 && i < getNumberOfControlPoints() ? m_points[i] : P::ORIGIN;
    }
    // The point at curve parameter t. Below the first segment, for NaN or a t too large to
    // number a segment: false with out zero. Past the last segment: false with out unchanged. A
    // t a little above 1 still gives the end. With fewer than 4 points every t fails (with 3,
    // always with out zero).
    bool getPointOnCurve(P& out, float t) const {
        const int n = getNumberOfControlPoints();
        const float u = static_cast<float>(n - 3) * t;
        if (!(std::fabs(u) < 2147483520.0f)) {  // NaN, or a segment number beyond int
            out = P();
            return false;
        }
        // The whole part of u numbers the segment: u + 1 rounded to float would round up just
        // below a boundary and, with the fraction still near 1, take the end of the next segment.
        // Below 0 the rounded u + 1 still decides, so a t a rounding error below 0 is the start.
        int segment = u < 0.0f ? static_cast<int>(u + 1.0f) : static_cast<int>(u) + 1;
        float f = u - std::trunc(u);
        if (segment == n - 2) {  // the very end of the last segment
            segment = n - 3;
            f = 1.0f;
        }
        if (segment <= 0) {
            out = P();
            return false;
        }
        return getPointOnCurve(out, segment, f);
    }
    // The point of segment i (1 to n - 3) at local parameter f; false, out unchanged, for any
    // other segment.
    bool getPointOnCurve(P& out, int segment, float f) const {
        if (segment < 1 || segment > getNumberOfControlPoints() - 3) return false;
        const float f2 = f * f;
        const float f3 = f2 * f;
        const float* b = m_basis.m;
        float w[4];
        for (int c = 0; c < 4; ++c) w[c] = ((f3 * b[c] + f2 * b[4 + c]) + f * b[8 + c]) + b[12 + c];
        out = combine(&m_points[segment - 1], w);
        return true;
    }
    // The y of the point at t, or 0 when there is none.
    float func(float t) const override {
        P point;
        return getPointOnCurve(point, t) ? point.y : 0.0f;
    }
    float helper_dp4(float* a, float* b) const { return ((a[0] * b[0] + a[1] * b[1]) + a[2] * b[2]) + a[3] * b[3]; }

protected:
    // The uniform cubic B-spline basis, row by row: (1/6) (-1, 3, -3, 1), (3, -6, 3, 0),
    // (-3, 0, 3, 0), (1, 4, 1, 0).
    BSplineCurve()
        : m_basis(-1.0f / 6.0f, 0.5f, -0.5f, 1.0f / 6.0f, 0.5f, -1.0f, 0.5f, 0.0f, -0.5f, 0.0f, 0.5f, 0.0f,
                  1.0f / 6.0f, 2.0f / 3.0f, 1.0f / 6.0f, 0.0f) {}
    ~BSplineCurve() = default;

private:
    static float blend(float p0, float p1, float p2, float p3, const float* w) {
        return ((w[0] * p0 + w[1] * p1) + w[2] * p2) + w[3] * p3;
    }
    static Point2 combine(const Point2* p, const float* w) {
        return Point2(blend(p[0].x, p[1].x, p[2].x, p[3].x, w), blend(p[0].y, p[1].y, p[2].y, p[3].y, w));
    }
    static Point3 combine(const Point3* p, const float* w) {
        return Point3(blend(p[0].x, p[1].x, p[2].x, p[3].x, w), blend(p[0].y, p[1].y, p[2].y, p[3].y, w),
                      blend(p[0].z, p[1].z, p[2].z, p[3].z, w));
    }

    std::vector<P> m_points;
    Transform4 m_basis;
};

}  // namespace math
}  // namespace velmar
