// A 4x4 matrix of floats in column-major order (element 4c + r is row r of column c): a point is
// a column vector, elements 12 to 14 are the translation. A * B applies A to a point first, then
// B. Sums are formed in the order the terms are written, so results are the same to the last bit
// on every build.
#pragma once

#include <cmath>
#include <cstring>

#include "engine/Point2.h"
#include "engine/math/Point3.h"
#include "engine/math/Point4.h"

namespace velmar {

class Transform3;
class Transform4;

// out = the product of the sixteen-float arrays a and b (a applied first); out may be a or b.
inline void Multipy4x4by4x4(float* out, float* a, float* b);

class Transform4 {
public:
    float m[16];

    static const Transform4 identity;
    static const Transform4 zero;

    // The identity.
    constexpr Transform4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
    // The arguments become elements 0 to 15 in order.
    constexpr Transform4(float m0, float m1, float m2, float m3, float m4, float m5, float m6,
                         float m7, float m8, float m9, float m10, float m11, float m12, float m13,
                         float m14, float m15)
        : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15} {}

    void set(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7,
             float m8, float m9, float m10, float m11, float m12, float m13, float m14,
             float m15) {
        *this = Transform4(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15);
    }
    void setToIdentity() { *this = Transform4(); }
    // Copies the other matrix (not null).
    void setFromTransform(Transform4 const* other) { *this = *other; }
    // The 3x3 transform of the plane as a 4x4: z passes through unchanged.
    void setFromTransform(Transform3 const* other);
    // Copies sixteen floats from the array.
    void setFromArray(float* values) { std::memcpy(m, values, sizeof m); }
    void get32(float* out) const { std::memcpy(out, m, sizeof m); }
    void get64(double* out) const {
        for (int i = 0; i < 16; ++i) out[i] = m[i];
    }
    float* asArray() { return m; }
    // Kept for the game's debug calls; prints nothing.
    void print() {}

    Point3 getRight() const { return Point3(m[0], m[1], m[2]); }
    Point3 getUp() const { return Point3(m[4], m[5], m[6]); }
    Point3 getAt() const { return Point3(m[8], m[9], m[10]); }
    Point3 getPosition() const { return Point3(m[12], m[13], m[14]); }
    Point4 getPosition4() const { return Point4(m[12], m[13], m[14], 1.0f); }
    float getX() const { return m[12]; }
    float getY() const { return m[13]; }
    float getZ() const { return m[14]; }
    // The float lengths of the right, up and at vectors.
    float getScaleX() const { return columnLength(0); }
    float getScaleY() const { return columnLength(4); }
    float getScaleZ() const { return columnLength(8); }
    void setPosition(Point3 const& p) { setPosition(p.x, p.y, p.z); }
    void setPosition(float x, float y, float z) {
        m[12] = x;
        m[13] = y;
        m[14] = z;
    }
    // Elements i, 4 + i, 8 + i, 12 + i = x, y, z, w for i from 0 to 3; other indices do nothing.
    void setColumn(int i, Point4 const& p) {
        if (i < 0 || i > 3) return;
        m[i] = p.x;
        m[4 + i] = p.y;
        m[8 + i] = p.z;
        m[12 + i] = p.w;
    }

    // This matrix applied first, then b.
    Transform4 operator*(Transform4 const& b) const { return multf4x4by4x4(&b); }
    Transform4 multf4x4by4x4(Transform4 const* b) const {
        Transform4 c;
        product(c.m, m, b->m);
        return c;
    }

    // The point through the matrix with the divide by W; the result has w = 0.
    Point4 operator*(Point4 const& p) const { return mult(p); }
    Point4 mult(Point4 const* p) const { return mult(*p); }
    Point4 mult(Point4 const& p) const {
        const Point4 q = multNoDiv(&p);
        const float r = 1.0f / q.w;
        return Point4(q.x * r, q.y * r, q.z * r, 0.0f);
    }
    // (x, y, z, 1) through the matrix with the divide by W.
    Point3 mult(Point3 const& p) const {
        const float r = 1.0f / (m[15] + ((p.x * m[3] + p.y * m[7]) + p.z * m[11]));
        const Point3 q = multNoDiv(p.x, p.y, p.z);
        return Point3(q.x * r, q.y * r, q.z * r);
    }
    // (x, y, 0, 1) through the matrix with the divide by W.
    Point2 mult(Point2 const& p) const {
        const float r = 1.0f / (m[15] + (p.x * m[3] + p.y * m[7]));
        const Point2 q = multNoDiv(&p);
        return Point2(q.x * r, q.y * r);
    }
    // (x, y, 0, 1) through the matrix, no divide.
    Point2 multNoDiv(Point2 const* p) const {
        return Point2(m[12] + (p->x * m[0] + p->y * m[4]), m[13] + (p->x * m[1] + p->y * m[5]));
    }
    // (x, y, z, 1) through the matrix, no divide.
    Point3 multNoDiv(Point3 const* p) const { return multNoDiv(p->x, p->y, p->z); }
    Point3 multNoDiv(float x, float y, float z) const {
        return Point3(m[12] + ((x * m[0] + y * m[4]) + z * m[8]),
                      m[13] + ((x * m[1] + y * m[5]) + z * m[9]),
                      m[14] + ((x * m[2] + y * m[6]) + z * m[10]));
    }
    // (x, y, z, w) through the matrix, no divide.
    Point4 multNoDiv(Point4 const* p) const {
        const float x = p->x, y = p->y, z = p->z, w = p->w;
        return Point4(((x * m[0] + y * m[4]) + z * m[8]) + w * m[12],
                      ((x * m[1] + y * m[5]) + z * m[9]) + w * m[13],
                      ((x * m[2] + y * m[6]) + z * m[10]) + w * m[14],
                      ((x * m[3] + y * m[7]) + z * m[11]) + w * m[15]);
    }

    // Exchanges the elements across the diagonal.
    void transpose() {
        *this = Transform4(m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10],
                           m[14], m[3], m[7], m[11], m[15]);
    }
    // Exactly the identity (-0 counts as 0).
    bool isIdentity() const {
        for (int i = 0; i < 16; ++i) {
            if (m[i] != identity.m[i]) return false;
        }
        return true;
    }
    // The upper 3x3 block is exactly the identity; the translation and projective row are free.
    bool isTranslationMatrix() const {
        return m[0] == 1.0f && m[5] == 1.0f && m[10] == 1.0f && m[1] == 0.0f && m[2] == 0.0f &&
               m[4] == 0.0f && m[6] == 0.0f && m[8] == 0.0f && m[9] == 0.0f;
    }
    void setToTranslationMartix(float x, float y, float z) {
        *this = Transform4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1);
    }
    void setFromTranslation(float x, float y, float z) { setToTranslationMartix(x, y, z); }
    void setToScaleMartix(float x, float y, float z) {
        *this = Transform4(x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1);
    }
    // The scale acts after the existing transform (the translation is scaled too).
    void preScale(float x, float y, float z) {
        for (int c = 0; c < 16; c += 4) {
            m[c] *= x;
            m[c + 1] *= y;
            m[c + 2] *= z;
        }
    }
    // The scale acts before the existing transform.
    void postScale(float x, float y, float z) {
        for (int r = 0; r < 4; ++r) {
            m[r] *= x;
            m[4 + r] *= y;
            m[8 + r] *= z;
        }
    }
    // The translation acts before the existing transform, along the matrix's own axes.
    void preTranslate(float x, float y, float z) {
        for (int j = 0; j < 4; ++j) m[12 + j] = ((x * m[j] + y * m[4 + j]) + z * m[8 + j]) + m[12 + j];
    }
    // The translation acts after the existing transform.
    void postTranslate(float x, float y, float z) {
        m[12] += x;
        m[13] += y;
        m[14] += z;
    }

    // Projections in the manner of OpenGL (eye looking down -z, depth -1..1). No argument is
    // checked: equal planes give infinities or NaNs.
    void setToFrustumMatrix(float l, float r, float b, float t, float n, float f) {
        *this = Transform4(2.0f * n / (r - l), 0, 0, 0,  //
                           0, 2.0f * n / (t - b), 0, 0,  //
                           (l + r) / (r - l), (b + t) / (t - b), -(n + f) / (f - n), -1.0f,  //
                           0, 0, -2.0f * f * n / (f - n), 0);
    }
    // Vertical field of view in degrees, aspect = width / height.
    void setToPerspectiveMatrix(float fovy, float aspect, float n, float f);
    void setToOrthoMatrix(float l, float r, float b, float t, float n, float f) {
        *this = Transform4(2.0f / (r - l), 0, 0, 0,  //
                           0, 2.0f / (t - b), 0, 0,  //
                           0, 0, -2.0f / (f - n), 0,  //
                           -(l + r) / (r - l), -(b + t) / (t - b), -(n + f) / (f - n), 1.0f);
    }
    // Orthographic with near -1 and far 1.
    void setToOrthoMatrix2D(float l, float r, float b, float t) {
        setToOrthoMatrix(l, r, b, t, -1.0f, 1.0f);
    }
    // Window coordinates of the viewport (x0, y0, width, height) to device coordinates; window
    // depth 0..1 maps to -1..1.
    void setToNormalizedDeviceCoordinate(int const* viewport);
    // Device coordinates to the window of the viewport (half sizes truncated to whole pixels).
    void setToNDCToWinSpaceTransform(int const* viewport);
    // View matrix of a camera at eye looking at target (the pointers are only read).
    void setToLookAt(Point3* eye, Point3* target, Point3* up);
    // An object at position whose z axis points from target toward it.
    void setToBillboard(Point3* position, Point3* target, Point3* up);
    // An object at position whose -z axis is the direction; fallbackUp stands in for an up
    // vector parallel to the direction.
    void setToLookAtForObject(Point3 const& position, Point3 const& direction, Point3 const& up,
                              Point3 const& fallbackUp);
    // The three axes as columns (copied unchanged) and the position.
    void setToAxis(Point3 const& xAxis, Point3 const& yAxis, Point3 const& zAxis,
                   Point3 const& position);
    void setToAxis(Point3 const& xAxis, Point3 const& yAxis, Point3 const& zAxis);

    // Rotation by the angle in degrees about the axis (used unnormalised), counterclockwise seen
    // from the axis tip; cosine and sine within 1e-5 of 0 or 1 are snapped to it.
    void setToRotateMartix(float degrees, float x, float y, float z);
    // Rotation by the angle in degrees about the z axis.
    void setToRotateMartix2D(float degrees);
    // The rotation acts before the existing transform.
    void preRotate(float degrees, float x, float y, float z);
    // The rotation acts after the existing transform.
    void postRotate(float degrees, float x, float y, float z);
    // Radians in [0, 2 pi] of the rotation about z, from acos of m0 * factor.
    float getRotationXYInRadians(float factor) const;
    // Degrees in [-180, 180] of the rotation about z.
    float getRotationXYInDegrees() const;
    // Rotation (radians) about x by aboutX first, then about y by aboutY, then about z by
    // aboutZ; sets elements 0 to 11 and keeps the translation and element 15.
    void setEulerAngles(float aboutY, float aboutX, float aboutZ);
    // The angles of setEulerAngles back from a pure rotation.
    void getEulerAngles(float& aboutY, float& aboutX, float& aboutZ) const;
    // Replaces the matrix by its inverse; false, matrix unchanged, when it is singular or the
    // inverse is not finite.
    bool invert();

private:
    friend void Multipy4x4by4x4(float* out, float* a, float* b);

    // c[4i + j] = a[4i]·b[j] + a[4i + 1]·b[4 + j] + a[4i + 2]·b[8 + j] + a[4i + 3]·b[12 + j],
    // added left to right; c must not overlap a or b.
    static void product(float* __restrict c, float const* a, float const* b) {
        for (int i = 0; i < 16; i += 4) {
            const float a0 = a[i], a1 = a[i + 1], a2 = a[i + 2], a3 = a[i + 3];
            for (int j = 0; j < 4; ++j) {
                c[i + j] = ((a0 * b[j] + a1 * b[4 + j]) + a2 * b[8 + j]) + a3 * b[12 + j];
            }
        }
    }
    float columnLength(int i) const {
        return std::sqrt((m[i] * m[i] + m[i + 1] * m[i + 1]) + m[i + 2] * m[i + 2]);
    }
};

inline constexpr Transform4 Transform4::identity{};
inline constexpr Transform4 Transform4::zero{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

inline void Multipy4x4by4x4(float* out, float* a, float* b) {
    float c[16];
    Transform4::product(c, a, b);
    std::memcpy(out, c, sizeof c);
}

inline Point3 Point3::operator*(Transform4 const& t) const { return t.multNoDiv(x, y, z); }

inline Point4 Point4::operator*(Transform4 const& t) const {
    const Point4 q = t.multNoDiv(this);
    const float r = 1.0f / q.w;
    return Point4(q.x * r, q.y * r, q.z * r, 1.0f);
}

}  // namespace velmar
