/*
 * Tests Transform4, a 4x4 float matrix with sixteen elements in m, its rows holding right, up, at
 * and position (position in m12 to m14), with points multiplied on the left so a product applies
 * its left matrix first. Most checks compare elements bit for bit with EXPECT_EQ, so the expected
 * values also fix the order in which sums are added. MIXED, with sixteen distinct values, shows
 * any misplaced element. The cases cover construction and raw arrays, accessors, products, point
 * transforms, transpose and identity tests, and the translation and scale builders with their pre
 * and post forms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/math/Transform4.h"

using velmar::Point2;
using velmar::Point3;
using velmar::Point4;
using velmar::Transform4;

// A static_assert needs constant expressions, so identity and zero must be usable at compile time.
// The matrix must also be exactly its sixteen floats and copyable as raw bytes.
static_assert(std::is_trivially_copyable_v<Transform4>);
static_assert(sizeof(Transform4) == 16 * sizeof(float));
static_assert(Transform4::identity.m[0] == 1 && Transform4::identity.m[1] == 0 &&
              Transform4::identity.m[15] == 1 && Transform4::zero.m[15] == 0);

namespace {

// Sixteen distinct values, none of them 0 or 1, so every element's place shows.
const Transform4 MIXED(2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53);

// EXPECT_EQ on floats treats -0 and 0 as equal and never matches a NaN, so callers expecting -0 or
// NaN must test those separately.
void expectElements(const float (&expected)[16], const Transform4& t) {
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i], t.m[i]);
    }
}

void expectSame(const Transform4& expected, const Transform4& t) {
    expectElements(expected.m, t);
}

Transform4 translation(float x, float y, float z) {
    Transform4 t;
    t.setToTranslationMartix(x, y, z);
    return t;
}

Transform4 scale(float x, float y, float z) {
    Transform4 t;
    t.setToScaleMartix(x, y, z);
    return t;
}

}  // namespace

TEST(Transform4Test, ConstructionCopyingAndRawAccess) {
    expectSame(Transform4::identity, Transform4());
    EXPECT_TRUE(Transform4().isIdentity());
    expectElements({2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53}, MIXED);

    Transform4 t;
    t.set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    expectElements({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, t);
    t.setToIdentity();
    expectSame(Transform4::identity, t);
    t.setFromTransform(&MIXED);
    expectSame(MIXED, t);

    float values[16];
    MIXED.get32(values);
    Transform4 u;
    u.setFromArray(values);
    expectSame(MIXED, u);
    // These values are not all exact in binary or sit near the float limits. Comparing against
    // static_cast<double> checks that get64 widens each element without any other rounding.
    const Transform4 fine(0.1f, 1e-30f, -3.4e38f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f / 3);
    double wide[16];
    fine.get64(wide);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<double>(fine.m[i]), wide[i]);
    u.asArray()[5] = 99.0f;
    EXPECT_EQ(99.0f, u.m[5]);
    // Output is not checked; the call only has to run.
    u.print();
    expectSame(Transform4::zero, Transform4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(Transform4Test, ElementAccessors) {
    const Point3 right = MIXED.getRight(), up = MIXED.getUp(), at = MIXED.getAt();
    const Point3 position = MIXED.getPosition();
    EXPECT_TRUE(right == Point3(2, 3, 5) && up == Point3(11, 13, 17) && at == Point3(23, 29, 31));
    EXPECT_TRUE(position == Point3(41, 43, 47));
    const Point4 p4 = MIXED.getPosition4();
    EXPECT_TRUE(p4.x == 41 && p4.y == 43 && p4.z == 47 && p4.w == 1);
    EXPECT_EQ(41.0f, MIXED.getX());
    EXPECT_EQ(43.0f, MIXED.getY());
    EXPECT_EQ(47.0f, MIXED.getZ());
    // Each scale is the length of the first three elements of a row, and the fourth element (9) is
    // ignored: row 0 is (3, 0, 4) with length 5, and row 2 is (1, 2, 2) with length 3.
    const Transform4 scaled(3, 0, 4, 9, 0, 2, 0, 9, 1, 2, 2, 9, 0, 0, 0, 1);
    EXPECT_EQ(5.0f, scaled.getScaleX());
    EXPECT_EQ(2.0f, scaled.getScaleY());
    EXPECT_EQ(3.0f, scaled.getScaleZ());

    Transform4 t = MIXED;
    t.setPosition(Point3(1, 2, 3));
    EXPECT_TRUE(t.getPosition() == Point3(1, 2, 3));
    t.setPosition(4, 5, 6);
    EXPECT_TRUE(t.getPosition() == Point3(4, 5, 6));
    // setPosition writes only m12 to m14, so MIXED's m15 of 53 stays.
    EXPECT_EQ(53.0f, t.m[15]);

    Transform4 c;
    // A column is the elements i, i + 4, i + 8 and i + 12: column 0 gets m0, m4, m8 and m12, and
    // column 3 gets m3, m7, m11 and m15.
    c.setColumn(0, Point4(1, 2, 3, 4));
    expectElements({1, 0, 0, 0, 2, 1, 0, 0, 3, 0, 1, 0, 4, 0, 0, 1}, c);
    c.setColumn(3, Point4(5, 6, 7, 8));
    expectElements({1, 0, 0, 5, 2, 1, 0, 6, 3, 0, 1, 7, 4, 0, 0, 8}, c);
    const Transform4 before = c;
    // Indices outside 0 to 3 leave the matrix unchanged.
    c.setColumn(4, Point4(9, 9, 9, 9));
    c.setColumn(-1, Point4(9, 9, 9, 9));
    expectSame(before, c);
}

TEST(Transform4Test, ProductAppliesTheLeftMatrixFirst) {
    const Transform4 a = translation(1, 2, 3);
    const Transform4 b = scale(2, 2, 2);
    // a then b: the translation (1, 2, 3) is scaled to (2, 4, 6). In b * a the scale comes first,
    // so the position stays (1, 2, 3).
    expectElements({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 2, 4, 6, 1}, a * b);
    expectElements({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1}, b * a);
    const Point4 p(1, 1, 1, 1);
    const Point4 stepwise = (p * a) * b;
    const Point4 combined = p * (a * b);
    // (1, 1, 1, 1) times a is (2, 3, 4, 1), and doubling gives (4, 6, 8, 1).
    EXPECT_TRUE(stepwise.x == 4 && stepwise.y == 6 && stepwise.z == 8 && stepwise.w == 1);
    EXPECT_TRUE(combined.x == 4 && combined.y == 6 && combined.z == 8 && combined.w == 1);

    // Each element sums its four terms left to right: a product worked out by hand.
    const Transform4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    // Element 0 is row 0 times column 0: 1*1 + 2*5 + 3*9 + 4*13 = 90.
    expectElements({90, 100, 110, 120, 202, 228, 254, 280, 314, 356, 398, 440, 426, 484, 542, 600},
                   m * m);
    expectSame(m * MIXED, m.multf4x4by4x4(&MIXED));
    // 0.1 * 3 + 1e8 * 1 - 1e8 * 1 + 0.2 * 1: added left to right gives 0.2, not 0.5.
    const Transform4 rowA(0.1f, 1e8f, -1e8f, 0.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const Transform4 colB(3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(((0.1f * 3 + 1e8f) + -1e8f) + 0.2f, (rowA * colB).m[0]);
}

// Each aliased call must equal the product into a separate array, so Multipy4x4by4x4 cannot
// overwrite an input element it still has to read.
TEST(Transform4Test, FreeProductAlsoWritesOverAnInput) {
    const Transform4 expected = MIXED * translation(1, 2, 3);
    Transform4 out, a = MIXED, b = translation(1, 2, 3);
    velmar::Multipy4x4by4x4(out.m, a.m, b.m);
    expectSame(expected, out);
    velmar::Multipy4x4by4x4(a.m, a.m, b.m);
    expectSame(expected, a);
    a = MIXED;
    velmar::Multipy4x4by4x4(b.m, a.m, b.m);
    expectSame(expected, b);
    Transform4 square = MIXED;
    velmar::Multipy4x4by4x4(square.m, square.m, square.m);
    expectSame(MIXED * MIXED, square);
}

TEST(Transform4Test, PointProducts) {
    Transform4 w2;
    w2.m[15] = 2;
    const Point4 p(1, 2, 3, 1);
    const Point4 left = p * w2;
    EXPECT_TRUE(left.x == 0.5f && left.y == 1 && left.z == 1.5f && left.w == 1);
    // All three right-hand forms divide x, y and z by w = 2, like the left form, but they report w
    // as 0 where p * w2 keeps 1.
    for (const Point4& right : {w2 * p, w2.mult(p), w2.mult(&p)}) {
        EXPECT_TRUE(right.x == 0.5f && right.y == 1 && right.z == 1.5f && right.w == 0);
    }

    // Point (x, y, z, w) through MIXED by hand: X = 2x + 11y + 23z + 41w and so on.
    const Point4 full = MIXED.multNoDiv(&p);
    EXPECT_TRUE(full.x == 2 + 22 + 69 + 41 && full.y == 3 + 26 + 87 + 43 &&
                full.z == 5 + 34 + 93 + 47 && full.w == 7 + 38 + 111 + 53);
    const Point3 q(1, 2, 3);
    const Point3 noDiv = MIXED.multNoDiv(&q);
    EXPECT_TRUE(noDiv == Point3(134, 159, 179));
    EXPECT_TRUE(MIXED.multNoDiv(1, 2, 3) == noDiv);
    EXPECT_TRUE(q * MIXED == noDiv);
    const Point3 divided = MIXED.mult(q);
    // mult divides by w = 209 by multiplying with its reciprocal, so the expected values are built
    // the same way to match bit for bit.
    const float r = 1.0f / 209.0f;
    EXPECT_TRUE(divided == Point3(134 * r, 159 * r, 179 * r));
    const Point2 flat(1, 2);
    const Point2 flatNoDiv = MIXED.multNoDiv(&flat);
    // A Point2 uses w = 1 and no z terms: x = 2 + 22 + 41 = 65, and w = 7 + 38 + 53 = 98.
    EXPECT_TRUE(flatNoDiv.x == 65 && flatNoDiv.y == 72);  // no z terms
    const Point2 flatDiv = MIXED.mult(flat);
    EXPECT_TRUE(flatDiv.x == 65 * (1.0f / 98) && flatDiv.y == 72 * (1.0f / 98));

    // The w = 1 term is added last: m12 + ((x m0 + y m4) + z m8).
    const Transform4 big(1e8f, 0, 0, 0, 1, 0, 0, 0, -1e8f, 0, 0, 0, 0.5f, 0, 0, 1);
    // Traced: 1e8 + 1 rounds to 1e8, adding -1e8 gives 0, and 0.5 is then kept. Adding m12 earlier
    // would lose the 0.5 against 1e8 and give 0.
    EXPECT_EQ(0.5f + ((1e8f + 1.0f) + -1e8f), big.multNoDiv(1, 1, 1).x);

    Transform4 flatten;
    flatten.m[15] = 0;
    // With w = 0, dividing x = 1 gives infinity and dividing y = 0 gives NaN. multNoDiv skips the
    // division and is unaffected.
    const Point3 infinite = flatten.mult(Point3(1, 0, 0));
    EXPECT_TRUE(std::isinf(infinite.x) && std::isnan(infinite.y));
    const Point3 finite(1, 2, 3);
    EXPECT_TRUE(flatten.multNoDiv(&finite) == Point3(1, 2, 3));
}

TEST(Transform4Test, TransposeAndIdentityTests) {
    Transform4 t = MIXED;
    t.transpose();
    expectElements({2, 11, 23, 41, 3, 13, 29, 43, 5, 17, 31, 47, 7, 19, 37, 53}, t);
    t.transpose();
    expectSame(MIXED, t);

    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        Transform4 changed;
        // isIdentity compares every element exactly, so a change of 0.5 anywhere fails. Negative
        // zeros still pass because -0 equals 0.
        changed.m[i] += 0.5f;
        EXPECT_FALSE(changed.isIdentity());
    }
    Transform4 negativeZeros(1, -0.0f, -0.0f, -0.0f, -0.0f, 1, 0, 0, 0, 0, 1, 0, 0, 0, -0.0f, 1);
    EXPECT_TRUE(negativeZeros.isIdentity());

    Transform4 moved = translation(5, 6, 7);
    EXPECT_TRUE(moved.isTranslationMatrix());
    moved.m[11] = -1;
    moved.m[15] = 0;
    moved.m[3] = 4;
    EXPECT_TRUE(moved.isTranslationMatrix());
    // isTranslationMatrix checks only the upper-left 3x3 elements. The changes to m3, m11 and m15
    // above still pass, while 2 in any of these nine elements fails.
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        SCOPED_TRACE(i);
        Transform4 changed = moved;
        changed.m[i] = 2;
        EXPECT_FALSE(changed.isTranslationMatrix());
    }
}

TEST(Transform4Test, TranslationAndScaleBuilders) {
    // Starting from MIXED shows that each builder overwrites all sixteen elements.
    Transform4 t = MIXED;
    t.setToTranslationMartix(1, 2, 3);
    expectElements({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}, t);
    t = MIXED;
    t.setFromTranslation(1, 2, 3);
    expectSame(translation(1, 2, 3), t);
    t = MIXED;
    t.setToScaleMartix(2, 3, 4);
    expectElements({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}, t);
}

TEST(Transform4Test, PreAndPostScaleAndTranslation) {
    Transform4 t = translation(5, 0, 0);
    t.preScale(2, 1, 1);  // scales after: the translation is scaled
    EXPECT_EQ(10.0f, t.m[12]);
    EXPECT_EQ(2.0f, t.m[0]);
    t = translation(5, 0, 0);
    t.postScale(2, 1, 1);  // scales first
    EXPECT_EQ(5.0f, t.m[12]);
    EXPECT_EQ(2.0f, t.m[0]);

    t = scale(2, 2, 2);
    t.preTranslate(1, 0, 0);  // moves first, along the scaled axes
    EXPECT_EQ(2.0f, t.m[12]);
    t = scale(2, 2, 2);
    t.postTranslate(1, 0, 0);
    EXPECT_EQ(1.0f, t.m[12]);

    // On a general matrix each equals the product it stands for.
    struct Case {
        // A pointer to member lets each case call its method with the same (2, 3, 4).
        void (Transform4::*change)(float, float, float);
        Transform4 expected;
    } cases[] = {
        {&Transform4::preScale, MIXED * scale(2, 3, 4)},
        {&Transform4::postScale, scale(2, 3, 4) * MIXED},
        {&Transform4::preTranslate, translation(2, 3, 4) * MIXED},
    };
    for (const Case& c : cases) {
        Transform4 m = MIXED;
        (m.*c.change)(2, 3, 4);
        expectSame(c.expected, m);
    }
    // postTranslate is compared only on a matrix whose last column is (0, 0, 0, 1).
    Transform4 affine(2, 3, 5, 0, 11, 13, 17, 0, 23, 29, 31, 0, 41, 43, 47, 1);
    const Transform4 expected = affine * translation(2, 3, 4);
    affine.postTranslate(2, 3, 4);
    expectSame(expected, affine);
}
