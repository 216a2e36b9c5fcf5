// An axis-aligned rectangle: x, y is the corner with the smallest coordinates when the size is not
// negative; a negative size is allowed until normalizeRec.
#pragma once

namespace velmar {

class Point2;

class Rect {
public:
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static const Rect ZERO;  // (0, 0, 0, 0)

    constexpr Rect() = default;
    constexpr Rect(float px, float py, float w, float h) : x(px), y(py), width(w), height(h) {}

    // Makes a negative width or height positive, moving the corner by it.
    void normalizeRec();
    // Strict: rectangles that only touch along an edge do not intersect; the same four values
    // always do (even when empty).
    bool intersects(float ox, float oy, float ow, float oh) const;
    // Inclusive: touching rectangles intersect.
    bool intersects(const Rect& other) const;
    // Becomes the overlap (strict test); false and (0, 0, 0, 0) when there is none.
    bool intersectWithRect(float ox, float oy, float ow, float oh);
    bool intersectWithRect(const Rect& other);
    // Becomes the smallest rectangle holding both; an empty rectangle still counts its corner.
    void unionWithRect(float ox, float oy, float ow, float oh);
    void unionWithRect(const Rect& other);
    bool containsPoint(float px, float py) const;    // edges included
    bool containsRect(const Rect& other) const;      // edges included
    bool equals(float ox, float oy, float ow, float oh) const;  // all four fields exactly
    bool equals(const Rect& other) const;
    bool isEmpty() const;  // width or height 0 (a negative size is not empty)
    // Becomes the bounding box of the n points; ZERO for no points (n <= 0 or null).
    void fromPoints(const Point2* points, int n);
    // Grows to hold the point too.
    void addPoint(const Point2& p);
};

inline constexpr Rect Rect::ZERO{};

}  // namespace velmar
