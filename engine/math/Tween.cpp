/*
 * Easing curves, and a table that turns a TWEEN_FUNCTION number into one of them. interpolate and
 * EaseFunction::setFunction share that lookup, so a number outside the table gives Linear in both.
 * The sine curves work in double and round once at the end; the polynomial ones stay in float.
 */
#include "engine/math/Tween.h"

#include <cmath>

#include "engine/Math.h"

namespace velmar {
namespace math {

namespace {

// The sine curves: start + change * curve, in double, rounded once.
float sineCurve(float start, float end, double curve) {
    // The difference is taken in float before widening; only the product and the sum are done in
    // double.
    const float change = end - start;
    return static_cast<float>(static_cast<double>(start) + static_cast<double>(change) * curve);
}

}  // namespace

float Linear(float a, float b, float t) { return a + (b - a) * t; }

float EaseInSin(float a, float b, float t) {
    // sin(t·π/2) rises fast and then flattens: at t = 0.5 it is 0.7071, so 0 to 10 gives 7.07.
    return sineCurve(a, b, std::sin(static_cast<double>(t) * Math::PI_OVER_2));
}

float EaseOutSin(float a, float b, float t) {
    // 1 − cos(t·π/2) starts slowly: at t = 0.5 it is 0.2929, so 0 to 10 gives 2.93.
    return sineCurve(a, b, 1.0 - std::cos(static_cast<double>(t) * Math::PI_OVER_2));
}

float EaseInOutSin(float a, float b, float t) {
    const double c = b - a;
    return static_cast<float>(static_cast<double>(a) +
                              c * (1.0 - std::cos(static_cast<double>(t) * Math::PI)) * 0.5);
}

float SinPi(float a, float b, float t) {
    return sineCurve(a, b, std::sin(static_cast<double>(t) * Math::PI));
}

float EaseInQuad(float a, float b, float t) { return a + (b - a) * t * t; }

// Equal to a + (b − a)·t·(2 − t), which is 0.75 of the way at t = 0.5.
float EaseOutQuad(float a, float b, float t) { return a - (b - a) * t * (t - 2.0f); }

float EaseInOutQuad(float a, float b, float t) {
    const float h = (b - a) * 0.5f;
    const float u = 2.0f * t;
    if (u < 1.0f) return a + h * u * u;
    // u runs from 1 to 2 over the second half. At u = 1, (0)(−2) − 1 = −1 gives a + h, the
    // midpoint; at u = 2, (1)(−1) − 1 = −2 gives a + 2h = b.
    return a - h * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

float EaseInCubic(float a, float b, float t) { return a + (b - a) * t * t * t; }

float EaseOutCubic(float a, float b, float t) {
    const float s = t - 1.0f;
    return a + (b - a) * (s * s * s + 1.0f);
}

float EaseInOutCubic(float a, float b, float t) {
    const float h = (b - a) * 0.5f;
    const float u = 2.0f * t;
    if (u < 1.0f) return a + h * u * u * u;
    // s runs from −1 to 0 over the second half, so s³ + 2 goes from 1 to 2 and the value goes from
    // the midpoint a + h to b.
    const float s = u - 2.0f;
    return a + h * (s * s * s + 2.0f);
}

float EaseInQuart(float a, float b, float t) { return a + (b - a) * t * t * t * t; }

float EaseOutQuart(float a, float b, float t) {
    const float s = t - 1.0f;
    return a - (b - a) * (s * s * s * s - 1.0f);
}

float EaseInOutQuart(float a, float b, float t) {
    const float h = (b - a) * 0.5f;
    const float u = 2.0f * t;
    if (u < 1.0f) return a + h * u * u * u * u;
    const float s = u - 2.0f;
    return a - h * (s * s * s * s - 2.0f);
}

float EaseInQuint(float a, float b, float t) { return a + (b - a) * t * t * t * t * t; }

float EaseOutQuint(float a, float b, float t) {
    const float s = t - 1.0f;
    return a + (b - a) * (s * s * s * s * s + 1.0f);
}

float EaseInOutQuint(float a, float b, float t) {
    const float h = (b - a) * 0.5f;
    const float u = 2.0f * t;
    if (u < 1.0f) return a + h * u * u * u * u * u;
    const float s = u - 2.0f;
    return a + h * (s * s * s * s * s + 2.0f);
}

float Absolute(float, float b, float) { return b; }

namespace {

// Indexed by TWEEN_FUNCTION; 4 has no curve of its own.
constexpr TweenFn CURVES[] = {
    Linear,       EaseInSin,      EaseOutSin,    EaseInOutSin,   Linear,        EaseInQuad,
    EaseOutQuad,  EaseInOutQuad,  EaseInCubic,   EaseOutCubic,   EaseInOutCubic, EaseInQuart,
    EaseOutQuart, EaseInOutQuart, EaseInQuint,   EaseOutQuint,   EaseInOutQuint, Absolute,
};
constexpr unsigned CURVE_COUNT = sizeof CURVES / sizeof CURVES[0];

TweenFn curve(TWEEN_FUNCTION f) {
    const unsigned index = static_cast<unsigned>(f);  // negative numbers become large
    // One unsigned comparison rejects both ends: −1 becomes 4294967295, which is not below
    // CURVE_COUNT (18), and so gives Linear.
    return index < CURVE_COUNT ? CURVES[index] : Linear;
}

}  // namespace

float interpolate(TWEEN_FUNCTION f, float start, float end, float t) {
    return curve(f)(start, end, t);
}

void EaseFunction::setFunction(TWEEN_FUNCTION f) { function = curve(f); }

}  // namespace math
}  // namespace velmar
