#include "engine/math/Transform3.h"
#include "engine/math/Transform4.h"
#include <gtest/gtest.h>

using namespace velmar;

namespace {

void expectMatrix(const Transform3& want, const Transform3& got) {
    for (int i = 0; i < 9; ++i) EXPECT_EQ(want.m[i], got.m[i]) << "element " << i;
}

void expectPoint(const Point2& want, const Point2& got) {
    EXPECT_EQ(want.x, got.x);
    EXPECT_EQ(want.y, got.y);
}

TEST(Transform3Test, ConstructionAndRawAccess) {
    expectMatrix(Transform3(1, 0, 0, 0, 1, 0, 0, 0, 1), Transform3());
    Transform3 t(1, 2, 3, 4, 5, 6, 7, 8, 9);
    float nine[9];
    t.getArray9(nine);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(i + 1.0f, nine[i]);
    t.asArray9()[4] = 50;
    EXPECT_EQ(50.0f, t.m[4]);
    t.setToIdentity();
    expectMatrix(Transform3(), t);
    Transform3 copy(9, 9, 9, 9, 9, 9, 9, 9, 9);
    copy.setFromTransform(&t);
    expectMatrix(t, copy);

    Transform3 u(1, 2, 3, 4, 5, 6, 7, 8, 9);
    u.transpose();
    expectMatrix(Transform3(1, 4, 7, 2, 5, 8, 3, 6, 9), u);
    u.transpose();
    expectMatrix(Transform3(1, 2, 3, 4, 5, 6, 7, 8, 9), u);
}

TEST(Transform3Test, PointProducts) {
    Transform3 t;
    t.setToTranslationMartix(3, 4);
    expectPoint(Point2(4, 5), t * Point2(1, 1));
    t.m[2] = 1;  // a weight of 2 for (1, 0)
    const Point2 p(1, 0);
    expectPoint(Point2(2, 2), t.mult(&p));
    expectPoint(Point2(2, 2), t.mult(1, 0));

    const Transform3 rows(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const Point3 q = rows.multNoDivide(Point3(1, 10, 100));
    EXPECT_EQ(1 + 40 + 700.0f, q.x);
    EXPECT_EQ(2 + 50 + 800.0f, q.y);
    EXPECT_EQ(3 + 60 + 900.0f, q.z);
}

TEST(Transform3Test, RotationsAreExactAtRightAngles) {
    Transform3 r;
    r.setToRotateMartix(90);
    expectMatrix(Transform3(0, 1, 0, -1, 0, 0, 0, 0, 1), r);
    expectPoint(Point2(0, 1), r * Point2(1, 0));
    EXPECT_EQ(90.0f, r.getRotationInDegrees());
    EXPECT_EQ(1.5707964f, r.getRotationInRadians());
    r.setToRotateMartix(-90);
    EXPECT_EQ(4.712389f, r.getRotationInRadians());
    EXPECT_EQ(-90.0f, r.getRotationInDegrees());
    r.setToRotateMartix(180);
    EXPECT_EQ(-1.0f, r.m[0]);
    EXPECT_EQ(0.0f, r.m[1]);  // the sine, -8.7e-8 before snapping
    // Element 0 is clamped to [-1, 1] before the arc cosine: a scale still reads as an angle.
    r.setToScaleMartix(2, 2);
    EXPECT_EQ(0.0f, r.getRotationInRadians());
    r.setToScaleMartix(-2, 2);
    EXPECT_EQ(3.1415927f, r.getRotationInRadians());

    Transform3 moved;
    moved.setFromRotationAndTranslation(2, 3, 90);
    expectPoint(Point2(-5, 8), moved * Point2(5, 7));
    Transform3 back;
    back.setInverseFromRotationAndTranslation(2, 3, 90);
    expectPoint(Point2(5, 7), back * Point2(-5, 8));
    expectMatrix(Transform3(), moved * back);
}

// Away from right angles both the cosine and the sine enter every element of the inverse.
TEST(Transform3Test, InverseOfRotationAndTranslationAtAnyAngle) {
    for (float degrees : {30.0f, 135.0f, -60.0f, 200.0f, 1.0f}) {
        SCOPED_TRACE(degrees);
        Transform3 moved, back;
        moved.setFromRotationAndTranslation(2, -3, degrees);
        back.setInverseFromRotationAndTranslation(2, -3, degrees);
        const Transform3 none = moved * back;
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(Transform3().m[i], none.m[i], 1e-6f) << "element " << i;
        const Point2 there = moved * Point2(5, 7);
        const Point2 again = back * there;
        EXPECT_NEAR(5.0f, again.x, 1e-5f);
        EXPECT_NEAR(7.0f, again.y, 1e-5f);
    }
    // At 30 degrees: c = 0.866025388, s = 0.5; m6 = -c*2 - s*(-3), m7 = s*2 - c*(-3).
    Transform3 back;
    back.setInverseFromRotationAndTranslation(2, -3, 30);
    expectMatrix(Transform3(0.866025388f, -0.5f, 0, 0.5f, 0.866025388f, 0, -0.232050776f, 3.59807611f, 1), back);
}

TEST(Transform3Test, PreAndPostForms) {
    // On the translation (5, 0): the change, where (1, 0) then lands, and elements 0 and 6.
    const struct { const char* what; void (*change)(Transform3&); Point2 landing; float m0, m6; } cases[] = {
        {"preScale scales after", [](Transform3& t) { t.preScale(2, 1); }, Point2(12, 0), 2, 10},
        {"postScale scales first", [](Transform3& t) { t.postScale(2, 1); }, Point2(7, 0), 2, 5},
        {"preRotate turns first", [](Transform3& t) { t.preRotate(90); }, Point2(5, 1), 0, 5},
        {"postRotate turns after", [](Transform3& t) { t.postRotate(90); }, Point2(0, 6), 0, 0},
        {"preTranslate moves first", [](Transform3& t) { t.preTranslate(0, 1); }, Point2(6, 1), 1, 5},
        {"postTranslate moves after", [](Transform3& t) { t.postTranslate(0, 1); }, Point2(6, 1), 1, 5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Transform3 t;
        t.setToTranslationMartix(5, 0);
        test.change(t);
        expectPoint(test.landing, t * Point2(1, 0));
        EXPECT_EQ(test.m0, t.m[0]);
        EXPECT_EQ(test.m6, t.m[6]);
    }
    // The translations differ on a scale: pre moves along the scaled axes.
    Transform3 pre, post;
    pre.setToScaleMartix(2, 2);
    post.setToScaleMartix(2, 2);
    pre.preTranslate(1, 0);
    post.postTranslate(1, 0);
    EXPECT_EQ(2.0f, pre.m[6]);
    EXPECT_EQ(1.0f, post.m[6]);
}

TEST(Transform3Test, ProductsApplyTheLeftMatrixFirst) {
    Transform3 a, b;
    a.setToTranslationMartix(1, 2);
    b.setToScaleMartix(2, 3);
    const Transform3 ab = a * b;
    expectMatrix(Transform3(2, 0, 0, 0, 3, 0, 2, 6, 1), ab);
    expectPoint(Point2(4, 9), ab * Point2(1, 1));
    expectPoint(b * (a * Point2(1, 1)), ab * Point2(1, 1));
    expectMatrix(ab, a.multf4x4by4x4(&b));

    Transform3 concatenated = b;
    concatenated.concatenate(a);
    expectMatrix(ab, concatenated);

    // The free product, into a third array and into either input.
    Transform3 c(1, 2, 0, 3, 4, 0, 5, 6, 1), d(2, 1, 0, 1, 3, 0, 4, 5, 1);
    const Transform3 cd(4, 7, 0, 10, 15, 0, 20, 28, 1);
    Transform3 third;
    Multipy3x3by3x3(third.m, c.m, d.m);
    expectMatrix(cd, third);
    Transform3 intoC = c, intoD = d;
    Multipy3x3by3x3(intoC.m, intoC.m, d.m);
    Multipy3x3by3x3(intoD.m, c.m, intoD.m);
    expectMatrix(cd, intoC);
    expectMatrix(cd, intoD);
}

// Sums run in the written order: with terms 1e8, -1e8 and 1, (1e8 - 1e8) + 1 is 1 but any other
// grouping loses the 1 against 1e8 and gives 0.
TEST(Transform3Test, SumsRunInTheWrittenOrder) {
    const float big = 1e8f;
    const Transform3 cancel(big, 0, 0, -big, 0, 0, 1, 0, 1);
    expectPoint(Point2(1, 0), cancel * Point2(1, 1));  // m6 + (x m0 + y m3)
    EXPECT_EQ(1.0f, cancel.multNoDivide(Point3(1, 1, 1)).x);  // (x m0 + y m3) + z m6
    Transform3 moved = cancel;
    moved.preTranslate(1, 1);  // (x m0 + y m3) + m6
    EXPECT_EQ(1.0f, moved.m[6]);

    Transform3 ones(1, 1, 1, 0, 1, 0, 0, 0, 1), column(big, 0, 0, -big, 1, 0, 1, 0, 1);
    EXPECT_EQ(1.0f, (ones * column).m[0]);  // (a0 b0 + a1 b3) + a2 b6
    Transform3 free;
    Multipy3x3by3x3(free.m, ones.m, column.m);
    EXPECT_EQ(1.0f, free.m[0]);
}

TEST(Transform3Test, ConversionsWithTransform4) {
    Transform4 four;
    four.m[3] = 0.5f;
    four.m[2] = 0.25f;
    Transform3 three(9, 9, 9, 9, 9, 9, 9, 9, 9);
    three.setFromTransform(&four);
    expectMatrix(Transform3(1, 0, 0.5f, 0, 1, 0, 0, 0, 1), three);
    Transform4 back(7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7);
    back.setFromTransform(&three);
    EXPECT_EQ(0.5f, back.m[2]);
    EXPECT_EQ(0.0f, back.m[3]);

    // Only the elements the 3x3 holds differ from the identity: there and back unchanged.
    const Transform4 planar(1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 7);
    three.setFromTransform(&planar);
    expectMatrix(Transform3(1, 2, 0, 3, 4, 0, 5, 6, 7), three);
    back.setFromTransform(&three);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(planar.m[i], back.m[i]) << i;

    const Transform3 source(1, 2, 3, 4, 5, 6, 7, 8, 9);
    float sixteen[16];
    source.getArray16(sixteen);
    const float want[16] = {1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 1, 0, 7, 8, 0, 9};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(want[i], sixteen[i]) << i;
}

}  // namespace
