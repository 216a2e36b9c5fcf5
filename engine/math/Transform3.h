// A 3x3 matrix of floats for 2-D points in homogeneous form. Element 3i + j is row i, column j;
// a point is the row vector (x, y, 1) multiplied on the left, so elements 6 and 7 are the
// translation and 2, 5, 8 the weight column (read column-major with column vectors, as
// Transform4 is read, the same nine floats give the same mapping). A * B applies A to a point
// first, then B. Angles are in degrees; right angles are exact (cosines and sines within 1e-5
// of 0 or 1 are snapped to it).
#pragma once
#include <cstring>

#include "engine/Point2.h"
#include "engine/math/Point3.h"

namespace velmar {

class Transform4;

// out = the product of the nine-float arrays a and b (a applied first); out may be a or b.
inline void Multipy3x3by3x3(float* out, float* a, float* b);

class Transform3 {
public:
    float m[9];

    constexpr Transform3() : m{1, 0, 0, 0, 1, 0, 0, 0, 1} {}  // the identity
    // The arguments become elements 0 to 8 in order.
    constexpr Transform3(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8)
        : m{m0, m1, m2, m3, m4, m5, m6, m7, m8} {}

    void set(float m0, float m1, float m2, float m3, float m4, float m5, float m6, float m7, float m8) {
        *this = Transform3(m0, m1, m2, m3, m4, m5, m6, m7, m8);
    }
    void setToIdentity() { *this = Transform3(); }
    void setFromTransform(Transform3 const* other) { *this = *other; }
    // Takes the 4x4 elements 0, 1, 3, 4, 5, 7, 12, 13, 15: the 4x4 weight terms 3 and 7 (not its
    // z terms 2 and 6) become elements 2 and 5.
    void setFromTransform(Transform4 const* other);
    void getArray9(float* out) const;
    // Sixteen floats in 4x4 order, as Transform4::setFromTransform(Transform3 const*) sets them.
    void getArray16(float* out) const;
    float* asArray9() { return m; }

    // The point with the divide by the weight W (not tested for 0).
    Point2 mult(Point2 const* p) const { return mult(p->x, p->y); }
    Point2 operator*(Point2 const& p) const { return mult(p.x, p.y); }
    Point2 mult(float x, float y) const {
        const float w = m[8] + (x * m[2] + y * m[5]);
        return Point2((m[6] + (x * m[0] + y * m[3])) / w, (m[7] + (x * m[1] + y * m[4])) / w);
    }
    // (x, y, z) as a row vector, no divide.
    Point3 multNoDivide(Point3 const& p) const {
        return Point3((p.x * m[0] + p.y * m[3]) + p.z * m[6], (p.x * m[1] + p.y * m[4]) + p.z * m[7],
                      (p.x * m[2] + p.y * m[5]) + p.z * m[8]);
    }

    // This matrix applied first, then b.
    Transform3 operator*(Transform3 const& b) const { return multf4x4by4x4(&b); }
    Transform3 multf4x4by4x4(Transform3 const* b) const {  // the 3x3 product, named so
        Transform3 c;
        product(c.m, m, b->m);
        return c;
    }
    void concatenate(Transform3 const& other);  // this = other * this: other acts first

    void transpose();
    void setToTranslationMartix(float x, float y) { *this = Transform3(1, 0, 0, 0, 1, 0, x, y, 1); }
    void setToRotateMartix(float degrees);  // counterclockwise
    void setToScaleMartix(float x, float y) { *this = Transform3(x, 0, 0, 0, y, 0, 0, 0, 1); }
    // Rotate by the angle, then move by (x, y).
    void setFromRotationAndTranslation(float x, float y, float degrees);
    // The inverse of setFromRotationAndTranslation for the same arguments.
    void setInverseFromRotationAndTranslation(float x, float y, float degrees);
    // The pre forms of rotation and translation act before the existing transform and the post
    // forms after it; the scale pair is the other way round.
    void preScale(float x, float y);   // the scale acts after the existing transform
    void postScale(float x, float y);  // the scale acts first
    void preRotate(float degrees);
    void postRotate(float degrees);
    void preTranslate(float x, float y);
    void postTranslate(float x, float y);  // adds to elements 6 and 7
    float getRotationInRadians() const;  // from acos of element 0, in [0, 2 pi]
    float getRotationInDegrees() const;  // atan2 of elements 1 and 0, in [-180, 180]

private:
    friend void Multipy3x3by3x3(float* out, float* a, float* b);

    // c[3i + j] = a[3i]·b[j] + a[3i + 1]·b[3 + j] + a[3i + 2]·b[6 + j], added left to right; c
    // must not overlap a or b.
    static void product(float* __restrict c, float const* a, float const* b) {
        for (int i = 0; i < 9; i += 3) {
            for (int j = 0; j < 3; ++j) c[i + j] = (a[i] * b[j] + a[i + 1] * b[3 + j]) + a[i + 2] * b[6 + j];
        }
    }
};

inline void Multipy3x3by3x3(float* out, float* a, float* b) {
    float c[9];
    Transform3::product(c, a, b);
    std::memcpy(out, c, sizeof c);
}

}  // namespace velmar
