/*
 * Converts the degrees callers pass into the stored radians and back, and projects the polar
 * vector to a Cartesian point.
 */
#include "engine/math/Polar2.h"
#include "engine/Math.h"

namespace velmar {

namespace {
const float DEGREES_TO_RADIANS = 0.017453292f;
const float RADIANS_TO_DEGREES = 57.29578f;
}  // namespace

// Adds to the stored radians without wrapping, so repeated turns accumulate past one turn.
void Polar2::rotate(float degrees) { angle += degrees * DEGREES_TO_RADIANS; }

void Polar2::setFromPolarCoord(float newRadius, float degrees) {
    radius = newRadius;
    angle = degrees * DEGREES_TO_RADIANS;
}

float Polar2::getAngleInDegrees() const { return angle * RADIANS_TO_DEGREES; }

void Polar2::setAngleInDegrees(float degrees) { angle = degrees * DEGREES_TO_RADIANS; }

Point2 Polar2::asCartesianPoint() const {
    return Point2(radius * math::Math::cos(angle), radius * math::Math::sin(angle));
}

}  // namespace velmar
