/*
 * Builds and inspects 4x4 transforms: projections, viewport maps, look-at and object frames, axis
 * rotations, Euler angles and a general inverse. The rotation builders take their cosine and sine
 * from snappedCosSin, and Transform3 reaches the same values through setToRotateMartix2D, so exact
 * right angles agree between the classes. The look-at builders share viewAxes for their basis.
 * invert works on a copy and writes m only on success.
 */
#include "engine/math/Transform4.h"

#include <cmath>
#include <utility>

#include "engine/Math.h"

namespace velmar {

namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;
constexpr float RADIANS_TO_DEGREES = 57.295776f;  // one float step below 180/pi

// Cosines and sines within 1e-5 of 0 or of 1 become exactly that, so right angles are exact.
float snap(float value) {
    const double v = value;
    // Example: 90 degrees yields a tiny nonzero cosine, which becomes 0 here; values near -1 are
    // not snapped and stay as computed.
    if (-0.00001 < v && v < 0.00001) return 0.0f;
    if (0.99999 < v && v < 1.00001) return 1.0f;
    return value;
}

void snappedCosSin(float degrees, float& c, float& s) {
    const double r = degrees * DEGREES_TO_RADIANS;
    c = snap(static_cast<float>(std::cos(r)));
    s = snap(static_cast<float>(std::sin(r)));
}

float lengthOf(Point3 const& p) { return std::sqrt((p.x * p.x + p.y * p.y) + p.z * p.z); }

void divideByLength(Point3& p) {
    const float length = lengthOf(p);
    if (length != 0.0f) p = p / length;
}

// The forward, right and up vectors of a camera or object at `from` facing away from target.
void viewAxes(Point3 const& from, Point3 const& target, Point3 const& up, Point3& forward,
              Point3& right, Point3& newUp) {
    // forward points from the target to `from`; when up is parallel to forward, right is zero and
    // divideByLength leaves it undivided.
    forward = from - target;
    divideByLength(forward);
    right = up.cross(forward);
    newUp = forward.cross(right);
    divideByLength(right);
    divideByLength(newUp);
}

}  // namespace

void Transform4::setToPerspectiveMatrix(float fovy, float aspect, float n, float f) {
    // fovy is in degrees and pi/360 turns it into half the angle in radians: fovy 90 with n 1
    // gives top 1, and aspect 1.5 gives horizontal bounds of -1.5 and 1.5.
    const float top = static_cast<float>(static_cast<double>(n) *
                                         std::tan(static_cast<double>(fovy) * math::Math::PI /
                                                  360.0));
    const float bottom = -top;
    setToFrustumMatrix(aspect * bottom, top * aspect, bottom, top, n, f);
}

void Transform4::setToNormalizedDeviceCoordinate(int const* viewport) {
    const float x0 = static_cast<float>(viewport[0]);
    const float y0 = static_cast<float>(viewport[1]);
    const float w = static_cast<float>(viewport[2]);
    const float h = static_cast<float>(viewport[3]);
    *this = Transform4(2.0f / w, 0, 0, 0,  //
                       0, 2.0f / h, 0, 0,  //
                       0, 0, 2.0f, 0,      //
                       2.0f * x0 / w - 1.0f, 2.0f * y0 / h - 1.0f, -1.0f, 1.0f);
}

void Transform4::setToNDCToWinSpaceTransform(int const* viewport) {
    // The halves use integer division before the conversion, so a width of 641 gives 320.
    const float hw = static_cast<float>(viewport[2] / 2);
    const float hh = static_cast<float>(viewport[3] / 2);
    *this = Transform4(hw, 0, 0, 0,   //
                       0, hh, 0, 0,   //
                       hw, hh, 1, 0,  //
                       static_cast<float>(viewport[0]), static_cast<float>(viewport[1]), 0, 1);
}

void Transform4::setToLookAt(Point3* eye, Point3* target, Point3* up) {
    Point3 f, r, v;
    viewAxes(*eye, *target, *up, f, r, v);
    const Point3 e = *eye;
    *this = Transform4(r.x, v.x, f.x, 0,  //
                       r.y, v.y, f.y, 0,  //
                       r.z, v.z, f.z, 0,  //
                       -(r.x * e.x + r.y * e.y + r.z * e.z), -(v.x * e.x + v.y * e.y + v.z * e.z),
                       -(f.x * e.x + f.y * e.y + f.z * e.z), 1);
}

void Transform4::setToBillboard(Point3* position, Point3* target, Point3* up) {
    Point3 f, r, v;
    viewAxes(*position, *target, *up, f, r, v);
    // Same axes as setToLookAt, but placed as the object's own frame at the position, not as their
    // inverse.
    setToAxis(r, v, f, *position);
}

void Transform4::setToLookAtForObject(Point3 const& position, Point3 const& direction,
                                      Point3 const& up, Point3 const& fallbackUp) {
    const Point3 a = direction.getNoramlized() * -1.0f;
    Point3 b = up.cross(a).getNoramlized();
    // When up is parallel to the direction the cross product is zero, and fallbackUp supplies the
    // side axis instead.
    if (b.isZero()) b = fallbackUp.cross(a).getNoramlized();
    setToAxis(b, a.cross(b), a, position);
}

void Transform4::setToAxis(Point3 const& xAxis, Point3 const& yAxis, Point3 const& zAxis,
                           Point3 const& position) {
    *this = Transform4(xAxis.x, xAxis.y, xAxis.z, 0,  //
                       yAxis.x, yAxis.y, yAxis.z, 0,  //
                       zAxis.x, zAxis.y, zAxis.z, 0,  //
                       position.x, position.y, position.z, 1);
}

void Transform4::setToAxis(Point3 const& xAxis, Point3 const& yAxis, Point3 const& zAxis) {
    setToAxis(xAxis, yAxis, zAxis, Point3::ORIGIN);
}

void Transform4::setToRotateMartix(float degrees, float x, float y, float z) {
    float c, s;
    snappedCosSin(degrees, c, s);
    const float t = 1.0f - c;
    *this = Transform4(x * x + (1.0f - x * x) * c, x * y * t + z * s, x * z * t - y * s, 0,  //
                       x * y * t - z * s, y * y + (1.0f - y * y) * c, y * z * t + x * s, 0,  //
                       x * z * t + y * s, y * z * t - x * s, z * z + (1.0f - z * z) * c, 0,  //
                       0, 0, 0, 1);
}

void Transform4::setToRotateMartix2D(float degrees) {
    float c, s;
    snappedCosSin(degrees, c, s);
    *this = Transform4(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

void Transform4::preRotate(float degrees, float x, float y, float z) {
    Transform4 rotation;
    rotation.setToRotateMartix(degrees, x, y, z);
    *this = rotation * *this;
}

void Transform4::postRotate(float degrees, float x, float y, float z) {
    Transform4 rotation;
    rotation.setToRotateMartix(degrees, x, y, z);
    *this = *this * rotation;
}

float Transform4::getRotationXYInRadians(float factor) const {
    // factor rescales element 0 before the acos: a matrix scaled by 2 and rotated 60 degrees has
    // m[0] = 1, and factor 0.5 recovers 0.5, so the angle is pi/3.
    const float v = math::Math::clamp(m[0] * factor, -1.0f, 1.0f);
    const float angle = static_cast<float>(std::acos(static_cast<double>(v)));
    if (m[1] < 0.0f) return static_cast<float>(math::Math::TWO_PI - angle);
    return angle;
}

float Transform4::getRotationXYInDegrees() const { return std::atan2(m[1], m[0]) * RADIANS_TO_DEGREES; }

void Transform4::setEulerAngles(float aboutY, float aboutX, float aboutZ) {
    using math::Math;
    // Only the upper 3x3 and elements 3, 7 and 11 are written; the translation in 12 to 14 and
    // element 15 keep their values.
    const float c1 = Math::cos(aboutY), s1 = Math::sin(aboutY);
    const float c2 = Math::cos(aboutX), s2 = Math::sin(aboutX);
    const float c3 = Math::cos(aboutZ), s3 = Math::sin(aboutZ);
    m[0] = c1 * c3;
    m[1] = c1 * s3;
    m[2] = -s1;
    m[3] = 0.0f;
    m[4] = s2 * s1 * c3 - c2 * s3;
    m[5] = c2 * c3 + s2 * s1 * s3;
    m[6] = s2 * c1;
    m[7] = 0.0f;
    m[8] = c2 * s1 * c3 + s2 * s3;
    m[9] = c2 * s1 * s3 - s2 * c3;
    m[10] = c2 * c1;
    m[11] = 0.0f;
}

void Transform4::getEulerAngles(float& aboutY, float& aboutX, float& aboutZ) const {
    using math::Math;
    aboutX = Math::atan2(m[6], m[10]);
    // The cosine of aboutY is taken as the length of (m[0], m[1]), which is never negative; aboutZ
    // then uses the recovered aboutX.
    aboutY = Math::atan2(-m[2], std::sqrt(m[0] * m[0] + m[1] * m[1]));
    const float sn = Math::sin(aboutX);
    const float cs = Math::cos(aboutX);
    aboutZ = static_cast<float>(std::atan2(static_cast<double>(sn * m[8] - cs * m[4]),
                                           static_cast<double>(cs * m[5] - sn * m[9])));
}

bool Transform4::invert() {
    // Gauss-Jordan elimination on [M | I], one working row per matrix row; exchanges swap the
    // row handles, not the data.
    float rows[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // rows[r] holds row r of the matrix, read column-major from m, beside row r of the
            // identity.
            rows[r][c] = m[4 * c + r];
            rows[r][4 + c] = r == c ? 1.0f : 0.0f;
        }
    }
    float* h0 = rows[0];
    float* h1 = rows[1];
    float* h2 = rows[2];
    float* h3 = rows[3];

    // This bottom-up pass moves the row with the largest absolute first element to h0; a zero
    // pivot means the matrix is singular, and m is left unchanged.
    if (std::fabs(h3[0]) > std::fabs(h2[0])) std::swap(h3, h2);
    if (std::fabs(h2[0]) > std::fabs(h1[0])) std::swap(h2, h1);
    if (std::fabs(h1[0]) > std::fabs(h0[0])) std::swap(h1, h0);
    if (h0[0] == 0.0f) return false;
    for (float* h : {h1, h2, h3}) {
        const float q = h[0] / h0[0];
        // Column 0 is not read again, so it is not cleared; skipping a zero pivot-row entry gives
        // the same value, except when q is infinite and 0 times infinity would make NaN.
        for (int k = 1; k < 4; ++k) h[k] -= q * h0[k];
        for (int k = 4; k < 8; ++k) h[k] = h0[k] != 0.0f ? h[k] - q * h0[k] : h[k];
    }

    if (std::fabs(h3[1]) > std::fabs(h2[1])) std::swap(h3, h2);
    if (std::fabs(h2[1]) > std::fabs(h1[1])) std::swap(h2, h1);
    if (h1[1] == 0.0f) return false;
    for (float* h : {h2, h3}) {
        const float q = h[1] / h1[1];
        for (int k = 2; k < 4; ++k) h[k] -= q * h1[k];
        for (int k = 4; k < 8; ++k) h[k] = h1[k] != 0.0f ? h[k] - q * h1[k] : h[k];
    }

    if (std::fabs(h3[2]) > std::fabs(h2[2])) std::swap(h3, h2);
    if (h2[2] == 0.0f) return false;
    {
        const float q = h3[2] / h2[2];
        for (int k = 3; k < 8; ++k) h3[k] -= q * h2[k];
    }
    if (h3[3] == 0.0f) return false;

    // Back substitution runs from h3 upward and updates only the identity half, which ends as the
    // inverse; for example, diag(2, 4, 1, 1) gives diag(0.5, 0.25, 1, 1).
    float s = 1.0f / h3[3];
    for (int k = 4; k < 8; ++k) h3[k] = h3[k] * s;
    s = 1.0f / h2[2];
    for (int k = 4; k < 8; ++k) h2[k] = s * (h2[k] - h3[k] * h2[3]);
    for (int k = 4; k < 8; ++k) h1[k] = h1[k] - h3[k] * h1[3];
    for (int k = 4; k < 8; ++k) h0[k] = h0[k] - h3[k] * h0[3];
    s = 1.0f / h1[1];
    for (int k = 4; k < 8; ++k) h1[k] = s * (h1[k] - h2[k] * h1[2]);
    for (int k = 4; k < 8; ++k) h0[k] = h0[k] - h2[k] * h0[2];
    s = 1.0f / h0[0];
    for (int k = 4; k < 8; ++k) h0[k] = s * (h0[k] - h1[k] * h0[1]);

    // A NaN or infinite input, or an inverse too large for floats, gives no usable inverse.
    float const* const handles[4] = {h0, h1, h2, h3};
    float inverse[16];
    bool finite = true;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The handles are in pivot order, so h0 to h3 are rows 0 to 3 of the inverse, written
            // back column-major.
            inverse[4 * c + r] = handles[r][4 + c];
            finite = finite && std::isfinite(inverse[4 * c + r]);
        }
    }
    if (!finite) return false;
    std::memcpy(m, inverse, sizeof inverse);
    return true;
}

}  // namespace velmar
