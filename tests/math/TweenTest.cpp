#include <gtest/gtest.h>

#include "engine/math/Tween.h"

using namespace velmar::math;

namespace {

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
        EXPECT_EQ(c.function(2.0f, 7.0f, 0.3f), interpolate(c.number, 2.0f, 7.0f, 0.3f));
        EXPECT_EQ(c.function, EaseFunction(c.number).function);
    }
}

TEST(TweenTest, CurveValuesInsideAndBeyondTheRange) {
    EXPECT_EQ(10.0f, EaseOutQuad(0, 10, 1));
    EXPECT_EQ(7.5f, EaseOutQuad(0, 10, 0.5f));
    EXPECT_EQ(40.0f, EaseInQuad(0, 10, 2));  // not clamped
    EXPECT_EQ(1.25f, EaseInOutQuad(0, 10, 0.25f));
    EXPECT_EQ(9.375f, EaseInOutCubic(0, 10, 0.75f));
    EXPECT_EQ(2.314000129699707f, EaseOutCubic(1, 3, 0.3f));
    EXPECT_EQ(1.25f, EaseInQuint(0, 40, 0.5f));
    EXPECT_EQ(0.625f, EaseInOutQuart(0, 20, 0.25f));
    EXPECT_EQ(37.5f, EaseOutQuart(0, 40, 0.5f));
    // The sine curves are formed in double and rounded once.
    EXPECT_EQ(1.907981038093567f, EaseInSin(1, 3, 0.3f));
    EXPECT_EQ(1.412214756011963f, EaseInOutSin(1, 3, 0.3f));
}

TEST(TweenTest, AbsoluteAndSinPi) {
    EXPECT_EQ(7.0f, Absolute(2, 7, 0));
    EXPECT_EQ(7.0f, Absolute(2, 7, -5));
    EXPECT_EQ(2.0f, SinPi(2, 7, 0));
    EXPECT_EQ(7.0f, SinPi(2, 7, 0.5f));
    EXPECT_NEAR(2.0f, SinPi(2, 7, 1), 1e-6f);
}

TEST(TweenTest, UnknownNumbersFallBackToLinear) {
    for (float t : {0.0f, 0.3f, 2.0f}) {
        EXPECT_EQ(7.0f, interpolate(TWEEN_ABSOLUTE, 2, 7, t));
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
