#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Transform4.h"

using velmar::Point3;
using velmar::Transform4;

namespace {

void expectElements(const float (&expected)[16], const Transform4& t) {
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i], t.m[i]);
    }
}

Transform4 rotation(float degrees, float x, float y, float z) {
    Transform4 t;
    t.setToRotateMartix(degrees, x, y, z);
    return t;
}

Transform4 translation(float x, float y, float z) {
    Transform4 t;
    t.setToTranslationMartix(x, y, z);
    return t;
}

}  // namespace

TEST(Transform4RotationTest, RightAnglesAreExact) {
    expectElements({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, rotation(90, 0, 0, 1));
    expectElements({1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}, rotation(90, 1, 0, 0));
    expectElements({0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, rotation(90, 0, 1, 0));
    Transform4 flat;
    flat.setToRotateMartix2D(90);
    expectElements({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, flat);
    // The axis is used as given: a long axis does not give a rotation.
    const Transform4 stretched = rotation(90, 0, 0, 2);
    EXPECT_EQ(4.0f, stretched.m[10]);
    EXPECT_EQ(2.0f, stretched.m[1]);
}

TEST(Transform4RotationTest, SnappingLimits) {
    struct Case {
        float degrees, cosine, sine;
    } cases[] = {
        {0.25f, 1.0f, 0.004363309126347303f},  // 0.99999046 snaps to 1
        {0.26f, 0.9999896883964539f, 0.004537840373814106f},
        {90.0005f, 0.0f, 1.0f},  // -8.7e-6 snaps to 0
        {90.001f, -1.7448268408770673e-05f, 1.0f},
        {180.0f, -1.0f, 0.0f},  // -1 is never snapped; the sine -8.7e-8 is
        {45.0f, 0.7071067690849304f, 0.7071067690849304f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Transform4 t;
        t.setToRotateMartix2D(c.degrees);
        expectElements({c.cosine, c.sine, 0, 0, -c.sine, c.cosine, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                       t);
        const Transform4 aboutZ = rotation(c.degrees, 0, 0, 1);
        EXPECT_EQ(c.cosine, aboutZ.m[0]);
        EXPECT_EQ(c.sine, aboutZ.m[1]);
    }
}

TEST(Transform4RotationTest, GeneralAxisFollowsTheFormula) {
    const float x = 0.6f, y = 0.0f, z = 0.8f;
    const float c = 0.7071067690849304f, s = 0.7071067690849304f, t = 1.0f - c;
    expectElements({x * x + (1 - x * x) * c, x * y * t + z * s, x * z * t - y * s, 0,
                    x * y * t - z * s, y * y + (1 - y * y) * c, y * z * t + x * s, 0,
                    x * z * t + y * s, y * z * t - x * s, z * z + (1 - z * z) * c, 0, 0, 0, 0, 1},
                   rotation(45, x, y, z));
}

TEST(Transform4RotationTest, PreRotateActsFirstPostRotateAfter) {
    Transform4 t = translation(5, 0, 0);
    t.preRotate(90, 0, 0, 1);
    EXPECT_TRUE(t.getPosition() == Point3(5, 0, 0));
    t = translation(5, 0, 0);
    t.postRotate(90, 0, 0, 1);
    EXPECT_TRUE(t.getPosition() == Point3(0, 5, 0));
}

TEST(Transform4RotationTest, ReadingTheTurnAboutZ) {
    Transform4 quarter;
    quarter.setToRotateMartix2D(90);
    EXPECT_EQ(90.0f, quarter.getRotationXYInDegrees());
    EXPECT_EQ(1.5707963705062866f, quarter.getRotationXYInRadians(1));
    Transform4 back;
    back.setToRotateMartix2D(-90);
    EXPECT_EQ(-90.0f, back.getRotationXYInDegrees());
    EXPECT_EQ(4.71238899230957f, back.getRotationXYInRadians(1));
    Transform4 half;
    half.setToRotateMartix2D(180);
    EXPECT_EQ(180.0f, half.getRotationXYInDegrees());
    // Below the x axis: 2 pi minus the arc cosine; degrees from the float arc tangent.
    const Transform4 turned = rotation(200, 0, 0, 1);
    EXPECT_EQ(4.22327232f, turned.getRotationXYInRadians(0.5f));
    EXPECT_EQ(-159.999985f, turned.getRotationXYInDegrees());
    // The factor scales m0 before the clamp to [-1, 1].
    Transform4 scaled;
    scaled.setToScaleMartix(3, 3, 1);
    EXPECT_EQ(0.0f, scaled.getRotationXYInRadians(1));
    EXPECT_EQ(static_cast<float>(std::acos(0.75)), scaled.getRotationXYInRadians(0.25f));
}

TEST(Transform4RotationTest, EulerAngles) {
    Transform4 t = translation(1, 2, 3);
    t.m[15] = 4;
    t.m[3] = 7;
    t.setEulerAngles(0, 0, 0);
    expectElements({1, 0, -0.0f, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 4}, t);

    struct Case {
        float aboutY, aboutX, aboutZ;
    } cases[] = {{0.3f, -1.2f, 2.5f}, {-1.0f, 0.2f, -3.0f}, {1.5f, 3.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aboutY << " " << c.aboutX << " " << c.aboutZ);
        t.setEulerAngles(c.aboutY, c.aboutX, c.aboutZ);
        float y = 9, x = 9, z = 9;
        t.getEulerAngles(y, x, z);
        EXPECT_NEAR(c.aboutY, y, 2e-6f);
        EXPECT_NEAR(c.aboutX, x, 2e-6f);
        EXPECT_NEAR(c.aboutZ, z, 2e-6f);
    }
    // About x first, then y, then z: the same as the product of the three rotations.
    t.setEulerAngles(0.3f, -1.2f, 2.5f);
    const float toDegrees = 57.29578f;
    const Transform4 product = rotation(-1.2f * toDegrees, 1, 0, 0) *
                               rotation(0.3f * toDegrees, 0, 1, 0) *
                               rotation(2.5f * toDegrees, 0, 0, 1);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(product.m[i], t.m[i], 1e-5f) << i;
}

TEST(Transform4RotationTest, EulerAnglesToTheLastBit) {
    Transform4 t = translation(1, 2, 3);
    t.m[15] = 4;
    t.setEulerAngles(1.47f, -2.79f, -1.05f);
    expectElements({0.0500684381f, -0.0872850642f, -0.994924366f, 0, -0.984849334f, -0.169913739f,
                    -0.0346548371f, 0, -0.166026443f, 0.981585741f, -0.0944699645f, 0, 1, 2, 3, 4},
                   t);
    float aboutY = 9, aboutX = 9, aboutZ = 9;
    t.getEulerAngles(aboutY, aboutX, aboutZ);
    EXPECT_EQ(1.47f, aboutY);
    EXPECT_EQ(-2.79f, aboutX);
    EXPECT_EQ(-1.05f, aboutZ);
}

TEST(Transform4RotationTest, InverseOfAffineAndProjectiveMatrices) {
    struct Case {
        Transform4 matrix, inverse;
    } cases[] = {
        {translation(1, 2, 3), translation(-1, -2, -3)},
        {Transform4(2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1),
         Transform4(0.5f, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0.125f, 0, 0, 0, 0, 1)},
        // Swapping x and y needs the row exchange of the first pivot.
        {Transform4(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),
         Transform4(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)},
        // A projective matrix: the frustum (-1, 1, -1, 1, 1, 3) and its inverse.
        {Transform4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0),
         Transform4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1.0f / 3, 0, 0, -1, 2.0f / 3)},
    };
    for (const Case& c : cases) {
        Transform4 t = c.matrix;
        EXPECT_TRUE(t.invert());
        expectElements(c.inverse.m, t);
    }

    // Row exchanges at every pivot, rounding everywhere: the elimination order shows in the bits.
    Transform4 general(0.5f, 4, -2, 1, 3, -1, 7, 2, -6, 2, 0.25f, 5, 1, 8, -3, -4);
    ASSERT_TRUE(general.invert());
    expectElements({0.259047598f, 0.040634919f, -0.139682531f, -0.0895237997f, 0.0469841324f,
                    0.0531216972f, 0.0465608425f, 0.0965079367f, -0.190476194f, 0.126984134f,
                    0.0634920597f, 0.095238097f, 0.301587313f, 0.0211640242f, 0.0105820103f,
                    -0.150793657f},
                   general);
    // The largest entry of each column sits in the last row: every exchange is taken.
    Transform4 reversed(1, 2, 3, 11, 2, 3, 10, 1, 3, 9, 1, 2, 8, 1, 2, 3);
    ASSERT_TRUE(reversed.invert());
    expectElements({-0.0347672403f, -0.0162050668f, -0.0017678258f, 0.134060115f, -0.00972304214f,
                    -0.000294637808f, 0.118149683f, -0.0430170894f, 0.000294637954f,
                    0.106069528f, -0.033883322f, -0.0138479676f, 0.0957572237f, -0.0274012946f,
                    -0.0120801423f, -0.000589275674f},
                   reversed);

    // Ties in magnitude keep the upper row at every pivot; taking the lower row of a tie changes
    // the bits. The first matrix ties in its first column (-2, 1, -2, 2); the second ties at each
    // of the six comparisons.
    const Case ties[] = {
        {Transform4(-2, 1, -2, 2, 2, 0, -1, 1, -1, 1.5f, 3, 0, -1, 1.5f, 0, 1),
         Transform4(-0.299999952f, 0.300000012f, -0.099999994f, 0.299999982f, -0.800000072f, -0.200000018f,
                    -0.600000024f, 1.80000007f, 0.300000072f, 0.200000048f, 0.600000083f, -0.800000131f,
                    0.900000095f, 0.600000024f, 0.800000072f, -1.40000021f)},
        {Transform4(-1, 1, 1, -1, 1, 0, -2, 2, -1.5f, -2, -0.5f, 0.5f, 1.5f, 1, 2, 0.5f),
         Transform4(-0.727272689f, -0.272727251f, -0.363636374f, 0, 0.636363626f, 0.363636374f, -0.181818187f, 0,
                    0.109090984f, -0.109090805f, 0.25454548f, 0.400000006f, 0.472727358f, 0.52727282f,
                    0.436363667f, 0.400000006f)},
    };
    for (const Case& c : ties) {
        Transform4 t = c.matrix;
        ASSERT_TRUE(t.invert());
        expectElements(c.inverse.m, t);
    }

    // A general matrix times its inverse is the identity up to rounding.
    const Transform4 mixed(2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53);
    Transform4 inverse = mixed;
    ASSERT_TRUE(inverse.invert());
    const Transform4 one = mixed * inverse;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(Transform4::identity.m[i], one.m[i], 1e-5f) << i;
}

TEST(Transform4RotationTest, InverseRefusesSingularAndNonFiniteMatrices) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Transform4 refused[] = {
        Transform4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0),    // zero row and column
        Transform4(1, 2, 3, 4, 2, 4, 6, 8, 0, 0, 1, 0, 0, 0, 0, 1),    // two rows alike
        Transform4::zero,
        Transform4(nan, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),  // a NaN pivot
        Transform4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, nan, 0, 0, 1),  // NaN elsewhere
        // Invertible in exact arithmetic, but the inverse overflows.
        Transform4(1e-39f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1),
    };
    for (const Transform4& m : refused) {
        SCOPED_TRACE(&m - refused);
        Transform4 t = m;
        EXPECT_FALSE(t.invert());
        EXPECT_EQ(0, std::memcmp(m.m, t.m, sizeof m.m));  // unchanged, bit for bit
    }
}
