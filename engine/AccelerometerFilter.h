// Accelerometer filters: a low-pass filter that keeps the slowly varying part of the signal
// (gravity) and a high-pass filter that keeps the quickly varying part (motion). Every field is
// public: the game reads the output and tunes the settings directly (adaptive has no setter).
// All arithmetic is in double precision.
#pragma once

namespace velmar {

double Norm(double a, double b, double c);          // sqrt(a^2 + b^2 + c^2)
double Clamp(double v, double lo, double hi);        // hi above hi, lo below lo, else v

// The leading fields of both filters: the latest reading.
struct AccelerationValue {
    bool adaptive = false;  // never consulted for a plain reading
    double x = 0;
    double y = 0;
    double z = 0;
};

// The settings and state the two filters share; the filter constant at start is the one
// setFilterConstant(60, 5) gives (about 1/13).
struct AccelerationFilterFields : AccelerationValue {
    float minStep = 0.02f;          // adaptive mode: a change of magnitude of 1 to 2 steps blends in
    float noiseAttenuation = 3.0f;  // adaptive mode: divides the constant for noise or steady signal
    double filterConstant;
    double lastX = 0;               // the previous sample (kept by the high-pass filter)
    double lastY = 0;
    double lastZ = 0;

    AccelerationFilterFields();
    // (1/rate) / (1/rate + 1/cutoff) for a sample rate and a cut-off frequency in Hz; a rate or
    // cut-off of 0 or below, or a pair whose constant is not finite, is refused.
    void setFilterConstant(double rate, double cutoff);
    void setAccelerometerMinStep(float step) { minStep = step; }
    void setAccelerometerNoiseAttenuation(float attenuation) { noiseAttenuation = attenuation; }

protected:
    // Adaptive weight of a sample: 0 when the magnitude changed by at most one step, 1 from two
    // steps on. A step (or attenuation, in the filters) of 0 or below counts as 1.
    double adaptiveWeight(double sx, double sy, double sz) const;
    double attenuation() const;
};

class LowpassFilter : public AccelerationFilterFields {
public:
    void addAcceleration(float x, float y, float z);  // output moves toward the sample by the constant
};

class HighpassFilter : public AccelerationFilterFields {
public:
    void addAcceleration(float x, float y, float z);  // output keeps the change between samples
};

}  // namespace velmar
