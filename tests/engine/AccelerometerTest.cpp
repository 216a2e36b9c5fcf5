/*
 * Checks the accelerometer filters' arithmetic against hand-worked values, and the Accelerometer's
 * three separate paths. A low-pass filter moves its output a constant's share toward each sample:
 * x = s·c + x·(1 − c). A high-pass filter scales the output plus the sample's change since the
 * previous sample: x = c·(x + s − lastX). Adaptive mode chooses the constant by how many minimum
 * steps the sample's magnitude lies from the output's. Each test builds fresh filters, so no state
 * carries over between tests.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "engine/Accelerometer.h"

using velmar::Accelerometer;
using velmar::HighpassFilter;
using velmar::LowpassFilter;

namespace {

const double K = 0.07692307692307691;  // the default constant, (1/60) / (1/60 + 1/5)

TEST(AccelerometerFilterTest, DefaultConstantIsTheOneOfSixtyHertzAndFiveHertzCutoff) {
    LowpassFilter low;
    HighpassFilter high;
    EXPECT_EQ(low.filterConstant, K);
    EXPECT_EQ(high.filterConstant, K);
    // At 30 samples a second with a 10 Hz cut-off the constant is (1/30)/(1/30 + 1/10) = 0.25.
    low.setFilterConstant(30, 10);
    EXPECT_EQ(low.filterConstant, (1.0 / 30) / (1.0 / 30 + 1.0 / 10));
    low.setFilterConstant(60, 5);
    EXPECT_EQ(low.filterConstant, K);
    // The constant was just reset to K, so this shows that each zero, negative or NaN rate or
    // cut-off leaves it unchanged.
    for (double bad : {0.0, -60.0, std::numeric_limits<double>::quiet_NaN()}) {
        low.setFilterConstant(bad, 5);
        low.setFilterConstant(60, bad);
        EXPECT_EQ(low.filterConstant, K);
    }
}

TEST(AccelerometerFilterTest, ASettingWhoseConstantIsNotFiniteIsIgnored) {
    const double inf = std::numeric_limits<double>::infinity();
    const double tiny = 1e-310;  // its reciprocal overflows
    struct Case {
        double rate, cutoff;
    } cases[] = {{inf, inf}, {tiny, 5}, {tiny, tiny}, {tiny, inf}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << ", " << c.cutoff);
        LowpassFilter low;
        HighpassFilter high;
        low.setFilterConstant(c.rate, c.cutoff);
        high.setFilterConstant(c.rate, c.cutoff);
        EXPECT_EQ(low.filterConstant, K);
        EXPECT_EQ(high.filterConstant, K);
        // The refused settings leave the filters running with K: one step of 13 gives 13K, and one
        // step of 1 gives K.
        low.addAcceleration(13, 0, 0);
        high.addAcceleration(1, 0, 0);
        EXPECT_DOUBLE_EQ(low.x, 13 * K);
        EXPECT_DOUBLE_EQ(high.x, K);
    }
    // Extremes whose constant is finite still count: no time between samples, or no cut-off.
    LowpassFilter low;
    // An infinite rate gives 0/(0 + 0.2) = 0. A tiny cut-off puts an infinite term in the sum,
    // which gives 0. An infinite cut-off gives (1/60)/(1/60 + 0) = 1.
    low.setFilterConstant(inf, 5);
    EXPECT_EQ(low.filterConstant, 0.0);
    low.setFilterConstant(60, tiny);
    EXPECT_EQ(low.filterConstant, 0.0);
    low.setFilterConstant(60, inf);
    EXPECT_EQ(low.filterConstant, 1.0);
}

TEST(AccelerometerFilterTest, LowpassFollowsAStepSlowly) {
    LowpassFilter low;
    low.addAcceleration(13, 0, 0);
    EXPECT_DOUBLE_EQ(low.x, 13 * K);
    low.addAcceleration(13, 0, 0);
    EXPECT_DOUBLE_EQ(low.x, 13 * K + 13 * K * (1 - K));
    // After 300 more steps the remaining gap is (1 − K)^300 of the start, about e^-24, so every
    // axis lands on its sample.
    for (int i = 0; i < 300; ++i) low.addAcceleration(13, -2, 0.5f);
    EXPECT_NEAR(low.x, 13, 1e-6);
    EXPECT_NEAR(low.y, -2, 1e-6);
    EXPECT_NEAR(low.z, 0.5, 1e-6);
    EXPECT_EQ(low.lastX, 0);  // only the high-pass filter keeps the previous sample
}

TEST(AccelerometerFilterTest, HighpassKeepsAShakeAndDropsASteadySignal) {
    HighpassFilter high;
    high.addAcceleration(1, 0, 0);
    EXPECT_DOUBLE_EQ(high.x, K);
    high.addAcceleration(1, 0, 0);
    // The second equal sample adds no change, so the output is K · (K + 1 − 1) = K².
    EXPECT_DOUBLE_EQ(high.x, K * K);
    // A shake: the sign flips with every sample and the output keeps flipping with it.
    HighpassFilter shaken;
    // The last of the 50 samples is −1, and the output settles where x = K(−x − 2), about −2K/(1 +
    // K) ≈ −0.14. The next +1 then gives K(0.14 + 2) ≈ 0.14.
    for (int i = 0; i < 50; ++i) shaken.addAcceleration(i % 2 ? -1.0f : 1.0f, 0, 1);
    EXPECT_LT(shaken.x, -0.1);
    shaken.addAcceleration(1, 0, 1);
    EXPECT_GT(shaken.x, 0.1);
    EXPECT_NEAR(shaken.z, 0, 1e-6);  // the steady axis fades out
}

TEST(AccelerometerFilterTest, AdaptiveModeWeighsTheChangeOfMagnitude) {
    // From output 0 a sample of magnitude 1 is 50 steps away: d = 1.
    LowpassFilter low;
    low.adaptive = true;
    low.addAcceleration(1, 0, 0);
    EXPECT_DOUBLE_EQ(low.x, K);
    HighpassFilter high;
    high.adaptive = true;
    high.addAcceleration(1, 0, 0);
    // With d = 1 the high-pass takes the attenuated constant, K/3, and the low-pass takes the full
    // K.
    EXPECT_DOUBLE_EQ(high.x, K / 3);
    // A change below one step: d = 0, the weights swap.
    LowpassFilter still;
    still.adaptive = true;
    still.addAcceleration(0.01f, 0, 0);
    // 0.01 is half a step, so 0.5 − 1 clamps to d = 0, and the low-pass takes the attenuated K/3.
    EXPECT_DOUBLE_EQ(still.x, 0.01f * (K / 3));
}

TEST(AccelerometerFilterTest, AdaptiveModeBlendsAChangeOfOneToTwoSteps) {
    // From output 0, a sample of magnitude m on any axes is m / 0.02 - 1 of the way from the
    // steady weights (d = 0) to the moving ones (d = 1), with the default minimum step.
    struct Case {
        float x, y, z;
        double d;
    } cases[] = {
        {0.025f, 0, 0, 0.25},     {0, 0.03f, 0, 0.5},        {0, 0, 0.035f, 0.75},
        {0, 0.018f, 0.024f, 0.5}, {0.021f, 0, 0.028f, 0.75},
    };
    // Magnitudes 0.025, 0.03 and 0.035 give d of 0.25, 0.5 and 0.75. The mixed rows are 3-4-5
    // triangles: 0.018 and 0.024 have magnitude 0.03, and 0.021 and 0.028 have magnitude 0.035.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
        LowpassFilter low;
        low.adaptive = true;
        low.addAcceleration(c.x, c.y, c.z);
        // The low-pass weights the full constant by d and the attenuated one by 1 − d; the
        // high-pass below swaps the two weights.
        const double lowConstant = c.d * K + (1 - c.d) * K / 3;
        EXPECT_NEAR(low.x, c.x * lowConstant, 1e-10);
        EXPECT_NEAR(low.y, c.y * lowConstant, 1e-10);
        EXPECT_NEAR(low.z, c.z * lowConstant, 1e-10);
        HighpassFilter high;
        high.adaptive = true;
        high.addAcceleration(c.x, c.y, c.z);
        const double highConstant = (1 - c.d) * K + c.d * K / 3;
        EXPECT_NEAR(high.x, c.x * highConstant, 1e-10);
        EXPECT_NEAR(high.y, c.y * highConstant, 1e-10);
        EXPECT_NEAR(high.z, c.z * highConstant, 1e-10);
    }
}

TEST(AccelerometerFilterTest, SettingsOfZeroOrBelowCountAsOneSoNoNaNEnters) {
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        LowpassFilter low;
        low.adaptive = true;
        low.setAccelerometerMinStep(bad);
        low.setAccelerometerNoiseAttenuation(bad);
        low.addAcceleration(0.5f, 0, 0);  // with a step of 1: d = 0, attenuation 1: the full constant
        EXPECT_DOUBLE_EQ(low.x, 0.5 * K);
        HighpassFilter high;
        high.adaptive = true;
        high.setAccelerometerMinStep(bad);
        high.setAccelerometerNoiseAttenuation(bad);
        // The zero sample leaves both the output and the previous sample at 0. The 3 is then three
        // steps away: 3/1 − 1 = 2, clamped to d = 1, so the constant is K.
        high.addAcceleration(0, 0, 0);
        high.addAcceleration(3, 0, 0);  // d = 1 with a step of 1
        EXPECT_DOUBLE_EQ(high.x, 3 * K);
    }
}

// Raw samples, gravity and instantaneous motion each have two ways in. A setter writes the path's
// output directly, and an adder runs the path's own filter; neither touches the other paths.
TEST(AccelerometerTest, ThreeIndependentPaths) {
    Accelerometer::setup();
    ASSERT_NE(Accelerometer::instance, nullptr);
    Accelerometer accelerometer;
    EXPECT_FALSE(accelerometer.isAccelerometerEnabled());
    // A value of 2 counts as enabled.
    accelerometer.setEnableAccelerometer(2);
    EXPECT_TRUE(accelerometer.isAccelerometerEnabled());

    // The raw path keeps the sample as given: y comes back unfiltered, and the raw filter's z
    // equals the sample.
    accelerometer.addAcceleration(0.25f, -0.5f, 1.0f);
    EXPECT_EQ(accelerometer.getAccelerationY(), -0.5f);
    EXPECT_EQ(accelerometer.getRawValueFilter()->z, 1.0);
    accelerometer.setAcceleration(9, 9, 9);
    EXPECT_EQ(accelerometer.getAccelerationX(), 9.0f);
    EXPECT_EQ(accelerometer.getRawValueFilter()->x, 0.25);
    EXPECT_EQ(accelerometer.getGravityX(), 0.0f);  // the other paths are untouched

    accelerometer.addGravity(13, 0, 0);
    // Gravity runs the low-pass filter and motion the high-pass one, each starting from zero.
    EXPECT_EQ(accelerometer.getGravityX(), static_cast<float>(13 * K));
    accelerometer.setGravity(5, 5, 5);
    EXPECT_EQ(accelerometer.getGravityX(), 5.0f);
    EXPECT_EQ(accelerometer.getGravityFilter()->x, 13 * K);  // the filter keeps its state
    // The second gravity sample continues from the filter's own 13K, not from the 5 set directly.
    accelerometer.addGravity(13, 0, 0);
    EXPECT_EQ(accelerometer.getGravityX(), static_cast<float>(13 * K + 13 * K * (1 - K)));

    accelerometer.addInstantiousMotion(1, 0, 0);
    EXPECT_EQ(accelerometer.getInstantaniousMotionX(), static_cast<float>(K));
    accelerometer.setInstantiousMotion(0, 2, 0);
    EXPECT_EQ(accelerometer.getInstantaniousMotionY(), 2.0f);
    // The high-pass filter still holds the last added sample; setting the motion leaves it
    // unchanged.
    EXPECT_EQ(accelerometer.getMotionFilter()->lastX, 1.0);
}

}  // namespace
