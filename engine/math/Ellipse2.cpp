#include "engine/math/Ellipse2.h"
#include "engine/Math.h"
#include <cmath>

namespace velmar {

namespace {
const float DEGREES_TO_RADIANS = 0.017453292f;
}  // namespace

void Ellipse2::setDegrees(float newDegrees) {
    // The remainder keeps the sign, as whole turns taken off one by one would; adding +0 turns
    // a -0 (from -360) into 0. Infinities and NaN give NaN instead of never ending.
    degrees = std::fmod(newDegrees, 360.0f) + 0.0f;
    tiltRadians = tiltDegrees * DEGREES_TO_RADIANS;
    sinTilt = math::Math::sin(tiltRadians);
    cosTilt = math::Math::cos(tiltRadians);
    radians = newDegrees * DEGREES_TO_RADIANS;
    sinAngle = math::Math::sin(radians);
    cosAngle = math::Math::cos(radians);
}

void Ellipse2::setFromPolarCoord(float a, float b, float tilt, float positionDegrees) {
    radiusA = a;
    radiusB = b;
    tiltDegrees = tilt;
    setDegrees(positionDegrees);
    updatePoint();
}

void Ellipse2::rotate(float deltaDegrees) {
    setDegrees(degrees + deltaDegrees);
    updatePoint();
}

Ellipse2& Ellipse2::operator*=(float factor) {
    setDegrees(degrees * factor);
    updatePoint();
    return *this;
}

Ellipse2 Ellipse2::withDegrees(float positionDegrees) {
    Ellipse2 result;
    result.setDegrees(positionDegrees);
    result.updatePoint();
    return result;
}

void Ellipse2::updatePoint() {
    x = (radiusA * cosAngle) * cosTilt - (radiusB * sinAngle) * sinTilt;
    y = (radiusA * cosAngle) * sinTilt + (radiusB * sinAngle) * cosTilt;
}

}  // namespace velmar
