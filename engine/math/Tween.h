// Easing curves for animation: f(start, end, t) gives start at t = 0 and end at t = 1 (t is not
// clamped, so values outside [0, 1] extrapolate). TWEEN_FUNCTION picks a curve by number.
#pragma once

namespace velmar {
namespace math {

enum TWEEN_FUNCTION : int {
    TWEEN_LINEAR = 0,
    TWEEN_EASE_IN_SIN = 1,
    TWEEN_EASE_OUT_SIN = 2,
    TWEEN_EASE_IN_OUT_SIN = 3,
    // 4 has no curve of its own: it is linear.
    TWEEN_EASE_IN_QUAD = 5,
    TWEEN_EASE_OUT_QUAD = 6,
    TWEEN_EASE_IN_OUT_QUAD = 7,
    TWEEN_EASE_IN_CUBIC = 8,
    TWEEN_EASE_OUT_CUBIC = 9,
    TWEEN_EASE_IN_OUT_CUBIC = 10,
    TWEEN_EASE_IN_QUART = 11,
    TWEEN_EASE_OUT_QUART = 12,
    TWEEN_EASE_IN_OUT_QUART = 13,
    TWEEN_EASE_IN_QUINT = 14,
    TWEEN_EASE_OUT_QUINT = 15,
    TWEEN_EASE_IN_OUT_QUINT = 16,
    TWEEN_ABSOLUTE = 17,
};

using TweenFn = float (*)(float start, float end, float t);

float Linear(float start, float end, float t);
float EaseInSin(float start, float end, float t);
float EaseOutSin(float start, float end, float t);
float EaseInOutSin(float start, float end, float t);
float EaseInQuad(float start, float end, float t);
float EaseOutQuad(float start, float end, float t);
float EaseInOutQuad(float start, float end, float t);
float EaseInCubic(float start, float end, float t);
float EaseOutCubic(float start, float end, float t);
float EaseInOutCubic(float start, float end, float t);
float EaseInQuart(float start, float end, float t);
float EaseOutQuart(float start, float end, float t);
float EaseInOutQuart(float start, float end, float t);
float EaseInQuint(float start, float end, float t);
float EaseOutQuint(float start, float end, float t);
float EaseInOutQuint(float start, float end, float t);
// end, whatever start and t are.
float Absolute(float start, float end, float t);
// Out and back: start at t = 0, end at t = 1/2, start again at t = 1. Has no TWEEN_FUNCTION.
float SinPi(float start, float end, float t);

// The value of the curve numbered f; an unknown number gives Linear.
float interpolate(TWEEN_FUNCTION f, float start, float end, float t);

// One curve, kept by the game's animation objects.
class EaseFunction {
public:
    TweenFn function;

    EaseFunction() : function(Linear) {}
    explicit EaseFunction(TWEEN_FUNCTION f) { setFunction(f); }
    // The curve numbered f; an unknown number gives Linear.
    void setFunction(TWEEN_FUNCTION f);
    void setFunction(TweenFn fn) { function = fn; }
};

}  // namespace math
}  // namespace velmar
