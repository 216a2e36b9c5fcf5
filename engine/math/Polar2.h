// A polar vector: an angle in radians and a radius. Its arithmetic acts on the angle only; the
// radius is kept from the left operand.
#pragma once
#include "engine/Point2.h"

namespace velmar {

class Polar2 {
public:
    float angle = 0.0f;   // radians
    float radius = 0.0f;

    Polar2 operator+(const Polar2& other) const { return withAngle(angle + other.angle); }
    Polar2 operator-(const Polar2& other) const { return withAngle(angle - other.angle); }
    Polar2 operator*(float factor) const { return withAngle(angle * factor); }
    Polar2 operator/(float divisor) const { return withAngle(angle / divisor); }
    Polar2& operator*=(float factor) {
        angle *= factor;
        return *this;
    }
    void rotate(float degrees);                              // adds the turn to the angle
    void setFromPolarCoord(float newRadius, float degrees);  // sets both
    float getAngleInDegrees() const;
    void setAngleInDegrees(float degrees);
    Point2 asCartesianPoint() const;  // (radius cos angle, radius sin angle)

private:
    Polar2 withAngle(float newAngle) const {
        Polar2 result = *this;
        result.angle = newAngle;
        return result;
    }
};

}  // namespace velmar
