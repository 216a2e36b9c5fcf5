/*
 * Implements the Transform3 operations that need more than the header: rotations, the inverse
 * rotation-translation, the pre and post edits and angle readback. Every rotation takes its cosine
 * and sine from Transform4::setToRotateMartix2D, so both classes snap right angles the same way.
 */
#include "engine/math/Transform3.h"
#include "engine/Math.h"
#include "engine/math/Transform4.h"
#include <cmath>
#include <cstring>
#include <utility>

namespace velmar {

namespace {

// The snapped cosine and sine of the 4x4 rotation about z, so both matrix classes agree.
void snappedCosSin(float degrees, float& c, float& s) {
    Transform4 rotation;
    rotation.setToRotateMartix2D(degrees);
    c = rotation.m[0];
    s = rotation.m[1];
}

Transform3 rotation(float degrees) {
    float c, s;
    snappedCosSin(degrees, c, s);
    // With row vectors, (x, y) goes to (xc - ys, xs + yc); at 90 degrees c = 0 and s = 1, so (1,
    // 0) becomes (0, 1).
    return Transform3(c, s, 0, -s, c, 0, 0, 0, 1);
}

}  // namespace

void Transform3::setFromTransform(Transform4 const* other) {
    const float* o = other->m;
    *this = Transform3(o[0], o[1], o[3], o[4], o[5], o[7], o[12], o[13], o[15]);
}

void Transform3::getArray9(float* out) const { std::memcpy(out, m, sizeof m); }

void Transform3::getArray16(float* out) const {
    const float values[16] = {m[0], m[1], m[2], 0, m[3], m[4], m[5], 0, 0, 0, 1, 0, m[6], m[7], 0, m[8]};
    std::memcpy(out, values, sizeof values);
}

void Transform3::concatenate(Transform3 const& other) { *this = other * *this; }

void Transform3::transpose() {
    std::swap(m[1], m[3]);
    std::swap(m[2], m[6]);
    std::swap(m[5], m[7]);
}

void Transform3::setToRotateMartix(float degrees) { *this = rotation(degrees); }

void Transform3::setFromRotationAndTranslation(float x, float y, float degrees) {
    float c, s;
    snappedCosSin(degrees, c, s);
    *this = Transform3(c, s, 0, -s, c, 0, x, y, 1);
}

void Transform3::setInverseFromRotationAndTranslation(float x, float y, float degrees) {
    float c, s;
    snappedCosSin(degrees, c, s);
    *this = Transform3(c, -s, 0, s, c, 0, -c * x - s * y, s * x - c * y, 1);
}

void Transform3::preScale(float x, float y) {
    // Scaling columns 0 and 1 of every row includes the translation row: an x translation of 5
    // becomes 10 after preScale(2, 1).
    for (int i = 0; i < 9; i += 3) {
        m[i] *= x;
        m[i + 1] *= y;
    }
}

void Transform3::postScale(float x, float y) {
    for (int j = 0; j < 3; ++j) {
        m[j] *= x;
        m[3 + j] *= y;
    }
}

void Transform3::preRotate(float degrees) { *this = rotation(degrees) * *this; }

void Transform3::postRotate(float degrees) { *this = *this * rotation(degrees); }

void Transform3::preTranslate(float x, float y) {
    for (int j = 0; j < 3; ++j) m[6 + j] = (x * m[j] + y * m[3 + j]) + m[6 + j];
}

void Transform3::postTranslate(float x, float y) {
    m[6] += x;
    m[7] += y;
}

float Transform3::getRotationInRadians() const {
    // The clamp keeps acos defined when element 0 drifts past 1; the sine's sign picks the half,
    // so at -90 degrees acos(0) = pi/2 gives 2 pi - pi/2 = 3 pi/2.
    const float v = math::Math::clamp(m[0], -1.0f, 1.0f);
    const float angle = static_cast<float>(std::acos(static_cast<double>(v)));
    return m[1] < 0.0f ? static_cast<float>(math::Math::TWO_PI - angle) : angle;
}

float Transform3::getRotationInDegrees() const { return std::atan2(m[1], m[0]) * 57.295776f; }

void Transform4::setFromTransform(Transform3 const* other) { other->getArray16(m); }

}  // namespace velmar
