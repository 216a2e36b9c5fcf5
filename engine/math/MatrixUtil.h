// GL-style helpers on plain arrays: 4x4 matrices of 16 numbers in column-major order (element
// 4c + r is row r, column c), vectors of 4, viewports of four ints (x, y, width, height). Each
// exists for float and for double arrays with the same steps, computed in that precision.
// Outputs may be the same arrays as inputs.
#pragma once

namespace velmar {
namespace math {

class MatrixUtil {
public:
    MatrixUtil() = delete;

    // result = m1 times m2 (column-major: m2 acts on a vector first).
    static void MultiplyMatrices4by4OpenGL_h_f32(float* result, const float* m1, const float* m2);
    static void MultiplyMatrices4by4OpenGL_h_f64(double* result, const double* m1, const double* m2);
    // result = m times v.
    static void MultiplyMatrixByVector4by4OpenGL_h_f32(float* result, const float* m, const float* v);
    static void MultiplyMatrixByVector4by4OpenGL_h_f64(double* result, const double* m, const double* v);
    // 1 with the inverse of m in out; 0 when m is singular (out then holds a partial result).
    static int getInverse(const float* m, float* out);
    static int getInverse(const double* m, double* out);
    static void __gluMakeIdentityd(float* m);
    static void __gluMakeIdentityd(double* m);
    // Window coordinates (x, y, depth 0..1) of the object point; the clip w is taken as minus
    // the eye-space z. 0, output untouched, when that z is 0.
    static int project(float objx, float objy, float objz, const float* modelview, const float* projection,
                       const int* viewport, float* windowCoordinate);
    static int project(double objx, double objy, double objz, const double* modelview, const double* projection,
                       const int* viewport, double* windowCoordinate);
    // The object point back from window coordinates. 0, output untouched, when projection times
    // model-view is singular, the viewport has no width or height, or the result would not be
    // finite.
    static int unproject(float winx, float winy, float winz, const float* modelview, const float* projection,
                         const int* viewport, float* objectCoordinate);
    static int unproject(double winx, double winy, double winz, const double* modelview, const double* projection,
                         const int* viewport, double* objectCoordinate);
};

}  // namespace math
}  // namespace velmar
