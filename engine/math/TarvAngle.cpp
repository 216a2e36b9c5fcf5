/*
 * Implements the trig, wrapping, clamping and turning operations of the lazily converted angle.
 * Values are read through asDegrees or asRadians, so either stored unit serves. They are written
 * through setDegrees or setRadians, which mark that unit newer. clampWithinRange is the one arc
 * test behind isWithinRange and both clamp forms.
 */
#include "engine/math/TarvAngle.h"

#include <cmath>

namespace velmar {

Angle::Angle(float x, float y) { set(x, y); }

void Angle::set(float x, float y) { setRadians(std::atan2(y, x)); }

float Angle::cos() const { return std::cos(asRadians()); }
float Angle::sin() const { return std::sin(asRadians()); }
float Angle::tan() const { return std::tan(asRadians()); }

Point2 Angle::toUnitVector() const {
    Point2 p(1.0f, 0.0f);
    p.rotate(asDegrees());
    return p;
}

float Angle::normalizeDegrees(float d) {
    // Whole turns are counted in 32-bit integers; beyond their range (and for infinities and
    // NaN) the remainder comes from fmod instead.
    if (std::fabs(d) < 2147483648.0f) {
        // Truncation keeps d's sign: -30 gives turns 0 and r -30, returned as 330, and 725 gives
        // turns 2 and r 5.
        const int turns = static_cast<int>(d / 360.0f);
        const float r = d - static_cast<float>(turns * 360);
        return r < 0.0f ? r + 360.0f : r;
    }
    const float r = std::fmod(d, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

float Angle::normalizeRadians(float r) {
    const double twoPi = math::Math::TWO_PI;
    const float turns = static_cast<float>(static_cast<double>(r) / twoPi);
    float wrapped;
    if (std::fabs(turns) < 2147483648.0f) {
        wrapped = static_cast<float>(r - twoPi * static_cast<int>(turns));
    } else {
        wrapped = static_cast<float>(std::fmod(static_cast<double>(r), twoPi));
    }
    return wrapped < 0.0f ? static_cast<float>(twoPi + wrapped) : wrapped;
}

void Angle::normalize() {
    // Wraps in the unit written last, so no conversion is stored.
    if (radiansNewer) {
        setRadians(asNormalizedRadians());
    } else {
        setDegrees(asNormalizedDegrees());
    }
}

bool Angle::clampWithinRange(Angle const& lo, Angle const& hi, float* out) const {
    const float loDegrees = lo.asDegrees();
    const float hiDegrees = hi.asDegrees();
    if (std::fabs(hiDegrees - loDegrees) >= 360.0f) return false;  // the whole circle

    const float d = normalizeDegrees(asDegrees());
    float e = normalizeDegrees(loDegrees);
    // e is lo moved to at or below d. For lo 350, hi 10 and angle 5, e becomes -10 and f is 10, so
    // 5 lies inside.
    if (d < e) e -= 360.0f;
    float f = normalizeDegrees(hiDegrees);
    if (f < e) {
        f += 360.0f;
    } else if (f - e >= 360.0f) {
        f -= 360.0f;
    }
    if (e <= d && d <= f) return false;

    // Outside: turn onto the nearer end, keeping the angle's whole turns (a tie turns back).
    const float up = (e + 360.0f) - d;
    const float down = d - f;
    if (out != nullptr) *out = up < down ? asDegrees() + up : asDegrees() - down;
    return true;
}

void Angle::clamp(Angle const& lo, Angle const& hi) {
    float corrected;
    if (clampWithinRange(lo, hi, &corrected)) setDegrees(corrected);
}

void Angle::clamp(Angle const& lo, Angle const& hi, unsigned char normalizeAfter) {
    clamp(lo, hi);
    if (normalizeAfter != 0) normalize();
}

void Angle::rotateTo(Angle const& target, Angle const& step) {
    const float d = asNormalizedDegrees();
    const float targetDegrees = target.asDegrees();
    // c is the signed shorter turn: from 350 to 10 it is -340 + 360 = 20.
    float c = normalizeDegrees(targetDegrees) - d;
    if (c > 180.0f) {
        c -= 360.0f;
    } else if (c < -180.0f) {
        c += 360.0f;
    }
    const float stepDegrees = step.asDegrees();
    // A step of whole turns would never move, so it lands on target like an overshooting step.
    if (normalizeDegrees(stepDegrees) == 0.0f || stepDegrees >= std::fabs(c)) {
        setDegrees(targetDegrees);
    } else {
        // degrees is current here, since the non-const asNormalizedDegrees above stored it; the
        // sum is left unwrapped.
        setDegrees(degrees + stepDegrees * math::Math::sign(c));
    }
}

void Angle::interpolateTo(Angle const& to, float t) {
    const float d = asDegrees();
    setDegrees(d + (to.asDegrees() - d) * t);
}

Angle Angle::interpolate(Angle const& from, Angle const& to, float t) {
    const float d = from.asDegrees();
    return fromDegrees(d + (to.asDegrees() - d) * t);
}

Angle Angle::reflect(Angle const& a, float dx, float dy) {
    Point2 v = a.toUnitVector();
    // The mirroring is done on the unit vector, and Angle(x, y) turns it back into radians.
    v.reflect(dx, dy);
    return Angle(v.x, v.y);
}

}  // namespace velmar
