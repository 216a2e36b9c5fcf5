/*
 * Converts Cartesian coordinates to a radius and an angle in [0, 2 pi).
 */
#include "engine/math/PolarCoord.h"
#include "engine/Math.h"
#include <cmath>

namespace velmar {
namespace math {

void PolarCoord::setFromCartesian(float x, float y) {
    m_r = std::sqrt(x * x + y * y);
    if (x == 0.0f) {
        m_theta = y > 0.0f ? 1.5707964f : (y < 0.0f ? 4.712389f : 0.0f);
        return;
    }
    double theta = std::atan(static_cast<double>(y / x));
    // atan gives (-pi/2, pi/2), so (-1, 1) gives -pi/4 + pi = 3pi/4 and (1, -1) gives -pi/4 + 2pi.
    if (x < 0.0f) {
        theta += Math::PI;
    } else if (y < 0.0f) {
        theta += Math::TWO_PI;
    }
    m_theta = static_cast<float>(theta);
}

}  // namespace math
}  // namespace velmar
