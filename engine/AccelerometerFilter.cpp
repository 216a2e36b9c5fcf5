/*
 * Implements the two filters over their shared fields. Each sample updates the double outputs x,
 * y, z in place: the low-pass filter moves them toward the sample, and the high-pass filter
 * accumulates the change from the previous sample. In adaptive mode, a weight from the change in
 * magnitude decides how much of the filter constant is divided by the noise attenuation.
 */
#include "engine/AccelerometerFilter.h"
#include <cmath>

namespace velmar {

namespace {

// For rate 60 and cut-off 5: dt = 1/60 and rc = 0.2, so the constant is 0.01667 / 0.21667, about
// 0.077.
double filterConstantOf(double rate, double cutoff) {
    double dt = 1.0 / rate;
    double rc = 1.0 / cutoff;
    return dt / (dt + rc);
}

// A setting of 0 or below (or not a number) would divide by zero: it counts as 1.
double positiveOrOne(float setting) { return setting > 0 ? static_cast<double>(setting) : 1.0; }

}  // namespace

double Norm(double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); }

double Clamp(double v, double lo, double hi) {
    if (v > hi) return hi;
    if (v < lo) return lo;
    return v;
}

AccelerationFilterFields::AccelerationFilterFields() : filterConstant(filterConstantOf(60, 5)) {}

void AccelerationFilterFields::setFilterConstant(double rate, double cutoff) {
    if (!(rate > 0) || !(cutoff > 0)) return;
    // An infinite or vanishing rate and cut-off can make 0/0 or inf/inf: every output would be NaN.
    const double constant = filterConstantOf(rate, cutoff);
    if (std::isfinite(constant)) filterConstant = constant;
}

double AccelerationFilterFields::adaptiveWeight(double sx, double sy, double sz) const {
    // With minStep 0.02, a magnitude change of 0.03 gives 0.03 / 0.02 - 1 = 0.5, a half blend.
    double d = std::fabs(Norm(x, y, z) - Norm(sx, sy, sz)) / positiveOrOne(minStep) - 1.0;
    return Clamp(d, 0.0, 1.0);
}

double AccelerationFilterFields::attenuation() const { return positiveOrOne(noiseAttenuation); }

void LowpassFilter::addAcceleration(float sampleX, float sampleY, float sampleZ) {
    double sx = sampleX, sy = sampleY, sz = sampleZ;
    double a = filterConstant;
    if (adaptive) {
        double d = adaptiveWeight(sx, sy, sz);
        // A weight of 1 keeps the full constant so large changes are followed quickly; a weight of
        // 0 divides the constant by the attenuation, smoothing small ones.
        a = d * a + ((1.0 - d) * a) / attenuation();
    }
    x = sx * a + x * (1.0 - a);
    y = sy * a + y * (1.0 - a);
    z = sz * a + z * (1.0 - a);
}

void HighpassFilter::addAcceleration(float sampleX, float sampleY, float sampleZ) {
    double sx = sampleX, sy = sampleY, sz = sampleZ;
    double a = filterConstant;
    if (adaptive) {
        double d = adaptiveWeight(sx, sy, sz);
        // The opposite blend: large changes get the attenuated constant, and small ones get the
        // full constant.
        a = (1.0 - d) * a + (d * a) / attenuation();
    }
    x = a * (sx + x - lastX);
    y = a * (sy + y - lastY);
    z = a * (sz + z - lastZ);
    lastX = sx;
    lastY = sy;
    lastZ = sz;
}

}  // namespace velmar
