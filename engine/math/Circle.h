// A circle: a center and a radius, with point, line and box tests.
#pragma once
#include "engine/Point2.h"

namespace velmar {

class Circle {
public:
    Circle() = default;  // radius 1 at (0, 0)
    Circle(float cx, float cy, float radius) : m_center(cx, cy), m_radius(radius) {}

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    void setCenter(float cx, float cy) { m_center = Point2(cx, cy); }
    Point2& getCenter() { return m_center; }
    const Point2& getCenter() const { return m_center; }

    // Strictly inside: points on the circle are outside.
    bool containsPoint(float px, float py) const;
    // Whether the infinite line through the two points meets or touches the circle; when the
    // points are the same, whether that point is on or inside the circle.
    bool intersectsWithLine(float x1, float y1, float x2, float y2) const;
    // Whether the box overlaps the circle's bounding square (strictly) or equals it; the circle
    // itself is not tested.
    bool intersectsWithAABB(float x, float y, float w, float h) const;

private:
    Point2 m_center;
    float m_radius = 1.0f;
};

}  // namespace velmar
