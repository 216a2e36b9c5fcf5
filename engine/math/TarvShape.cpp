/*
 * Stores each shape as a type code, its sizes and an owned array of x, y floats: one pair (the
 * center or corner) for circles and rectangles, and one pair per vertex for polygons. Shape2D
 * fills the array from a constructor or from one record read by customLoad. customLoad first
 * releases the old vertices and checks the count against the bytes left in the file before it
 * allocates. Both classes copy polygon vertices through copyOf. Both build reflections by copying
 * the source and mirroring the copy in place, and PrimitiveShape2D's point test falls back on its
 * bounding box.
 */
#include "engine/math/TarvShape.h"
#include "engine/io/tarv_file.h"
#include "engine/math/Circle.h"
#include <algorithm>
#include <cstring>
#include <utility>

namespace velmar {

const char* const Shape2D::RESOURCE_TYPE_STRING = "Shape2D";
const char* const Shape2D::DEFAULT_REPOSITORY_NAME = "GeometryData";

namespace {

const int32_t POLYGON = 0;
const int32_t CIRCLE = 1;
const int32_t RECTANGLE = 2;

// A copy of n vertex pairs; null for none.
std::unique_ptr<float[]> copyOf(const float* vertices, int n) {
    // The size is computed in size_t so that 2n cannot overflow an int; the null result for no
    // input is what makes both polygon constructors leave the count at 0.
    if (vertices == nullptr || n <= 0) return nullptr;
    std::unique_ptr<float[]> copy(new float[2 * static_cast<size_t>(n)]);
    std::memcpy(copy.get(), vertices, 2 * static_cast<size_t>(n) * sizeof(float));
    return copy;
}

std::unique_ptr<float[]> pair(float x, float y) {
    std::unique_ptr<float[]> vertex(new float[2]);
    vertex[0] = x;
    vertex[1] = y;
    return vertex;
}

// Mirrors n vertex pairs about the y axis and reverses their order, keeping the winding.
void mirror(float* vertices, int n) {
    // Example: (1,0), (2,1), (3,0) become (-1,0), (-2,1), (-3,0) after the negation and (-3,0),
    // (-2,1), (-1,0) after the reversal.
    for (int i = 0; i < n; ++i) vertices[2 * i] = -vertices[2 * i];
    for (int i = 0, j = n - 1; i < j; ++i, --j) {
        std::swap(vertices[2 * i], vertices[2 * j]);
        std::swap(vertices[2 * i + 1], vertices[2 * j + 1]);
    }
}

// The bytes from the current position to the end; the position is kept. -1 when unknown.
long bytesLeft(_tarv_file_t* file) {
    const long position = tarv_file_tell(file);
    if (position < 0) return -1;
    const long size = tarv_file_size_in_bytes(file);  // rewinds
    // The size query moves the position, so it is restored here; a failed seek reports -1, and
    // customLoad then reads no vertices.
    if (tarv_file_seek(file, position, 0) != 0) return -1;
    return size - position;
}

}  // namespace

// ---- Shape2D ----

Shape2D::Shape2D() : m_radius(-1.0f), m_type(POLYGON), m_count(0) {}

Shape2D::Shape2D(float radius, float x, float y) : m_radius(radius), m_type(CIRCLE), m_count(1), m_verts(pair(x, y)) {}

Shape2D::Shape2D(const float* vertices, int n)
    : m_radius(0.0f), m_type(POLYGON), m_count(0), m_verts(copyOf(vertices, n)) {
    if (m_verts) m_count = n;
}

Shape2D::~Shape2D() = default;

const char* Shape2D::getTypeString() const { return DEFAULT_REPOSITORY_NAME; }

void Shape2D::customLoad(_tarv_file_t* file) {
    if (file == nullptr) return;
    // Releasing first means that a record rejected below leaves an empty shape rather than the
    // previous vertices; the type read next is kept even then.
    customUnload();
    // Any type other than 1, rectangle 2 included, goes on to be read as a vertex list.
    m_type = tarv_file_read_s32(file);
    if (m_type == CIRCLE) {
        m_radius = tarv_file_read_f32(file);
        const float x = tarv_file_read_f32(file);
        const float y = tarv_file_read_f32(file);
        m_verts = pair(x, y);
        return;
    }
    const int32_t n = tarv_file_read_s32(file);
    // Example: INT32_MAX / 2 is 1073741823, whose 2n of 2147483646 still fits the int32_t loop
    // counter.
    if (n <= 0 || n > INT32_MAX / 2) return;  // 2n coordinates must be indexable by an int
    const long left = bytesLeft(file);
    // Each vertex takes 8 bytes (two f32), so n = 100 needs 800 bytes left; the product is taken
    // in 64 bits so that a large n cannot wrap.
    if (left < 0 || 8 * static_cast<int64_t>(n) > left) return;
    m_verts.reset(new float[2 * static_cast<size_t>(n)]);
    for (int32_t i = 0; i < 2 * n; ++i) m_verts[i] = tarv_file_read_f32(file);
    // The count is set only after every coordinate has been read.
    m_count = n;
}

void Shape2D::customUnload() {
    m_verts.reset();
    m_count = 0;
}

Shape2D* Shape2D::createReflection(const Shape2D* source) {
    if (source == nullptr) return nullptr;
    if (source->m_type == CIRCLE) {
        // customUnload releases a loaded circle's center, so the center is checked before it is
        // used.
        if (!source->m_verts) return nullptr;
        return new Shape2D(source->m_radius, source->m_verts[0], source->m_verts[1]);
    }
    if (source->m_type != POLYGON) return nullptr;
    // The constructor copies the source vertices, so the mirror works on the copy; an empty source
    // gives an empty reflection, and mirror is skipped.
    Shape2D* reflection = new Shape2D(source->m_verts.get(), source->m_count);
    if (reflection->m_verts) mirror(reflection->m_verts.get(), reflection->m_count);
    return reflection;
}

// ---- PrimitiveShape2D ----

PrimitiveShape2D::PrimitiveShape2D()
    : m_radius(-1.0f), m_width(-1.0f), m_height(-1.0f), m_type(POLYGON), m_count(0) {}

PrimitiveShape2D::PrimitiveShape2D(float radius, float x, float y)
    : m_radius(radius), m_width(-1.0f), m_height(-1.0f), m_type(CIRCLE), m_count(1), m_verts(pair(x, y)) {}

PrimitiveShape2D::PrimitiveShape2D(float x, float y, float width, float height)
    : m_radius(-1.0f), m_width(width), m_height(height), m_type(RECTANGLE), m_count(1), m_verts(pair(x, y)) {}

PrimitiveShape2D::PrimitiveShape2D(const float* vertices, int n)
    : m_radius(0.0f), m_width(-1.0f), m_height(-1.0f), m_type(POLYGON), m_count(0), m_verts(copyOf(vertices, n)) {
    if (m_verts) m_count = n;
}

PrimitiveShape2D::~PrimitiveShape2D() = default;

Rect PrimitiveShape2D::getAABB() const {
    // The switch has no polygon case: polygons, and any other type, fall through to the vertex
    // scan.
    switch (m_type) {
        case RECTANGLE: return Rect(m_verts[0], m_verts[1], m_width, m_height);
        // Example: center (5, 5) with radius 2 gives Rect(3, 3, 4, 4).
        case CIRCLE: return Rect(m_verts[0] - m_radius, m_verts[1] - m_radius, 2.0f * m_radius, 2.0f * m_radius);
    }
    if (m_count < 1) return Rect::ZERO;
    // Vertex 0 seeds the extremes, so the scan starts at 1; vertices (1, 4) and (3, -2) give
    // Rect(1, -2, 2, 6).
    float minX = m_verts[0], maxX = m_verts[0];
    float minY = m_verts[1], maxY = m_verts[1];
    for (int32_t i = 1; i < m_count; ++i) {
        minX = std::min(minX, m_verts[2 * i]);
        maxX = std::max(maxX, m_verts[2 * i]);
        minY = std::min(minY, m_verts[2 * i + 1]);
        maxY = std::max(maxY, m_verts[2 * i + 1]);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool PrimitiveShape2D::containsPoint(float px, float py) const {
    if (m_type == CIRCLE) return Circle(m_verts[0], m_verts[1], m_radius).containsPoint(px, py);
    // For a polygon this is a box test: with the triangle (0,0), (2,0), (0,2), the point (1.5,
    // 1.5) lies outside the triangle but inside its box, so the result is true.
    return getAABB().containsPoint(px, py);
}

PrimitiveShape2D* PrimitiveShape2D::createReflection(const PrimitiveShape2D* source) {
    if (source == nullptr) return nullptr;
    // The center needs no check here: a PrimitiveShape2D circle can only come from its
    // constructor, which always stores the center.
    if (source->m_type == CIRCLE) return new PrimitiveShape2D(source->m_radius, source->m_verts[0], source->m_verts[1]);
    if (source->m_type != POLYGON) return nullptr;
    PrimitiveShape2D* reflection = new PrimitiveShape2D(source->m_verts.get(), source->m_count);
    if (reflection->m_verts) mirror(reflection->m_verts.get(), reflection->m_count);
    return reflection;
}

}  // namespace velmar
