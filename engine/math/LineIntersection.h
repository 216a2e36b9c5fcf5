// Crossing points of two lines or two segments, in double precision. Each answers whether they
// cross at a finite point and writes the point to X and Y only then (a null output is skipped).
// Coordinates that are infinite or NaN give no crossing; lengths far from 1, however small or
// large, neither overflow nor underflow on the way.
#pragma once

// The lines through A and B and through C and D; false when either pair of points is the same
// point or the lines are parallel (collinear included).
bool lineIntersection(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                      double* x, double* y);
// The segments AB and CD; false also when they share an endpoint, when C and D lie on the same
// side of line AB (a point on the line counts as the side of positive distance), or when the
// crossing lies outside AB.
bool lineSegmentIntersection(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                             double dy, double* x, double* y);
