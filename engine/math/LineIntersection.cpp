#include "engine/math/LineIntersection.h"
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace {

// Both lines in the frame where A is the origin and AB runs along the positive x axis. AB is
// brought to a length near 1, and C and D together to a size near 1, by powers of two before any
// square or product is formed, so that none overflows or underflows. Scaling by a power of two is
// exact: wherever the plain formulas stay within the double range the results are theirs to the
// last bit.
struct Frame {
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

// Replaces the points (x, y, x, y, ...) by their differences from A in units of 2^halved, and
// answers halved: 1 when a plain difference overflows and every coordinate is halved first, else
// 0. Halving drops at most a subnormal's last bit, which the scaling to a difference of 2^1023 or
// more drops anyway; AB and CD are halved apart, so that a short AB beside a huge C or D is kept.
template <std::size_t N>
int fromA(double ax, double ay, double (&points)[N]) {
    int halved = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (!std::isfinite(points[i] - (i % 2 == 0 ? ax : ay))) halved = 1;
    }
    for (std::size_t i = 0; i < N; ++i) {
        points[i] = std::scalbn(points[i], -halved) - std::scalbn(i % 2 == 0 ? ax : ay, -halved);
    }
    return halved;
}

// False when a coordinate is infinite or NaN: such lines have no crossing.
bool frameOf(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, Frame& f) {
    for (double v : {ax, ay, bx, by, cx, cy, dx, dy}) {
        if (!std::isfinite(v)) return false;
    }
    double b[] = {bx, by};
    double cd[] = {cx, cy, dx, dy};
    const int bHalved = fromA(ax, ay, b);
    const int cdHalved = fromA(ax, ay, cd);
    const int e = exponentOf({b[0], b[1]});
    bx = std::scalbn(b[0], -e);
    by = std::scalbn(b[1], -e);
    const double length = std::sqrt(bx * bx + by * by);
    f.cos = bx / length;
    f.sin = by / length;
    const int scale = exponentOf({cd[0], cd[1], cd[2], cd[3]});
    f.scale = scale + cdHalved;
    f.length = std::scalbn(length, e + bHalved - f.scale);
    cx = std::scalbn(cd[0], -scale);
    cy = std::scalbn(cd[1], -scale);
    dx = std::scalbn(cd[2], -scale);
    dy = std::scalbn(cd[3], -scale);
    f.cx = cx * f.cos + cy * f.sin;
    f.cy = cy * f.cos - cx * f.sin;
    f.dx = dx * f.cos + dy * f.sin;
    f.dy = dy * f.cos - dx * f.sin;
    return true;
}

// The crossing's distance from A along AB.
double crossingOf(const Frame& f) { return f.dx + (f.cx - f.dx) * f.dy / (f.dy - f.cy); }

// a + v * 2^e, formed at half scale when the plain sum overflows, so that every finite sum is found.
double plus(double a, double v, int e) {
    const double sum = a + std::scalbn(v, e);
    return std::isfinite(sum) ? sum : std::scalbn(std::scalbn(a, -1) + std::scalbn(v, e - 1), 1);
}

// The point at the distance along AB from A; false when it is not finite.
bool write(double ax, double ay, const Frame& f, double position, double* x, double* y) {
    const double px = plus(ax, position * f.cos, f.scale);
    const double py = plus(ay, position * f.sin, f.scale);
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
    if (!frameOf(ax, ay, bx, by, cx, cy, dx, dy, f)) return false;
    if (f.cx == f.dx && f.cy == f.dy) {
        // Seen from A, C and D are too close together to tell apart; from C they are not, and the
        // lines cross at the same point.
        std::swap(ax, cx);
        std::swap(ay, cy);
        std::swap(bx, dx);
        std::swap(by, dy);
        frameOf(ax, ay, bx, by, cx, cy, dx, dy, f);
    }
    if (f.cy == f.dy) return false;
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
