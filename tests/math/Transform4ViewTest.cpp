#include <gtest/gtest.h>


#include "engine/math/Transform4.h"

using velmar::Point3;
using velmar::Point4;
using velmar::Transform4;

namespace {

// Every builder overwrites all sixteen elements: start from a matrix with none of them 0.
const Transform4 FILLED(9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9);

void expectElements(const float (&expected)[16], const Transform4& t) {
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i], t.m[i]);
    }
}

float depthAfterDivide(const Transform4& projection, float eyeZ) {
    const Point4 eye(0, 0, eyeZ, 1);
    const Point4 clip = projection.multNoDiv(&eye);
    return clip.z / clip.w;
}

}  // namespace

TEST(Transform4ViewTest, Frustum) {
    Transform4 t = FILLED;
    t.setToFrustumMatrix(-1, 1, -1, 1, 1, 3);
    expectElements({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0}, t);
    EXPECT_EQ(-1.0f, depthAfterDivide(t, -1));
    EXPECT_EQ(1.0f, depthAfterDivide(t, -3));

    t.setToFrustumMatrix(-1, 3, -2, 6, 2, 10);  // off-centre
    expectElements({1, 0, 0, 0, 0, 0.5f, 0, 0, 0.5f, 0.5f, -1.5f, -1, 0, 0, -5, 0}, t);
}

TEST(Transform4ViewTest, PerspectiveIsASymmetricFrustum) {
    Transform4 t = FILLED;
    t.setToPerspectiveMatrix(90, 2, 1, 3);  // top 1, right 2
    expectElements({0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0}, t);

    // The top is formed in double and rounded once: 0.5 * tan(30 degrees).
    const float top = 0.28867512941360474f;
    t.setToPerspectiveMatrix(60, 1.5f, 0.5f, 100);
    Transform4 frustum;
    frustum.setToFrustumMatrix(1.5f * -top, top * 1.5f, -top, top, 0.5f, 100);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(frustum.m[i], t.m[i]) << i;
}

TEST(Transform4ViewTest, Orthographic) {
    Transform4 t = FILLED;
    t.setToOrthoMatrix2D(0, 640, 0, 480);
    expectElements({2.0f / 640, 0, 0, 0, 0, 2.0f / 480, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1}, t);
    t = FILLED;
    t.setToOrthoMatrix(-2, 6, 1, 5, 1, 9);
    expectElements({0.25f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, -0.25f, 0, -0.5f, -1.5f, -1.25f, 1}, t);
}

TEST(Transform4ViewTest, WindowAndDeviceCoordinates) {
    const int viewport[] = {10, 20, 100, 200};
    Transform4 t = FILLED;
    t.setToNormalizedDeviceCoordinate(viewport);
    // The viewport origin enters with a plus sign.
    expectElements({0.02f, 0, 0, 0, 0, 0.01f, 0, 0, 0, 0, 2, 0, 2.0f * 10 / 100 - 1,
                    2.0f * 20 / 200 - 1, -1, 1},
                   t);
    EXPECT_FLOAT_EQ(-0.8f, t.m[12]);
    EXPECT_FLOAT_EQ(-0.8f, t.m[13]);

    const int odd[] = {5, 7, 641, 480};
    t = FILLED;
    t.setToNDCToWinSpaceTransform(odd);  // the odd width loses its half pixel
    expectElements({320, 0, 0, 0, 0, 240, 0, 0, 320, 240, 1, 0, 5, 7, 0, 1}, t);
    const Point3 corner = t.multNoDiv(1, 1, 1);
    EXPECT_TRUE(corner == Point3(5 + 640, 7 + 480, 1));
}

TEST(Transform4ViewTest, LookAtAndBillboard) {
    Point3 eye(0, 0, 5), target(0, 0, 0), up(0, 1, 0);
    Transform4 t = FILLED;
    t.setToLookAt(&eye, &target, &up);
    expectElements({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1}, t);

    // Looking along +x from (1, 2, 3): rows R, V, F with F pointing back at the eye.
    Point3 side(1, 2, 3), ahead(4, 2, 3), tilted(0, 2, 0);
    t.setToLookAt(&side, &ahead, &tilted);
    expectElements({0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, -3, -2, 1, 1}, t);
    EXPECT_TRUE(t.multNoDiv(4, 2, 3) == Point3(0, 0, -3));  // the target lies down -z

    Point3 position(1, 2, 3), below(1, 2, 0);
    t = FILLED;
    t.setToBillboard(&position, &below, &up);
    expectElements({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}, t);

    // An oblique camera, to the last bit.
    Point3 behind(-1.2f, 1.8f, -3.8f), lowTarget(-1, 0.5f, -0.25f);
    t.setToLookAt(&behind, &lowTarget, &up);
    expectElements({-0.998416781f, 0.0193150546f, -0.0528286025f, 0, 0, 0.939194381f, 0.343385816f,
                    0, 0.0562488437f, 0.342842132f, -0.937707484f, 0, -0.984354615f,
                    -0.364571691f, -4.2447772f, 1},
                   t);
    t.setToBillboard(&behind, &lowTarget, &up);
    expectElements({-0.998416781f, 0, 0.0562488437f, 0, 0.0193150546f, 0.939194381f, 0.342842132f,
                    0, -0.0528286025f, 0.343385816f, -0.937707484f, 0, -1.2f, 1.8f, -3.8f, 1},
                   t);

    // A zero direction leaves zero vectors and no NaN.
    t.setToLookAt(&eye, &eye, &up);
    expectElements({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -0.0f, -0.0f, -0.0f, 1}, t);
}

TEST(Transform4ViewTest, ObjectOrientationAndAxes) {
    Transform4 t = FILLED;
    t.setToLookAtForObject(Point3(7, 8, 9), Point3(0, 0, -3), Point3(0, 1, 0), Point3(0, 0, 1));
    expectElements({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1}, t);
    // An up vector along the direction falls back to the second up vector.
    t.setToLookAtForObject(Point3(), Point3(0, 1, 0), Point3(0, 1, 0), Point3(0, 0, 1));
    expectElements({1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}, t);

    t = FILLED;
    t.setToAxis(Point3(1, 2, 3), Point3(4, 5, 6), Point3(7, 8, 9), Point3(10, 11, 12));
    expectElements({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1}, t);  // not normalised
    t.setToAxis(Point3(1, 2, 3), Point3(4, 5, 6), Point3(7, 8, 9));
    expectElements({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1}, t);
}
