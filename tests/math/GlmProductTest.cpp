// The benchmarks time our product against glm's: both must compute the same thing to the last
// bit, or the comparison would not be fair.
#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/TarvMatrixStack.h"
#include "engine/math/Transform3.h"
#include "engine/math/Transform4.h"

using velmar::MatrixStack;
using velmar::Transform3;
using velmar::Transform4;

namespace {

// Matrices whose products round in most elements.
struct Sample4 {
    Transform4 matrices[4];
    Sample4() {
        matrices[0].setToRotateMartix(33, 0.267261f, 0.534522f, 0.801784f);
        matrices[0].postTranslate(1.5f, -2.25f, 3.125f);
        matrices[1].setToPerspectiveMatrix(60, 1.5f, 0.1f, 100);
        velmar::Point3 eye(3, 4, 5), target(0.1f, -0.2f, 0.3f), up(0, 1, 0);
        matrices[2].setToLookAt(&eye, &target, &up);
        matrices[3] = Transform4(0.1f, -1e8f, 3e-7f, 1, 7, 0.3f, -2, 1e8f, 5, 6e5f, -0.7f, 11, 0.2f, 13,
                                 1.0f / 3, -9);
    }
};

}  // namespace

// Every ordered pair of samples is tried, each matrix with itself included, which makes 16
// products. Each of our a * b is held equal to glm's product with the factors swapped, with both
// built from the same 16 floats.
TEST(GlmProductTest, OurProductEqualsGlmsReversedProductBitForBit) {
    const Sample4 sample;
    for (const Transform4& a : sample.matrices) {
        for (const Transform4& b : sample.matrices) {
            // The trace gives the array index of each factor, found by subtracting the array start
            // from the element's address, so that a failing pair can be named.
            SCOPED_TRACE(testing::Message() << (&a - sample.matrices) << " * " << (&b - sample.matrices));
            const Transform4 ours = a * b;
            const glm::mat4 theirs = glm::make_mat4(b.m) * glm::make_mat4(a.m);
            // memcmp compares raw bytes, so a one-ulp difference fails the test. A +0 against -0
            // also fails, which a float EXPECT_EQ would accept.
            EXPECT_EQ(0, std::memcmp(ours.m, glm::value_ptr(theirs), sizeof ours.m));
        }
    }
}

TEST(GlmProductTest, Our3x3ProductEqualsGlmsReversedProductBitForBit) {
    Transform3 turn, moved;
    turn.setToRotateMartix(33);
    turn.postScale(1.7f, -0.3f);
    moved.setFromRotationAndTranslation(2.5f, -1.25f, 71);
    // awkward mixes magnitudes from 3e-7 to 1e8, so the rounding of each element depends on the
    // order of the sums.
    const Transform3 awkward(0.1f, -1e8f, 3e-7f, 7, 0.3f, 1e8f, 5, 6e5f, 1.0f / 3);
    // Row sums of (1e8, -1e8, 1) are 1 only when added from the left.
    const Transform3 cancelling(1e8f, -1e8f, 1, 2, 3, 5, -7, 11, 13), ones(1, 1, 1, 1, 1, 1, 1, 1, 1);
    const Transform3 matrices[] = {turn, moved, awkward, cancelling, ones};
    for (const Transform3& a : matrices) {
        for (const Transform3& b : matrices) {
            SCOPED_TRACE(testing::Message() << (&a - matrices) << " * " << (&b - matrices));
            const glm::mat3 theirs = glm::make_mat3(b.m) * glm::make_mat3(a.m);
            Transform3 ours = a * b;
            EXPECT_EQ(0, std::memcmp(ours.m, glm::value_ptr(theirs), sizeof ours.m));
            Transform3 left = a, right = b;
            // The free function writes into ours.m over the operator's result, so the second check
            // covers that function alone. Its inputs are copies of the loop's const matrices.
            velmar::Multipy3x3by3x3(ours.m, left.m, right.m);
            EXPECT_EQ(0, std::memcmp(ours.m, glm::value_ptr(theirs), sizeof ours.m));
        }
    }
}

// multMatrix(M) makes the top M * top, which is glm's top * M.
TEST(GlmProductTest, MatrixStackProductEqualsGlmsBitForBit) {
    const Sample4 sample;
    for (const Transform4& top : sample.matrices) {
        for (const Transform4& operand : sample.matrices) {
            SCOPED_TRACE(testing::Message() << (&top - sample.matrices) << " then " << (&operand - sample.matrices));
            // Acts on whichever mode's stack is active; the final loadIdentity leaves that top as
            // identity for later tests.
            MatrixStack::loadMatrix(top);
            MatrixStack::multMatrix(operand);
            // For glm the order is top * operand, the reverse of the stack's own operand * top.
            const glm::mat4 theirs = glm::make_mat4(top.m) * glm::make_mat4(operand.m);
            EXPECT_EQ(0, std::memcmp(MatrixStack::getMatrix4()->m, glm::value_ptr(theirs), sizeof theirs));
        }
    }
    MatrixStack::loadIdentity();
}
