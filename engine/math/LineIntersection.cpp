#include "engine/math/LineIntersection.h"
#include <cmath>
#include <initializer_list>

namespace {

// Both lines in the frame where A is the origin and AB runs along the positive x axis. AB is
// brought to a length near 1, and C and D together to a size near 1, by powers of two before any
// square or product is formed, so that none overflows or underflows. Scaling by a power of two is
// exact: wherever the plain formulas stay within the double range the results are theirs to the
// last bit.
struct Frame {
    int halved;             // 1 when the coordinates were halved so that no difference overflows
    int scale;              // C, D and distances along AB are in units of 2^scale
    double cos, sin;
    double length;          // of AB in those units; infinite when beyond the double range
    double cx, cy, dx, dy;  // C and D in the frame
};

// The exponent of the largest magnitude; 0 when every value is 0.
int exponentOf(std::initializer_list<double> values) {
    double largest = 0.0;
    for (double v : values) largest = std::fmax(largest, std::fabs(v));
    return largest > 0.0 ? std::ilogb(largest) : 0;
}

// False when a coordinate is infinite or NaN: such lines have no crossing.
bool frameOf(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, Frame& f) {
    f.halved = 0;
    for (double v : {ax, ay, bx, by, cx, cy, dx, dy}) {
        if (!std::isfinite(v)) return false;
        if (std::fabs(v) >= 0x1p1023) f.halved = 1;
    }
    const auto half = [&f](double v) { return std::scalbn(v, -f.halved); };
    bx = half(bx) - half(ax);
    by = half(by) - half(ay);
    cx = half(cx) - half(ax);
    cy = half(cy) - half(ay);
    dx = half(dx) - half(ax);
    dy = half(dy) - half(ay);
    const int e = exponentOf({bx, by});
    bx = std::scalbn(bx, -e);
    by = std::scalbn(by, -e);
    const double length = std::sqrt(bx * bx + by * by);
    f.cos = bx / length;
    f.sin = by / length;
    f.scale = exponentOf({cx, cy, dx, dy});
    f.length = std::scalbn(length, e - f.scale);
    cx = std::scalbn(cx, -f.scale);
    cy = std::scalbn(cy, -f.scale);
    dx = std::scalbn(dx, -f.scale);
    dy = std::scalbn(dy, -f.scale);
    f.cx = cx * f.cos + cy * f.sin;
    f.cy = cy * f.cos - cx * f.sin;
    f.dx = dx * f.cos + dy * f.sin;
    f.dy = dy * f.cos - dx * f.sin;
    return true;
}

// The crossing's distance from A along AB.
double crossingOf(const Frame& f) { return f.dx + (f.cx - f.dx) * f.dy / (f.dy - f.cy); }

// The point at the distance along AB from A; false when it is not finite.
bool write(double ax, double ay, const Frame& f, double position, double* x, double* y) {
    const double px = std::scalbn(std::scalbn(ax, -f.halved) + std::scalbn(position * f.cos, f.scale), f.halved);
    const double py = std::scalbn(std::scalbn(ay, -f.halved) + std::scalbn(position * f.sin, f.scale), f.halved);
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    if (x != nullptr) *x = px;
    if (y != nullptr) *y = py;
    return true;
}

}  // namespace

bool lineIntersection(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                      double* x, double* y) {
    if ((ax == bx && ay == by) || (cx == dx && cy == dy)) return false;
    Frame f;
    if (!frameOf(ax, ay, bx, by, cx, cy, dx, dy, f) || f.cy == f.dy) return false;
    return write(ax, ay, f, crossingOf(f), x, y);
}

bool lineSegmentIntersection(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                             double dy, double* x, double* y) {
    if ((ax == bx && ay == by) || (cx == dx && cy == dy)) return false;
    if ((ax == cx && ay == cy) || (bx == cx && by == cy) || (ax == dx && ay == dy) || (bx == dx && by == dy)) {
        return false;
    }
    Frame f;
    if (!frameOf(ax, ay, bx, by, cx, cy, dx, dy, f) || (f.cy < 0.0) == (f.dy < 0.0)) return false;
    const double position = crossingOf(f);
    if (position < 0.0 || position > f.length) return false;
    return write(ax, ay, f, position, x, y);
}
