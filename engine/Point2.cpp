#include "engine/Point2.h"

#include "engine/Math.h"

namespace velmar {

namespace {
constexpr float DEGREES_TO_RADIANS = 0.017453292f;

// Divides (dx, dy) by its length; false, leaving them, when both are 0. They are brought near 1
// by a power of two first, which is exact, so that the squares neither underflow nor overflow: a
// tiny or huge vector is normalised like any other, and one of ordinary length as by normalize().
bool normalizeAnyLength(float& dx, float& dy) {
    const float largest = std::fmax(std::fabs(dx), std::fabs(dy));
    if (largest == 0.0f) return false;
    if (std::isfinite(largest)) {
        const int e = std::ilogb(largest);
        dx = std::scalbn(dx, -e);
        dy = std::scalbn(dy, -e);
    }
    const float length = std::sqrt(dx * dx + dy * dy);
    dx /= length;
    dy /= length;
    return true;
}
}  // namespace

float Point2::getAngle() const {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

void Point2::setFromAngle(float a) {
    x = static_cast<float>(std::cos(static_cast<double>(a)));
    y = static_cast<float>(std::sin(static_cast<double>(a)));
}

void Point2::setFromPolarCoord(float radius, float a) {
    x = math::Math::cos(a) * radius;
    y = math::Math::sin(a) * radius;
}

void Point2::rotate(float degrees) {
    const float r = degrees * DEGREES_TO_RADIANS;
    const float c = static_cast<float>(std::cos(static_cast<double>(r)));
    const float s = static_cast<float>(std::sin(static_cast<double>(r)));
    const float nx = c * x - s * y;
    const float ny = s * x + c * y;
    x = nx;
    y = ny;
}

float Point2::getAngleRelativeToEast() const {
    const float cosine = x * 1.0f + y * 0.0f;
    const double a = std::acos(static_cast<double>(cosine));
    const float degrees = static_cast<float>(a * 180.0 / math::Math::PI);
    return y > 0.0f ? 360.0f - degrees : degrees;
}

float Point2::getLargeAngle(const Point2& other) const {
    float c = x * other.x + other.y * y;
    if (c > 1.0f) c = 1.0f;
    if (c < -1.0f) c = -1.0f;
    const float a = std::acos(c);
    const float k = x * other.y - other.x * y;
    return k < 0.0f ? static_cast<float>(2.0 * math::Math::PI - static_cast<double>(a)) : a;
}

void Point2::reflect(float px, float py, float dx, float dy) {
    if (!normalizeAnyLength(dx, dy)) {
        dx = 0.0f;
        dy = 1.0f;
    }
    const float vx = x - px;
    const float vy = y - py;
    const float g = dx * vx + dy * vy;
    x = (vx + 2.0f * (dx * g - vx)) + px;
    y = (vy + 2.0f * (dy * g - vy)) + py;
}

Point2 Point2::reflect(Point2 n) const {
    normalizeAnyLength(n.x, n.y);
    const float d = x * n.x + y * n.y;
    Point2 r(x - 2.0f * d * n.x, y - 2.0f * d * n.y);
    r.normalize();
    return r;
}

}  // namespace velmar
