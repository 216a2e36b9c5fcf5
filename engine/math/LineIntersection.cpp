#include "engine/math/LineIntersection.h"
#include <cmath>

namespace {

// Both lines in the frame where A is the origin and AB runs along the positive x axis.
struct Frame {
    double cos, sin, length;
    double cx, cy, dx, dy;  // C and D in that frame
};

Frame frameOf(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    Frame f;
    bx -= ax;
    by -= ay;
    cx -= ax;
    cy -= ay;
    dx -= ax;
    dy -= ay;
    f.length = std::sqrt(bx * bx + by * by);
    f.cos = bx / f.length;
    f.sin = by / f.length;
    f.cx = cx * f.cos + cy * f.sin;
    f.cy = cy * f.cos - cx * f.sin;
    f.dx = dx * f.cos + dy * f.sin;
    f.dy = dy * f.cos - dx * f.sin;
    return f;
}

// The crossing's distance from A along AB.
double crossingOf(const Frame& f) { return f.dx + (f.cx - f.dx) * f.dy / (f.dy - f.cy); }

bool write(double ax, double ay, const Frame& f, double position, double* x, double* y) {
    if (x != nullptr) *x = ax + position * f.cos;
    if (y != nullptr) *y = ay + position * f.sin;
    return true;
}

}  // namespace

bool lineIntersection(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                      double* x, double* y) {
    if ((ax == bx && ay == by) || (cx == dx && cy == dy)) return false;
    const Frame f = frameOf(ax, ay, bx, by, cx, cy, dx, dy);
    if (f.cy == f.dy) return false;
    return write(ax, ay, f, crossingOf(f), x, y);
}

bool lineSegmentIntersection(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                             double dy, double* x, double* y) {
    if ((ax == bx && ay == by) || (cx == dx && cy == dy)) return false;
    if ((ax == cx && ay == cy) || (bx == cx && by == cy) || (ax == dx && ay == dy) || (bx == dx && by == dy)) {
        return false;
    }
    const Frame f = frameOf(ax, ay, bx, by, cx, cy, dx, dy);
    if ((f.cy < 0.0) == (f.dy < 0.0)) return false;
    const double position = crossingOf(f);
    if (position < 0.0 || position > f.length) return false;
    return write(ax, ay, f, position, x, y);
}
