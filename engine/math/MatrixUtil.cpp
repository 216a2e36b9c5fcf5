/*
 * Each MatrixUtil method only forwards to one of the templates here, so float and double share
 * every step. The two products build their result in a local array and copy it out last, and
 * inverse copies m before it writes to out, which lets an output be the same array as an input.
 * unprojectPoint chains multiply, inverse and multiplyVector, so all three read the same
 * column-major layout.
 */
#include "engine/math/MatrixUtil.h"
#include <cmath>
#include <cstring>
#include <utility>

namespace velmar {
namespace math {

namespace {

template <typename T>
void multiply(T* result, const T* m1, const T* m2) {
    // Element (row, col) reads a whole row of m1 and a whole column of m2, so writing into result
    // directly would spoil later elements when result is m1 or m2.
    T c[16];
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            // m1[4k + row] is row `row` of m1's column k, and m2[4col + k] is row k of m2's column
            // col; summing over k gives m1 times m2.
            c[4 * col + row] = ((m1[row] * m2[4 * col] + m1[4 + row] * m2[4 * col + 1]) +
                                m1[8 + row] * m2[4 * col + 2]) + m1[12 + row] * m2[4 * col + 3];
        }
    }
    std::memcpy(result, c, sizeof c);
}

template <typename T>
void multiplyVector(T* result, const T* m, const T* v) {
    T c[4];
    for (int row = 0; row < 4; ++row) {
        c[row] = ((m[row] * v[0] + m[4 + row] * v[1]) + m[8 + row] * v[2]) + m[12 + row] * v[3];
    }
    std::memcpy(result, c, sizeof c);
}

template <typename T>
void identity(T* m) {
    // 4c + r with r == c is a multiple of 5, so indices 0, 5, 10 and 15 form the diagonal.
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? T(1) : T(0);
}

// Gauss-Jordan on lines of four consecutive elements; a zero pivot takes the first line below
// with a non-zero entry in its column.
template <typename T>
int inverse(const T* m, T* out) {
    T scratch[16];
    std::memcpy(scratch, m, sizeof scratch);
    identity(out);
    // A line of four consecutive elements is a column of the matrix. Reducing the transposed
    // matrix to the identity, while applying the same steps to the identity, gives the transposed
    // inverse in that layout, which read column-major is the inverse of m.
    for (int i = 0; i < 4; ++i) {
        T* line = scratch + 4 * i;
        T* outLine = out + 4 * i;
        // Only an exactly zero pivot causes a swap; any non-zero pivot is used as it is.
        if (line[i] == T(0)) {
            int j = i + 1;
            while (j < 4 && scratch[4 * j + i] == T(0)) ++j;
            // No line below has a non-zero entry in column i, so the matrix is singular, and out
            // keeps the steps done so far.
            if (j == 4) return 0;
            for (int k = 0; k < 4; ++k) {
                std::swap(line[k], scratch[4 * j + k]);
                std::swap(outLine[k], out[4 * j + k]);
            }
        }
        // One division per pivot; the pivot line and its partner in out are then scaled by
        // multiplication, so the pivot becomes 1.
        const T reciprocal = T(1) / line[i];
        for (int k = 0; k < 4; ++k) {
            line[k] *= reciprocal;
            outLine[k] *= reciprocal;
        }
        // Column i is cleared from every other line, above as well as below, so after the fourth
        // pass scratch is the identity.
        for (int j = 0; j < 4; ++j) {
            if (j == i) continue;
            const T b = scratch[4 * j + i];
            for (int k = 0; k < 4; ++k) {
                scratch[4 * j + k] -= b * line[k];
                out[4 * j + k] -= b * outLine[k];
            }
        }
    }
    return 1;
}

template <typename T>
int projectPoint(T objx, T objy, T objz, const T* mv, const T* p, const int* viewport, T* window) {
    // The eye-space z is found first, so a zero z fails before anything is written.
    const T ze = ((mv[2] * objx + mv[6] * objy) + mv[10] * objz) + mv[14];
    if (ze == T(0)) return 0;
    const T xe = ((mv[0] * objx + mv[4] * objy) + mv[8] * objz) + mv[12];
    const T ye = ((mv[1] * objx + mv[5] * objy) + mv[9] * objz) + mv[13];
    const T we = ((mv[3] * objx + mv[7] * objy) + mv[11] * objz) + mv[15];
    const T cx = ((p[0] * xe + p[4] * ye) + p[8] * ze) + p[12] * we;
    const T cy = ((p[1] * xe + p[5] * ye) + p[9] * ze) + p[13] * we;
    const T cz = ((p[2] * xe + p[6] * ye) + p[10] * ze) + p[14] * we;
    // The clip w of a perspective projection whose last row is (0, 0, -1, 0).
    const T s = T(1) / -ze;
    const T half = T(0.5);
    // Example: viewport (0, 0, 800, 600), ze = -2 and cx = 1 give s = 0.5 and a normalized x of
    // 0.5, so window x = 800 * 0.75 = 600.
    window[0] = T(viewport[0]) + T(viewport[2]) * (cx * s * half + half);
    window[1] = T(viewport[1]) + T(viewport[3]) * (cy * s * half + half);
    // Maps normalized depth -1..1 onto 0..1.
    window[2] = (cz * s + T(1)) * half;
    return 1;
}

template <typename T>
int unprojectPoint(T winx, T winy, T winz, const T* mv, const T* p, const int* viewport, T* object) {
    // The normalisation below divides by the width and the height.
    if (viewport[2] == 0 || viewport[3] == 0) return 0;
    T a[16], inverted[16];
    // p times mv maps object space to clip space, so its inverse maps back.
    multiply(a, p, mv);
    if (!inverse(a, inverted)) return 0;
    // Window coordinates back to -1..1 with w = 1; for example, a window depth of 0.5 gives 0.
    const T normalized[4] = {(winx - T(viewport[0])) / T(viewport[2]) * T(2) - T(1),
                             (winy - T(viewport[1])) / T(viewport[3]) * T(2) - T(1), T(2) * winz - T(1), T(1)};
    T o[4];
    multiplyVector(o, inverted, normalized);
    // The homogeneous divide needs a finite, non-zero w.
    if (o[3] == T(0) || !std::isfinite(o[3])) return 0;
    const T r = T(1) / o[3];
    const T result[3] = {o[0] * r, o[1] * r, o[2] * r};
    for (T v : result) {
        if (!std::isfinite(v)) return 0;
    }
    // The copy comes only after every component has proved finite, so a failure leaves object
    // untouched.
    std::memcpy(object, result, sizeof result);
    return 1;
}

}  // namespace

void MatrixUtil::MultiplyMatrices4by4OpenGL_h_f32(float* result, const float* m1, const float* m2) {
    multiply(result, m1, m2);
}
void MatrixUtil::MultiplyMatrices4by4OpenGL_h_f64(double* result, const double* m1, const double* m2) {
    multiply(result, m1, m2);
}
void MatrixUtil::MultiplyMatrixByVector4by4OpenGL_h_f32(float* result, const float* m, const float* v) {
    multiplyVector(result, m, v);
}
void MatrixUtil::MultiplyMatrixByVector4by4OpenGL_h_f64(double* result, const double* m, const double* v) {
    multiplyVector(result, m, v);
}
int MatrixUtil::getInverse(const float* m, float* out) { return inverse(m, out); }
int MatrixUtil::getInverse(const double* m, double* out) { return inverse(m, out); }
void MatrixUtil::__gluMakeIdentityd(float* m) { identity(m); }
void MatrixUtil::__gluMakeIdentityd(double* m) { identity(m); }

int MatrixUtil::project(float objx, float objy, float objz, const float* modelview, const float* projection,
                        const int* viewport, float* windowCoordinate) {
    return projectPoint(objx, objy, objz, modelview, projection, viewport, windowCoordinate);
}
int MatrixUtil::project(double objx, double objy, double objz, const double* modelview, const double* projection,
                        const int* viewport, double* windowCoordinate) {
    return projectPoint(objx, objy, objz, modelview, projection, viewport, windowCoordinate);
}
int MatrixUtil::unproject(float winx, float winy, float winz, const float* modelview, const float* projection,
                          const int* viewport, float* objectCoordinate) {
    return unprojectPoint(winx, winy, winz, modelview, projection, viewport, objectCoordinate);
}
int MatrixUtil::unproject(double winx, double winy, double winz, const double* modelview, const double* projection,
                          const int* viewport, double* objectCoordinate) {
    return unprojectPoint(winx, winy, winz, modelview, projection, viewport, objectCoordinate);
}

}  // namespace math
}  // namespace velmar
