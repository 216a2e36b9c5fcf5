/*
 * Tests MatrixStack and the MatrixUtil routines. MatrixStack is a process-wide pair of fixed-size
 * Transform4 stacks, one for projection and one for model-view, and matrixMode chooses which one
 * its operations act on. MatrixUtil works on column-major float and double arrays with products,
 * inverse, project and unproject. Because the stacks persist across tests, the fixture empties
 * both and resets their tops after each test. The MatrixUtil tests run once per precision through
 * typed tests.
 */
#include "engine/math/MatrixUtil.h"
#include "engine/math/TarvMatrixStack.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace velmar;
using math::MatrixUtil;

namespace {

// Compares element by element and names the failing index. Unlike memcmp, it treats +0 and -0 as
// equal.
void expectMatrix(const Transform4& want, const Transform4& got) {
    for (int i = 0; i < 16; ++i) EXPECT_EQ(want.m[i], got.m[i]) << "element " << i;
}

// The stacks belong to the process: every test leaves both at depth 0 with identity tops, in mode 0.
class MatrixStackTest : public testing::Test {
protected:
    // Pops until popMatrix reports failure at depth 0, then resets the bottom entry. MODELVIEW is
    // visited last, so it is the mode left active for the next test.
    void TearDown() override {
        for (MatrixStack::Mode mode : {MatrixStack::PROJECTION, MatrixStack::MODELVIEW}) {
            MatrixStack::matrixMode(mode);
            while (MatrixStack::popMatrix()) {
            }
            MatrixStack::loadIdentity();
        }
    }
};

// A stack is a compile-time constant, so the process-wide pair is set up before any code runs
// (a game's static initialisers included) and cannot be reset by a late initialiser.
TEST_F(MatrixStackTest, StacksAreConstantsFromTheStart) {
    // Declaring it constexpr compiles only if a default ModeStack can be built at compile time.
    static constexpr MatrixStack::ModeStack fresh;
    EXPECT_EQ(0u, fresh.depth);
    for (const Transform4& entry : fresh.matrices) EXPECT_TRUE(entry.isIdentity());
}

// Depth counts pushes above the bottom entry, so 31 pushes fill all 32 entries and the next one
// fails. getMatrix4 points at matrices[depth]. The test relies on TearDown having left MODELVIEW
// active at depth 0.
TEST_F(MatrixStackTest, ThirtyTwoEntriesPerStack) {
    EXPECT_EQ(0u, MatrixStack::getActiveStack().depth);
    EXPECT_FALSE(MatrixStack::popMatrix());
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(MatrixStack::pushMatrix()) << i;
    EXPECT_FALSE(MatrixStack::pushMatrix());
    EXPECT_EQ(31u, MatrixStack::getActiveStack().depth);
    EXPECT_EQ(&MatrixStack::getActiveStack().matrices[31], MatrixStack::getMatrix4());
    MatrixStack::matrixMode(MatrixStack::PROJECTION);
    EXPECT_EQ(0u, MatrixStack::getActiveStack().depth) << "each mode has its own stack";
    MatrixStack::matrixMode(MatrixStack::MODELVIEW);
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(MatrixStack::popMatrix());
    EXPECT_FALSE(MatrixStack::popMatrix());
}

// A push copies the top into the new entry, so popping discards the scale and restores the
// translated matrix.
TEST_F(MatrixStackTest, PushCopiesAndPopRestores) {
    MatrixStack::translate(1, 2, 3);
    Transform4 before = *MatrixStack::getMatrix4();
    ASSERT_TRUE(MatrixStack::pushMatrix());
    expectMatrix(before, *MatrixStack::getMatrix4());
    MatrixStack::scale(5, 5);
    ASSERT_TRUE(MatrixStack::popMatrix());
    expectMatrix(before, *MatrixStack::getMatrix4());
}

// The later call acts first on points. (1, 0, 0) is scaled to 2 and then translated by 5 to give
// 7, so each operation makes the new top op * top.
TEST_F(MatrixStackTest, OperationsActBeforeTheTop) {
    MatrixStack::translate(5, 0);
    MatrixStack::scale(2, 2);
    const Point3 p = MatrixStack::getMatrix4()->multNoDiv(1, 0, 0);
    EXPECT_EQ(7.0f, p.x);
    EXPECT_EQ(0.0f, p.y);
    EXPECT_EQ(0.0f, p.z);

    Transform4 rotation;
    rotation.setToRotateMartix(90, 0, 0, 1);
    MatrixStack::loadIdentity();
    // The one-argument rotate gives the same matrix as a turn about the z axis.
    MatrixStack::rotate(90);
    expectMatrix(rotation, *MatrixStack::getMatrix4());
    MatrixStack::loadIdentity();
    MatrixStack::rotate(90, 0, 0, 1);
    expectMatrix(rotation, *MatrixStack::getMatrix4());

    // multMatrix puts the operand first: the new top is operand * top.
    Transform4 top, operand;
    top.setToScaleMartix(2, 3, 4);
    operand.setToTranslationMartix(1, 1, 1);
    MatrixStack::loadMatrix(top);
    MatrixStack::multMatrix(operand);
    expectMatrix(operand * top, *MatrixStack::getMatrix4());

    Transform3 planar;
    planar.setToTranslationMartix(3, 4);
    MatrixStack::loadMatrix(top);
    // A Transform3 operand is widened as toTransform4 does before it is multiplied.
    MatrixStack::multMatrix(planar);
    Transform4 planar4;
    MatrixStack::toTransform4(planar, &planar4);
    expectMatrix(planar4 * top, *MatrixStack::getMatrix4());
}

// The earlier scale by 9 leaves no trace, so ortho overwrites the top. Here 2 / 320 = 0.00625, 2 /
// 480 = 1 / 240, and the x and y translations are -(320 + 0) / 320 = -1 and -(480 + 0) / 480 = -1.
TEST_F(MatrixStackTest, OrthoReplacesTheTop) {
    MatrixStack::scale(9, 9, 9);
    MatrixStack::ortho(0, 320, 0, 480);
    expectMatrix(Transform4(0.00625f, 0, 0, 0, 0, 1.0f / 240, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1), *MatrixStack::getMatrix4());
}

// get reads a chosen mode's top without switching modes. getCombinedMatrix gives modelView *
// projection, whichever mode is active.
TEST_F(MatrixStackTest, GetAndCombinedMatrix) {
    Transform4 modelView, projection;
    modelView.setToTranslationMartix(1, 2, 3);
    projection.setToScaleMartix(2, 2, 2);
    MatrixStack::loadMatrix(modelView);
    MatrixStack::matrixMode(MatrixStack::PROJECTION);
    MatrixStack::loadMatrix(projection);

    Transform4 got;
    MatrixStack::get(MatrixStack::MODELVIEW, &got);
    expectMatrix(modelView, got);
    const Transform4 combined = modelView * projection;  // model-view acts first
    for (MatrixStack::Mode mode : {MatrixStack::PROJECTION, MatrixStack::MODELVIEW}) {
        MatrixStack::matrixMode(mode);
        Transform4 out;
        MatrixStack::getCombinedMatrix(&out);
        expectMatrix(combined, out);
        Transform3 out3;
        MatrixStack::getCombinedMatrix(&out3);
        // The 3x3 result takes the 4x4 elements at these indices, dropping index 3, 7, 11 and 14
        // and the elements between them.
        const int reducedFrom[9] = {0, 1, 2, 4, 5, 6, 12, 13, 15};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(combined.m[reducedFrom[i]], out3.m[i]);
    }
    // The z translation of 3 is scaled by 2 to give 6.
    EXPECT_EQ(6.0f, combined.m[14]);  // translated, then scaled

    Transform3 reduced;
    MatrixStack::get(MatrixStack::MODELVIEW, &reduced);
    // The x and y translations from m[12] and m[13] land in the 3x3's m[6] and m[7].
    EXPECT_EQ(1.0f, reduced.m[6]);
    EXPECT_EQ(2.0f, reduced.m[7]);
    // Null outputs are passed to show that these calls return without writing.
    MatrixStack::get(MatrixStack::MODELVIEW, static_cast<Transform4*>(nullptr));
    MatrixStack::getCombinedMatrix(static_cast<Transform4*>(nullptr));
}

// An unknown mode keeps the previous stack active, and get with it leaves the target untouched.
// The three translates by 1 all reach projection, whose m[12] becomes 3, while model-view stays
// identity.
TEST_F(MatrixStackTest, ModesOutsideTheTwoStacksChangeNothing) {
    MatrixStack::matrixMode(MatrixStack::PROJECTION);
    for (int mode : {2, -1, 1000}) {
        MatrixStack::matrixMode(static_cast<MatrixStack::Mode>(mode));
        MatrixStack::translate(1, 0);  // still acts on the projection stack
        Transform4 target(7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7);
        MatrixStack::get(static_cast<MatrixStack::Mode>(mode), &target);
        EXPECT_EQ(7.0f, target.m[0]);
        Transform3 target3(7, 7, 7, 7, 7, 7, 7, 7, 7);
        MatrixStack::get(static_cast<MatrixStack::Mode>(mode), &target3);
        EXPECT_EQ(7.0f, target3.m[0]);
    }
    Transform4 projection;
    MatrixStack::get(MatrixStack::PROJECTION, &projection);
    EXPECT_EQ(3.0f, projection.m[12]);
    Transform4 modelView;
    MatrixStack::get(MatrixStack::MODELVIEW, &modelView);
    EXPECT_TRUE(modelView.isIdentity());
}

TEST_F(MatrixStackTest, ProjectionAndConversions) {
    Transform4 p(9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
    // With a quarter-turn field of view and a ratio of 1 the diagonal scales are 1. With near 1
    // and far 3, m[10] = -(3 + 1) / (3 - 1) = -2 and m[14] = -2 * 3 * 1 / 2 = -3. Every other
    // entry is written, so none of the 9s survive.
    MatrixStack::buildProjectionMatrix(&p, 1, static_cast<float>(M_PI / 2), 1, 3);
    EXPECT_FLOAT_EQ(1.0f, p.m[0]);
    EXPECT_FLOAT_EQ(1.0f, p.m[5]);
    EXPECT_EQ(-2.0f, p.m[10]);
    EXPECT_EQ(-1.0f, p.m[11]);
    EXPECT_EQ(-3.0f, p.m[14]);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 15}) EXPECT_EQ(0.0f, p.m[i]) << i;
    MatrixStack::buildProjectionMatrix(nullptr, 1, 1, 1, 3);

    const Transform3 planar(1, 2, 3, 4, 5, 6, 7, 8, 9);
    Transform4 four(5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5);
    // The 3x3 fills the x, y and w rows and columns, z becomes identity, and planar m[8] goes to
    // m[15]. toTransform3 reads the same places back, so m[3] is ignored.
    MatrixStack::toTransform4(planar, &four);
    expectMatrix(Transform4(1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 1, 0, 7, 8, 0, 9), four);
    Transform3 three;
    four.m[3] = 42;  // dropped
    MatrixStack::toTransform3(four, &three);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(planar.m[i], three.m[i]);
    MatrixStack::toTransform4(planar, nullptr);
    MatrixStack::toTransform3(four, nullptr);

    // loadMatrix widens a Transform3 in the same layout.
    MatrixStack::loadMatrix(planar);
    expectMatrix(Transform4(1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 1, 0, 7, 8, 0, 9), *MatrixStack::getMatrix4());
}

// ---- MatrixUtil ----

template <typename T>
struct Matrices {
    // Column-major: a translation by (1, 2, 3) and a scale by (2, 4, 8).
    T translation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    T scale[16] = {2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1};
};

// These overloads pick the f32 or f64 routine by element type, so one typed test body covers both
// precisions.
template <typename T>
void multiply(T* r, const T* a, const T* b);
template <>
void multiply(float* r, const float* a, const float* b) { MatrixUtil::MultiplyMatrices4by4OpenGL_h_f32(r, a, b); }
template <>
void multiply(double* r, const double* a, const double* b) { MatrixUtil::MultiplyMatrices4by4OpenGL_h_f64(r, a, b); }
template <typename T>
void multiplyVector(T* r, const T* m, const T* v);
template <>
void multiplyVector(float* r, const float* m, const float* v) { MatrixUtil::MultiplyMatrixByVector4by4OpenGL_h_f32(r, m, v); }
template <>
void multiplyVector(double* r, const double* m, const double* v) { MatrixUtil::MultiplyMatrixByVector4by4OpenGL_h_f64(r, m, v); }

template <typename T>
class MatrixUtilTest : public testing::Test {};
typedef testing::Types<float, double> Precisions;
TYPED_TEST_SUITE(MatrixUtilTest, Precisions);

TYPED_TEST(MatrixUtilTest, ProductsReadColumnMajor) {
    typedef TypeParam T;
    Matrices<T> m;
    T product[16];
    // In column-major terms this is scale * translation, so the translation column (1, 2, 3) is
    // scaled to (2, 8, 24).
    multiply(product, m.scale, m.translation);  // translation first, then scale
    const T want[16] = {2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 2, 8, 24, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(want[i], product[i]) << i;
    // The result may be either input.
    multiply(m.scale, m.scale, m.translation);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(want[i], m.scale[i]) << i;
    Matrices<T> n;
    multiply(n.translation, n.scale, n.translation);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(want[i], n.translation[i]) << i;

    T v[4] = {1, 1, 1, 1};
    // (1, 1, 1, 1) maps to (2 + 2, 4 + 8, 8 + 24, 1). The vector is also both input and output
    // here.
    multiplyVector(v, want, v);
    EXPECT_EQ(T(4), v[0]);
    EXPECT_EQ(T(12), v[1]);
    EXPECT_EQ(T(32), v[2]);
    EXPECT_EQ(T(1), v[3]);

    // Sums run in the written order: big, -big and 1 give 1 only as (big - big) + 1.
    const T big = sizeof(T) == sizeof(float) ? T(1e8) : T(1e17);
    // Column-major, so the first row of cancel is (big, -big, 1, 0), and the first column of ones
    // is (1, 1, 1, 0).
    const T cancel[16] = {big, 0, 0, 0, -big, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    const T ones[16] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    multiply(product, cancel, ones);
    EXPECT_EQ(T(1), product[0]);
    multiplyVector(v, cancel, ones);
    EXPECT_EQ(T(1), v[0]);

    T identity[16];
    MatrixUtil::__gluMakeIdentityd(identity);
    // Indices 0, 5, 10 and 15, the multiples of 5, are the diagonal.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(i % 5 == 0 ? T(1) : T(0), identity[i]);
}

TYPED_TEST(MatrixUtilTest, Inverse) {
    typedef TypeParam T;
    Matrices<T> m;
    T out[16];
    // Returns 1 on success and 0 for a singular matrix. Inverting a translation negates its
    // column.
    ASSERT_EQ(1, MatrixUtil::getInverse(m.translation, out));
    EXPECT_EQ(T(-1), out[12]);
    EXPECT_EQ(T(-2), out[13]);
    EXPECT_EQ(T(-3), out[14]);
    ASSERT_EQ(1, MatrixUtil::getInverse(m.scale, out));
    EXPECT_EQ(T(0.125), out[10]);

    // A zero first pivot takes the next line with a non-zero entry.
    const T swapped[16] = {0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    ASSERT_EQ(1, MatrixUtil::getInverse(swapped, out));
    T check[16];
    multiply(check, swapped, out);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(i % 5 == 0 ? 1.0 : 0.0, check[i], 1e-6) << i;

    // The second column is all zeros, so no inverse exists.
    const T singular[16] = {1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 9, 1, 2, 3};
    EXPECT_EQ(0, MatrixUtil::getInverse(singular, out));
    // In place.
    T self[16] = {2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1};
    ASSERT_EQ(1, MatrixUtil::getInverse(self, self));
    EXPECT_EQ(T(0.25), self[5]);
}

TYPED_TEST(MatrixUtilTest, ProjectAndUnproject) {
    typedef TypeParam T;
    // A camera 5 units back and a perspective with near 1, far 10, 90 degrees, aspect 4:3.
    const T modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1};
    // 0.75 is 1 / aspect at 90 degrees, -11 / 9 is -(10 + 1) / (10 - 1) and -20 / 9 is -2 * 10 * 1
    // / 9.
    const T projection[16] = {T(0.75), 0, 0, 0, 0, 1, 0, 0, 0, 0, T(-11.0 / 9), -1, 0, 0, T(-20.0 / 9), 0};
    const int viewport[4] = {10, 20, 640, 480};
    T window[3];
    // The point (1, 2, -1) is at eye z -6, so clip (0.75, 2, ..., 6) is divided by 6 and then
    // mapped into the viewport at offset (10, 20).
    ASSERT_EQ(1, MatrixUtil::project(T(1), T(2), T(-1), modelView, projection, viewport, window));
    // Eye z is -6: the clip point divided by 6, then into the viewport.
    EXPECT_NEAR(10 + 640 * (0.75 / 6 * 0.5 + 0.5), window[0], 1e-3);
    EXPECT_NEAR(20 + 480 * (2.0 / 6 * 0.5 + 0.5), window[1], 1e-3);
    T object[3];
    ASSERT_EQ(1, MatrixUtil::unproject(window[0], window[1], window[2], modelView, projection, viewport, object));
    EXPECT_NEAR(1.0, object[0], 1e-4);
    EXPECT_NEAR(2.0, object[1], 1e-4);
    EXPECT_NEAR(-1.0, object[2], 1e-4);

    // The clip w is minus the eye z whatever the projection's last row holds: with an identity
    // projection (last row 0, 0, 0, 1) the eye point (1, 2, -4) still divides by 4.
    const T eyeOnly[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const int square[4] = {0, 0, 8, 8};
    ASSERT_EQ(1, MatrixUtil::project(T(1), T(2), T(-4), eyeOnly, eyeOnly, square, window));
    EXPECT_EQ(T(5), window[0]);  // 8 * (1 / 4 * 0.5 + 0.5)
    EXPECT_EQ(T(6), window[1]);  // 8 * (2 / 4 * 0.5 + 0.5)
    EXPECT_EQ(T(0), window[2]);  // (-4 / 4 + 1) * 0.5

    // Failures leave the output as it was.
    T untouched[3] = {7, 7, 7};
    // z = 5 puts the point at eye z 0, so the division by w fails.
    EXPECT_EQ(0, MatrixUtil::project(T(1), T(2), T(5), modelView, projection, viewport, untouched));  // eye z 0
    const int flat[4] = {0, 0, 640, 0};
    // A viewport of height 0 and an all-zero, non-invertible projection each make unproject fail.
    EXPECT_EQ(0, MatrixUtil::unproject(T(1), T(1), T(0.5), modelView, projection, flat, untouched));
    const T zero[16] = {};
    EXPECT_EQ(0, MatrixUtil::unproject(T(1), T(1), T(0.5), modelView, zero, viewport, untouched));
    // An inverse whose last row is (0, 0, 1, 1) gives w = 0 at depth 0.
    const T identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const T wZero[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 1};
    // Depth 0 maps to normalised z = -1, and the inverse's last row (0, 0, 1, 1) then gives w = -1
    // + 1 = 0. Depth 1 gives w = 2 and succeeds.
    EXPECT_EQ(0, MatrixUtil::unproject(T(1), T(1), T(0), identity, wZero, viewport, untouched));
    EXPECT_EQ(1, MatrixUtil::unproject(T(1), T(1), T(1), identity, wZero, viewport, object));
    const T huge = std::numeric_limits<T>::max();
    const int pixel[4] = {0, 0, 1, 1};
    // 2 * max overflows to infinity, and multiplying it by the inverse's zero entries gives a NaN
    // w.
    EXPECT_EQ(0, MatrixUtil::unproject(huge, T(1), T(0.5), identity, identity, pixel, untouched));  // w is NaN
    // A finite w with an x beyond the type's range.
    const T tiny = sizeof(T) == sizeof(float) ? T(1e-30) : T(1e-300);
    const T shrink[16] = {tiny, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The inverse scales x by 1 / tiny, so a window x of 1e10 overflows the type while w stays
    // finite.
    EXPECT_EQ(0, MatrixUtil::unproject(T(1e10), T(0.5), T(0.5), identity, shrink, pixel, untouched));
    EXPECT_EQ(1, MatrixUtil::unproject(T(1), T(0.5), T(0.5), identity, shrink, pixel, object));
    // An infinite w with finite x, y and z: the inverse's last row is (0, 0, 10, 1), so a depth
    // near the top of the range overflows w alone; dividing by it would give a point of zeros.
    const T deepen[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -10, 0, 0, 0, 1};
    const T deep = sizeof(T) == sizeof(float) ? T(1e38) : T(1e307);
    // The normalised depth near 2e38 (float) or 2e307 (double) times 10 overflows only w.
    EXPECT_EQ(0, MatrixUtil::unproject(T(0.5), T(0.5), deep, identity, deepen, pixel, untouched));
    EXPECT_EQ(1, MatrixUtil::unproject(T(0.5), T(0.5), T(1), identity, deepen, pixel, object));
    // None of the failing calls wrote to untouched.
    for (T v : untouched) EXPECT_EQ(T(7), v);
}

// Runs a rotation-and-translation model-view through project and getInverse in both precisions,
// widening each float input to double. It expects the window coordinates to agree within a
// relative 1e-3 and the inverses within 1e-5.
TEST(MatrixUtilPrecisionTest, FloatAndDoubleAgree) {
    const float mvF[16] = {0.8f, 0.6f, 0, 0, -0.6f, 0.8f, 0, 0, 0, 0, 1, 0, 1, -2, -7, 1};
    const float pF[16] = {1.5f, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1.2f, -1, 0, 0, -2.2f, 0};
    double mvD[16], pD[16];
    for (int i = 0; i < 16; ++i) {
        mvD[i] = mvF[i];
        pD[i] = pF[i];
    }
    const int viewport[4] = {0, 0, 800, 600};
    float windowF[3];
    double windowD[3];
    ASSERT_EQ(1, MatrixUtil::project(0.3f, 0.4f, 0.5f, mvF, pF, viewport, windowF));
    ASSERT_EQ(1, MatrixUtil::project(0.3, 0.4, 0.5, mvD, pD, viewport, windowD));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(windowD[i], windowF[i], 1e-3 * std::fabs(windowD[i]) + 1e-5);
    float inverseF[16];
    double inverseD[16];
    ASSERT_EQ(1, MatrixUtil::getInverse(mvF, inverseF));
    ASSERT_EQ(1, MatrixUtil::getInverse(mvD, inverseD));
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(inverseD[i], inverseF[i], 1e-5);
}

}  // namespace
