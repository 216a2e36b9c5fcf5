// An angle held in degrees and in radians, converted lazily: only the side written last is
// current until the other is read. A float operand means degrees in arithmetic and radians in
// comparisons.
#pragma once

#include "engine/Math.h"
#include "engine/Point2.h"

namespace velmar {

class Angle {
public:
    bool radiansNewer = false;  // radians hold the value, degrees have not caught up
    bool degreesNewer = false;  // degrees hold the value, radians have not caught up
    float degrees = 0.0f;
    float radians = 0.0f;

    static const Angle DEG_45;
    static const Angle DEG_90;
    static const Angle DEG_180;
    static const Angle DEG_360;
    static const Angle PI;
    static const Angle PI_OVER_2;
    static const Angle PI_OVER_4;
    static const Angle TWO_PI;
    static const Angle ZERO;

    constexpr Angle() = default;
    // The value in radians.
    constexpr explicit Angle(float value) : radiansNewer(true), radians(value) {}
    // The value in degrees when the flag is non-zero, else in radians.
    constexpr Angle(float value, unsigned char inDegrees)
        : radiansNewer(inDegrees == 0),
          degreesNewer(inDegrees != 0),
          degrees(inDegrees != 0 ? value : 0.0f),
          radians(inDegrees != 0 ? 0.0f : value) {}
    // The direction of the vector (x, y), in radians.
    Angle(float x, float y);
    // Copies of the other angle; the pointer must not be null.
    constexpr Angle(Angle const& other) = default;
    explicit Angle(Angle const* other) : Angle(*other) {}
    Angle& operator=(Angle const& other) = default;
    void set(Angle const& other) { *this = other; }
    void set(Angle const* other) { *this = *other; }
    // Radians = the direction of the vector (x, y).
    void set(float x, float y);
    void setDegrees(float value) {
        degrees = value;
        degreesNewer = true;
        radiansNewer = false;
    }
    void setRadians(float value) {
        radians = value;
        radiansNewer = true;
        degreesNewer = false;
    }
    // Marks one side as the newer without converting: the other will follow the stored number.
    void synchToDegrees() {
        degreesNewer = true;
        radiansNewer = false;
    }
    void synchToRadians() {
        radiansNewer = true;
        degreesNewer = false;
    }
    // Brings degrees level with newer radians; otherwise nothing.
    void synchToRadiansLazy() {
        if (radiansNewer) {
            degrees = radians * RADIANS_TO_DEGREES;
            radiansNewer = false;
        }
    }
    // Brings radians level with newer degrees; otherwise nothing.
    void synchToDegreesLazy() {
        if (degreesNewer) {
            radians = degrees * DEGREES_TO_RADIANS;
            degreesNewer = false;
        }
    }

    // The current value; the non-const forms store the converted value, leaving both sides level.
    float asDegrees() const { return radiansNewer ? radians * RADIANS_TO_DEGREES : degrees; }
    float asRadians() const { return degreesNewer ? degrees * DEGREES_TO_RADIANS : radians; }
    float asDegrees() {
        synchToRadiansLazy();
        return degrees;
    }
    float asRadians() {
        synchToDegreesLazy();
        return radians;
    }
    // The current value wrapped into one turn; the non-const forms store the unwrapped conversion.
    float asNormalizedDegrees() const { return normalizeDegrees(asDegrees()); }
    float asNormalizedDegrees() { return normalizeDegrees(asDegrees()); }
    float asNormalizedRadians() const { return normalizeRadians(asRadians()); }
    float asNormalizedRadians() { return normalizeRadians(asRadians()); }
    float cos() const;
    float sin() const;
    float tan() const;
    // (1, 0) turned through the current degrees.
    Point2 toUnitVector() const;
    // Whether the angle wraps to exactly 0 degrees.
    bool isZero() const { return normalizeDegrees(asDegrees()) == 0.0f; }
    // Whether the angle lies on the arc from lo to hi (ends included).
    bool isWithinRange(Angle const& lo, Angle const& hi) const {
        return !clampWithinRange(lo, hi, nullptr);
    }

    // Wraps into one turn, keeping the unit written last.
    void normalize();
    // True when the angle lies outside the arc from lo to hi; then *out (when not null) gets the
    // current degrees turned onto the nearer end, whole turns kept. An arc of 360 degrees or more
    // holds every angle.
    bool clampWithinRange(Angle const& lo, Angle const& hi, float* out) const;
    // Moves the angle onto the nearer end of the arc from lo to hi when it lies outside.
    void clamp(Angle const& lo, Angle const& hi);
    // The same, then wraps into one turn when normalizeAfter is non-zero.
    void clamp(Angle const& lo, Angle const& hi, unsigned char normalizeAfter);
    // Turns the shorter way toward target by at most step; a step of 0, of whole turns or of at
    // least the remaining turn lands on target's own (unwrapped) value.
    void rotateTo(Angle const& target, Angle const& step);
    // Degrees move toward to's by the factor t (not clamped, no wrap-around).
    void interpolateTo(Angle const& to, float t);
    static Angle interpolate(Angle const& from, Angle const& to, float t);
    // The direction of a mirrored across the line through the origin with direction (dx, dy);
    // no direction stands for (0, 1).
    static Angle reflect(Angle const& a, float dx, float dy);

    // d wrapped into [0, 360]; 360 only when a tiny negative d rounds up.
    static float normalizeDegrees(float d);
    // r wrapped into [0, 2 pi) in double; the float two pi itself gives 1.7484555e-07.
    static float normalizeRadians(float r);

    // Arithmetic on current degrees; the result is on the degrees side. A float is degrees.
    Angle operator+(Angle const& b) { return fromDegrees(asDegrees() + b.asDegrees()); }
    Angle operator-(Angle const& b) { return fromDegrees(asDegrees() - b.asDegrees()); }
    Angle operator*(Angle const& b) { return fromDegrees(asDegrees() * b.asDegrees()); }
    Angle operator/(Angle const& b) { return fromDegrees(asDegrees() / b.asDegrees()); }
    Angle operator+(float f) { return fromDegrees(asDegrees() + f); }
    Angle operator-(float f) { return fromDegrees(asDegrees() - f); }
    Angle operator*(float f) { return fromDegrees(asDegrees() * f); }
    Angle operator/(float f) { return fromDegrees(asDegrees() / f); }
    Angle operator-() const { return fromDegrees(-asDegrees()); }
    Angle& operator+=(Angle const& b) { return assignDegrees(asDegrees() + b.asDegrees()); }
    Angle& operator-=(Angle const& b) { return assignDegrees(asDegrees() - b.asDegrees()); }
    Angle& operator*=(Angle const& b) { return assignDegrees(asDegrees() * b.asDegrees()); }
    Angle& operator/=(Angle const& b) { return assignDegrees(asDegrees() / b.asDegrees()); }
    Angle& operator+=(float f) { return assignDegrees(asDegrees() + f); }
    Angle& operator-=(float f) { return assignDegrees(asDegrees() - f); }
    Angle& operator*=(float f) { return assignDegrees(asDegrees() * f); }
    Angle& operator/=(float f) { return assignDegrees(asDegrees() / f); }

    // Comparisons of the wrapped current degrees; against a float, of the wrapped radians.
    bool operator==(Angle const& b) { return storedWrappedDegrees() == b.wrappedDegrees(); }
    bool operator!=(Angle const& b) { return storedWrappedDegrees() != b.wrappedDegrees(); }
    bool operator<(Angle const& b) { return storedWrappedDegrees() < b.wrappedDegrees(); }
    bool operator<=(Angle const& b) { return storedWrappedDegrees() <= b.wrappedDegrees(); }
    bool operator>(Angle const& b) { return storedWrappedDegrees() > b.wrappedDegrees(); }
    bool operator>=(Angle const& b) { return storedWrappedDegrees() >= b.wrappedDegrees(); }
    bool operator==(float f) { return storedWrappedRadians() == normalizeRadians(f); }
    bool operator!=(float f) { return storedWrappedRadians() != normalizeRadians(f); }
    bool operator<(float f) { return storedWrappedRadians() < normalizeRadians(f); }
    bool operator<=(float f) { return storedWrappedRadians() <= normalizeRadians(f); }
    bool operator>(float f) { return storedWrappedRadians() > normalizeRadians(f); }
    bool operator>=(float f) { return storedWrappedRadians() >= normalizeRadians(f); }

    // The const forms: current values of both operands, nothing stored.
    friend Angle operator+(Angle const& a, Angle const& b) {
        return fromDegrees(a.asDegrees() + b.asDegrees());
    }
    friend Angle operator-(Angle const& a, Angle const& b) {
        return fromDegrees(a.asDegrees() - b.asDegrees());
    }
    friend Angle operator*(Angle const& a, Angle const& b) {
        return fromDegrees(a.asDegrees() * b.asDegrees());
    }
    friend Angle operator/(Angle const& a, Angle const& b) {
        return fromDegrees(a.asDegrees() / b.asDegrees());
    }
    friend Angle operator+(Angle const& a, float f) { return fromDegrees(a.asDegrees() + f); }
    friend Angle operator-(Angle const& a, float f) { return fromDegrees(a.asDegrees() - f); }
    friend Angle operator*(Angle const& a, float f) { return fromDegrees(a.asDegrees() * f); }
    friend Angle operator/(Angle const& a, float f) { return fromDegrees(a.asDegrees() / f); }
    friend Angle operator+(float f, Angle const& a) { return fromDegrees(f + a.asDegrees()); }
    friend Angle operator-(float f, Angle const& a) { return fromDegrees(f - a.asDegrees()); }
    friend Angle operator*(float f, Angle const& a) { return fromDegrees(f * a.asDegrees()); }
    friend Angle operator/(float f, Angle const& a) { return fromDegrees(f / a.asDegrees()); }

    friend bool operator==(Angle const& a, Angle const& b) {
        return a.wrappedDegrees() == b.wrappedDegrees();
    }
    friend bool operator!=(Angle const& a, Angle const& b) {
        return a.wrappedDegrees() != b.wrappedDegrees();
    }
    friend bool operator<(Angle const& a, Angle const& b) {
        return a.wrappedDegrees() < b.wrappedDegrees();
    }
    friend bool operator<=(Angle const& a, Angle const& b) {
        return a.wrappedDegrees() <= b.wrappedDegrees();
    }
    friend bool operator>(Angle const& a, Angle const& b) {
        return a.wrappedDegrees() > b.wrappedDegrees();
    }
    friend bool operator>=(Angle const& a, Angle const& b) {
        return a.wrappedDegrees() >= b.wrappedDegrees();
    }
    friend bool operator==(Angle const& a, float f) {
        return a.wrappedRadians() == normalizeRadians(f);
    }
    friend bool operator!=(Angle const& a, float f) {
        return a.wrappedRadians() != normalizeRadians(f);
    }
    friend bool operator<(Angle const& a, float f) {
        return a.wrappedRadians() < normalizeRadians(f);
    }
    friend bool operator<=(Angle const& a, float f) {
        return a.wrappedRadians() <= normalizeRadians(f);
    }
    friend bool operator>(Angle const& a, float f) {
        return a.wrappedRadians() > normalizeRadians(f);
    }
    friend bool operator>=(Angle const& a, float f) {
        return a.wrappedRadians() >= normalizeRadians(f);
    }
    friend bool operator==(float f, Angle const& a) {
        return normalizeRadians(f) == a.wrappedRadians();
    }
    friend bool operator!=(float f, Angle const& a) {
        return normalizeRadians(f) != a.wrappedRadians();
    }
    friend bool operator<(float f, Angle const& a) {
        return normalizeRadians(f) < a.wrappedRadians();
    }
    friend bool operator<=(float f, Angle const& a) {
        return normalizeRadians(f) <= a.wrappedRadians();
    }
    friend bool operator>(float f, Angle const& a) {
        return normalizeRadians(f) > a.wrappedRadians();
    }
    friend bool operator>=(float f, Angle const& a) {
        return normalizeRadians(f) >= a.wrappedRadians();
    }

private:
    static constexpr float RADIANS_TO_DEGREES = 57.295776f;  // one float step below 180/pi
    static constexpr float DEGREES_TO_RADIANS = 0.017453292f;
    static constexpr unsigned char IN_DEGREES = 1;

    static Angle fromDegrees(float value) { return Angle(value, IN_DEGREES); }
    float wrappedDegrees() const { return normalizeDegrees(asDegrees()); }
    float wrappedRadians() const { return normalizeRadians(asRadians()); }
    float storedWrappedDegrees() { return normalizeDegrees(asDegrees()); }
    float storedWrappedRadians() { return normalizeRadians(asRadians()); }
    Angle& assignDegrees(float value) {
        setDegrees(value);
        return *this;
    }
};

inline constexpr Angle Angle::DEG_45{45.0f, Angle::IN_DEGREES};
inline constexpr Angle Angle::DEG_90{90.0f, Angle::IN_DEGREES};
inline constexpr Angle Angle::DEG_180{180.0f, Angle::IN_DEGREES};
inline constexpr Angle Angle::DEG_360{360.0f, Angle::IN_DEGREES};
inline constexpr Angle Angle::PI{static_cast<float>(math::Math::PI)};
inline constexpr Angle Angle::PI_OVER_2{static_cast<float>(math::Math::PI_OVER_2)};
inline constexpr Angle Angle::PI_OVER_4{static_cast<float>(math::Math::PI_OVER_4)};
inline constexpr Angle Angle::TWO_PI{static_cast<float>(math::Math::TWO_PI)};
inline constexpr Angle Angle::ZERO{0.0f};

}  // namespace velmar
