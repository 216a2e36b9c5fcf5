// A radius and an angle in [0, 2 pi) taken from Cartesian coordinates.
#pragma once

namespace velmar {
namespace math {

class PolarCoord {
public:
    PolarCoord() = default;  // (0, 0)
    PolarCoord(float r, float theta) : m_r(r), m_theta(theta) {}

    // r = the length of (x, y); theta its direction in [0, 2 pi), 0 for (0, 0).
    void setFromCartesian(float x, float y);
    float getR() const { return m_r; }
    float getTheta() const { return m_theta; }

private:
    float m_r = 0.0f;
    float m_theta = 0.0f;
};

}  // namespace math
}  // namespace velmar
