// 2-D shapes: Shape2D, a circle or polygon resource read from a shape record in an engine file,
// and PrimitiveShape2D, a polygon, circle or rectangle built from values with a bounding box and
// a point test. Shape types: 0 polygon, 1 circle, 2 rectangle (PrimitiveShape2D only).
//
// The shape record, little-endian, read from where the file stands (no header):
//   type (s32); type 1: radius, center x, center y (f32 each);
//   any other type: count n (s32), then n vertices x, y (f32 each).
#pragma once
#include "engine/math/Rect.h"
#include <cstdint>
#include <memory>

namespace velmar {

struct _tarv_file_t;

class Shape2D {
public:
    static const char* const RESOURCE_TYPE_STRING;     // "Shape2D"
    static const char* const DEFAULT_REPOSITORY_NAME;  // "GeometryData"

    Shape2D();                                   // empty: radius -1, type 0, no vertices
    Shape2D(float radius, float x, float y);     // a circle: type 1, one vertex, its center
    // A polygon of a copy of the n vertices (2n floats), radius 0; empty for n <= 0 or null.
    Shape2D(const float* vertices, int n);
    Shape2D(const Shape2D&) = delete;
    Shape2D& operator=(const Shape2D&) = delete;

    virtual const char* getTypeString() const;  // DEFAULT_REPOSITORY_NAME
    virtual ~Shape2D();
    // Replaces the vertices by one shape record read from the file (a null file: nothing). A
    // circle record sets type, radius and center and leaves the count at 0; another sets type,
    // count and vertices and keeps the radius. A count below 0, of more than 2^30 - 1 vertices
    // (2n coordinates beyond an int index) or larger than the bytes left can hold is rejected,
    // whatever the file holds: count 0, no vertices, nothing more read. A short record leaves
    // zeros where bytes were missing.
    virtual void customLoad(_tarv_file_t* file);
    virtual void customUnload();  // releases the vertices, count 0; type and radius stay

    int getGeometry2DType() const { return m_type; }
    const float* getVerts() const { return m_verts.get(); }  // borrowed; null when none
    float getNumVerts() const { return static_cast<float>(m_count); }
    float getRadius() const { return m_radius; }

    // A new shape mirrored about the y axis, owned by the caller: a circle keeps its center, a
    // polygon has its x negated and its vertex order reversed. Null for a null source, another
    // type, or a circle without its center (unloaded).
    static Shape2D* createReflection(const Shape2D* source);

private:
    float m_radius;
    int32_t m_type;
    int32_t m_count;
    std::unique_ptr<float[]> m_verts;
};

class PrimitiveShape2D {
public:
    PrimitiveShape2D();                               // empty: radius, width, height -1, type 0
    PrimitiveShape2D(float radius, float x, float y);  // a circle centered at (x, y)
    PrimitiveShape2D(float x, float y, float width, float height);  // a rectangle with corner (x, y)
    // A polygon of a copy of the n vertices (2n floats), radius 0; empty for n <= 0 or null.
    PrimitiveShape2D(const float* vertices, int n);
    PrimitiveShape2D(const PrimitiveShape2D&) = delete;
    PrimitiveShape2D& operator=(const PrimitiveShape2D&) = delete;
    virtual ~PrimitiveShape2D();

    int getGeometry2DType() const { return m_type; }
    const float* getVerts() const { return m_verts.get(); }  // borrowed; null when none
    float getNumVerts() const { return static_cast<float>(m_count); }
    float getRadius() const { return m_radius; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }

    // Rectangle: itself; circle: its bounding square; polygon: the box of its vertices, ZERO
    // when it has none.
    Rect getAABB() const;
    // Circle: strictly inside it; any other type: inside the bounding box, edges included.
    bool containsPoint(float px, float py) const;

    // As Shape2D::createReflection; rectangles give null.
    static PrimitiveShape2D* createReflection(const PrimitiveShape2D* source);

private:
    float m_radius;
    float m_width;
    float m_height;
    int32_t m_type;
    int32_t m_count;
    std::unique_ptr<float[]> m_verts;
};

}  // namespace velmar
