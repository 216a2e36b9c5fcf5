#include "engine/math/Circle.h"

namespace velmar {

bool Circle::containsPoint(float px, float py) const {
    return m_center.distanceSquared(Point2(px, py)) < static_cast<double>(m_radius * m_radius);
}

bool Circle::intersectsWithLine(float x1, float y1, float x2, float y2) const {
    // The line as (x1, y1) + t (dx, dy) relative to the center: a quadratic in t.
    const float a = x1 - m_center.x;
    const float b = y1 - m_center.y;
    const float dx = (x2 - m_center.x) - a;
    const float dy = (y2 - m_center.y) - b;
    const float quadratic = dx * dx + dy * dy;
    const float constant = a * a + b * b - m_radius * m_radius;
    // No direction: the "line" is one point, which meets the circle when it lies on or inside it.
    if (quadratic == 0.0f) return constant <= 0.0f;
    const float linear = 2.0f * (a * dx + b * dy);
    return linear * linear - 4.0f * quadratic * constant >= 0.0f;
}

bool Circle::intersectsWithAABB(float x, float y, float w, float h) const {
    const float left = m_center.x - m_radius;
    const float top = m_center.y - m_radius;
    const float side = 2.0f * m_radius;
    if (left + side > x && top + side > y && x + w > left && y + h > top) return true;
    return x == left && y == top && w == side && h == side;
}

}  // namespace velmar
