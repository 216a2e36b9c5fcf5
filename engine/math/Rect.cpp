/*
 * Rectangle geometry on x, y, width and height: overlap and containment tests, in-place
 * intersection and union, and bounding boxes. The four-float intersects is strict and
 * intersectWithRect relies on it, so rectangles that only touch clip to ZERO. The Rect overload of
 * intersects counts touching as overlap.
 */
#include "engine/math/Rect.h"
#include "engine/Point2.h"
#include <algorithm>
#include <cmath>

namespace velmar {

void Rect::normalizeRec() {
    if (width < 0.0f) {
        x += width;
        width = -width;
    }
    if (height < 0.0f) {
        y += height;
        height = -height;
    }
}

bool Rect::intersects(float ox, float oy, float ow, float oh) const {
    // Needed because the strict test below fails for two identical zero-size rectangles, since x <
    // x is false.
    if (equals(ox, oy, ow, oh)) return true;
    return ox < x + width && x < ox + ow && oy < y + height && y < oy + oh;
}

bool Rect::intersects(const Rect& other) const {
    // (0, 0, 1, 1) and (1, 0, 1, 1) intersect here, because other.x > x + width is 1 > 1, which is
    // false.
    return !(other.x > x + width || other.y > y + height || other.x + other.width < x ||
             other.y + other.height < y);
}

bool Rect::intersectWithRect(float ox, float oy, float ow, float oh) {
    if (!intersects(ox, oy, ow, oh)) {
        *this = ZERO;
        return false;
    }
    // The overlap runs from the larger near edges to the smaller far edges, so (0, 0, 4, 4) with
    // (2, 1, 4, 4) becomes (2, 1, 2, 3).
    const float left = std::max(x, ox);
    const float top = std::max(y, oy);
    width = std::min(x + width, ox + ow) - left;
    height = std::min(y + height, oy + oh) - top;
    x = left;
    y = top;
    return true;
}

bool Rect::intersectWithRect(const Rect& other) {
    return intersectWithRect(other.x, other.y, other.width, other.height);
}

void Rect::unionWithRect(float ox, float oy, float ow, float oh) {
    const float left = std::min(x, ox);
    const float top = std::min(y, oy);
    width = std::fabs(std::max(x + width, ox + ow) - left);
    height = std::fabs(std::max(y + height, oy + oh) - top);
    x = left;
    y = top;
}

void Rect::unionWithRect(const Rect& other) { unionWithRect(other.x, other.y, other.width, other.height); }

bool Rect::containsPoint(float px, float py) const {
    return x <= px && px <= x + width && y <= py && py <= y + height;
}

bool Rect::containsRect(const Rect& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
}

bool Rect::equals(float ox, float oy, float ow, float oh) const {
    return x == ox && y == oy && width == ow && height == oh;
}

bool Rect::equals(const Rect& other) const { return equals(other.x, other.y, other.width, other.height); }

bool Rect::isEmpty() const { return width == 0.0f || height == 0.0f; }

void Rect::fromPoints(const Point2* points, int n) {
    if (points == nullptr || n <= 0) {
        *this = ZERO;
        return;
    }
    // Seeding with the first point makes a single point give a zero-size rectangle at that point.
    float minX = points[0].x, maxX = points[0].x;
    float minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    *this = Rect(minX, minY, maxX - minX, maxY - minY);
}

void Rect::addPoint(const Point2& p) {
    const float left = std::min(x, p.x);
    const float top = std::min(y, p.y);
    // A point already inside leaves the rectangle as it is.
    width = std::max(x + width, p.x) - left;
    height = std::max(y + height, p.y) - top;
    x = left;
    y = top;
}

}  // namespace velmar
