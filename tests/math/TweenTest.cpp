/*
 * Checks each easing curve against values computed by hand, and the number-based lookup against
 * the direct calls. CURVES pairs every numbered curve with its function and marks the in-out
 * forms. The tests read that table, fix exact float results, and show that unknown numbers give
 * Linear and that EaseFunction holds one function pointer that a number or an address can replace.
 */
#include <gtest/gtest.h>

#include "engine/math/Tween.h"

using namespace velmar::math;

namespace {

// One table row: the curve's enum number, the function it should select, and whether it is an
// in-out form whose midpoint is checked.
struct Curve {
    TWEEN_FUNCTION number;
    TweenFn function;
    bool inOut;
};

const Curve CURVES[] = {
    {TWEEN_LINEAR, Linear, false},
    {TWEEN_EASE_IN_SIN, EaseInSin, false},
    {TWEEN_EASE_OUT_SIN, EaseOutSin, false},
    {TWEEN_EASE_IN_OUT_SIN, EaseInOutSin, true},
    {TWEEN_EASE_IN_QUAD, EaseInQuad, false},
    {TWEEN_EASE_OUT_QUAD, EaseOutQuad, false},
    {TWEEN_EASE_IN_OUT_QUAD, EaseInOutQuad, true},
    {TWEEN_EASE_IN_CUBIC, EaseInCubic, false},
    {TWEEN_EASE_OUT_CUBIC, EaseOutCubic, false},
    {TWEEN_EASE_IN_OUT_CUBIC, EaseInOutCubic, true},
    {TWEEN_EASE_IN_QUART, EaseInQuart, false},
    {TWEEN_EASE_OUT_QUART, EaseOutQuart, false},
    {TWEEN_EASE_IN_OUT_QUART, EaseInOutQuart, true},
    {TWEEN_EASE_IN_QUINT, EaseInQuint, false},
    {TWEEN_EASE_OUT_QUINT, EaseOutQuint, false},
    {TWEEN_EASE_IN_OUT_QUINT, EaseInOutQuint, true},
};

}  // namespace

TEST(TweenTest, EveryCurveRunsFromStartToEndAndIsReachedByItsNumber) {
    for (const Curve& c : CURVES) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(-3.0f, c.function(-3.0f, 5.0f, 0.0f));
        EXPECT_EQ(5.0f, c.function(-3.0f, 5.0f, 1.0f));
        if (c.inOut) EXPECT_EQ(1.0f, c.function(-3.0f, 5.0f, 0.5f));  // the second branch at u = 1
        // Choosing by number through interpolate must give the same float, bit for bit, as calling
        // the function directly.
        EXPECT_EQ(c.function(2.0f, 7.0f, 0.3f), interpolate(c.number, 2.0f, 7.0f, 0.3f));
        // An EaseFunction built from the number must hold this very pointer, not just an equal
        // curve.
        EXPECT_EQ(c.function, EaseFunction(c.number).function);
    }
}

TEST(TweenTest, CurveValuesInsideAndBeyondTheRange) {
    EXPECT_EQ(10.0f, EaseOutQuad(0, 10, 1));
    // Out-quad at half: 1 - (1 - 0.5)^2 = 0.75 of the span 10, so 7.5.
    EXPECT_EQ(7.5f, EaseOutQuad(0, 10, 0.5f));
    EXPECT_EQ(40.0f, EaseInQuad(0, 10, 2));  // not clamped
    // In the first half of in-out quad, 2 * 0.25^2 = 0.125 of 10 gives 1.25.
    EXPECT_EQ(1.25f, EaseInOutQuad(0, 10, 0.25f));
    // Second half of in-out cubic: 1 - (2 - 2 * 0.75)^3 / 2 = 0.9375 of 10.
    EXPECT_EQ(9.375f, EaseInOutCubic(0, 10, 0.75f));
    // 1 + 2 * (1 - 0.7^3) = 1 + 2 * 0.657, with the float rounding of 0.3 kept in the expected
    // bits.
    EXPECT_EQ(2.314000129699707f, EaseOutCubic(1, 3, 0.3f));
    EXPECT_EQ(1.25f, EaseInQuint(0, 40, 0.5f));
    EXPECT_EQ(0.625f, EaseInOutQuart(0, 20, 0.25f));
    EXPECT_EQ(37.5f, EaseOutQuart(0, 40, 0.5f));
    // The sine curves are formed in double and rounded once.
    EXPECT_EQ(1.907981038093567f, EaseInSin(1, 3, 0.3f));
    EXPECT_EQ(1.412214756011963f, EaseInOutSin(1, 3, 0.3f));
}

TEST(TweenTest, CurvesToTheLastBit) {
    // From -1.7 to 4.3 at t = 0.3 and t = 0.8 (both branches of the in-out forms): the sine
    // curves formed in double and rounded once, the powers multiplied left to right in float.
    struct Case {
        TweenFn function;
        // The results at t = 0.3 and at t = 0.8.
        float early, late;
    } cases[] = {
        {Linear, 0.100000024f, 3.10000014f},
        {EaseInSin, 1.02394307f, 4.00633907f},
        {EaseOutSin, -1.0460391f, 2.44589806f},
        {EaseInOutSin, -0.46335572f, 3.72705102f},
        {SinPi, 3.15410209f, 1.8267113f},
        {EaseInQuad, -1.16000009f, 2.1400001f},
        {EaseOutQuad, 1.36000013f, 4.06000042f},
        {EaseInOutQuad, -0.620000005f, 3.81999993f},
        {EaseInCubic, -1.53799999f, 1.37200022f},
        {EaseOutCubic, 2.24199986f, 4.25199986f},
        {EaseInOutCubic, -1.05200005f, 4.1079998f},
        {EaseInQuart, -1.65140009f, 0.757600307f},
        {EaseOutQuart, 2.85939956f, 4.29039955f},
        {EaseInOutQuart, -1.31120002f, 4.22319984f},
        {EaseInQuint, -1.68542004f, 0.26608026f},
        {EaseOutQuint, 3.29157996f, 4.29807949f},
        {EaseInOutQuint, -1.46671999f, 4.26928043f},
    };
    for (const Case& c : cases) {
        // The row index, found by pointer difference, names the failing case.
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(c.early, c.function(-1.7f, 4.3f, 0.3f));
        EXPECT_EQ(c.late, c.function(-1.7f, 4.3f, 0.8f));
    }
}

TEST(TweenTest, AbsoluteAndSinPi) {
    // Absolute ignores t, even a negative one, and gives the end value.
    EXPECT_EQ(7.0f, Absolute(2, 7, 0));
    EXPECT_EQ(7.0f, Absolute(2, 7, -5));
    EXPECT_EQ(2.0f, SinPi(2, 7, 0));
    EXPECT_EQ(7.0f, SinPi(2, 7, 0.5f));
    // Near, not equal: the sine at a full turn of π does not round to exactly zero.
    EXPECT_NEAR(2.0f, SinPi(2, 7, 1), 1e-6f);
}

TEST(TweenTest, UnknownNumbersFallBackToLinear) {
    for (float t : {0.0f, 0.3f, 2.0f}) {
        EXPECT_EQ(7.0f, interpolate(TWEEN_ABSOLUTE, 2, 7, t));
        // None of these numbers is in the curve table, so both lookups must fall back to Linear.
        for (int number : {4, 18, -1, 1000}) {
            SCOPED_TRACE(number);
            const auto f = static_cast<TWEEN_FUNCTION>(number);
            EXPECT_EQ(Linear(2, 7, t), interpolate(f, 2, 7, t));
            EXPECT_EQ(&Linear, EaseFunction(f).function);
        }
    }
}

TEST(TweenTest, EaseFunctionHoldsOneCurve) {
    EaseFunction ease;
    EXPECT_EQ(&Linear, ease.function);
    ease.setFunction(TWEEN_ABSOLUTE);
    EXPECT_EQ(&Absolute, ease.function);
    ease.setFunction(SinPi);  // reachable only by its address
    EXPECT_EQ(7.0f, ease.function(2, 7, 0.5f));
}
