// A 2-D uniform cubic B-spline curve through control points, with a search for a point at about
// a given distance along it.
#pragma once
#include "engine/math/BSplineCurve.h"

namespace velmar {
namespace math {

class Spline final : public BSplineCurve<Point2> {
public:
    Spline() = default;

    // More than 2 control points (a curve of 3 has no segment yet).
    bool isValid() const { return getNumberOfControlPoints() > 2; }
    // A point between about half the distance and the distance along the curve from t0 (toward
    // t = 1, or t = 0 for a negative distance), and its parameter: the curve's end when the rest
    // is shorter. -1 with out (0, 0) when t0 or the end has no point.
    float getSpacedPointOnCurve(Point2& out, float t0, float dist) const;
    // The search step from parameter a (point A) toward b (point E): halves b toward a while the
    // two-chord length through the midpoint exceeds the distance, then answers b with out = E.
    // Stops with a and out = A once the midpoint can no longer be told from an end; -1 with out
    // (0, 0) when a midpoint has no point.
    float getSpacedPointOnCurve(Point2& out, float a, float b, float dist, Point2 const& A, Point2 const& E) const;
};

}  // namespace math
}  // namespace velmar
