// A 3-D uniform cubic B-spline curve through control points.
#pragma once
#include "engine/math/BSplineCurve.h"

namespace velmar {
namespace math {

class Spline3D final : public BSplineCurve<Point3> {
public:
    Spline3D() = default;
};

}  // namespace math
}  // namespace velmar
