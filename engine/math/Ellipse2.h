// A point moving on a tilted ellipse, driven by a position angle in degrees. The sines and
// cosines of the tilt and of the position angle are kept, so an angle change costs two pairs.
#pragma once

namespace velmar {

class Ellipse2 {
public:
    float x = 0.0f;              // the current point
    float y = 0.0f;
    float radiusA = 0.0f;        // along the ellipse's own x axis
    float radiusB = 0.0f;        // along its own y axis
    float tiltDegrees = 0.0f;    // rotation of the whole ellipse
    float degrees = 0.0f;        // position angle, kept within (-360, 360)
    float tiltRadians = 0.0f;    // caches refreshed by setDegrees
    float sinTilt = 0.0f;
    float cosTilt = 0.0f;
    float radians = 0.0f;
    float sinAngle = 0.0f;
    float cosAngle = 0.0f;

    // Stores the position angle reduced into (-360, 360) (keeping its sign) and refreshes the
    // caches from the angle as given; the point is not recomputed.
    void setDegrees(float newDegrees);
    // Stores the radii and the tilt, sets the position angle and recomputes the point.
    void setFromPolarCoord(float a, float b, float tilt, float positionDegrees);
    void rotate(float deltaDegrees);  // moves the position angle, then the point
    Ellipse2& operator*=(float factor);  // scales the position angle, then moves the point

    // A new ellipse with radii 0 and tilt 0, so its point is (0, 0), carrying only the
    // combined position angle.
    Ellipse2 operator+(const Ellipse2& other) const { return withDegrees(degrees + other.degrees); }
    Ellipse2 operator-(const Ellipse2& other) const { return withDegrees(degrees - other.degrees); }
    Ellipse2 operator*(float factor) const { return withDegrees(degrees * factor); }
    Ellipse2 operator/(float divisor) const { return withDegrees(degrees / divisor); }

private:
    static Ellipse2 withDegrees(float positionDegrees);
    void updatePoint();
};

}  // namespace velmar
