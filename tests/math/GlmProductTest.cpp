// The benchmarks time our product against glm's: both must compute the same thing to the last
// bit, or the comparison would not be fair.
#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/Transform4.h"

using velmar::Transform4;

TEST(GlmProductTest, OurProductEqualsGlmsReversedProductBitForBit) {
    Transform4 rotation, perspective, look;
    rotation.setToRotateMartix(33, 0.267261f, 0.534522f, 0.801784f);
    rotation.postTranslate(1.5f, -2.25f, 3.125f);
    perspective.setToPerspectiveMatrix(60, 1.5f, 0.1f, 100);
    velmar::Point3 eye(3, 4, 5), target(0.1f, -0.2f, 0.3f), up(0, 1, 0);
    look.setToLookAt(&eye, &target, &up);
    const Transform4 awkward(0.1f, -1e8f, 3e-7f, 1, 7, 0.3f, -2, 1e8f, 5, 6e5f, -0.7f, 11, 0.2f,
                             13, 1.0f / 3, -9);
    const Transform4 matrices[] = {rotation, perspective, look, awkward};

    for (const Transform4& a : matrices) {
        for (const Transform4& b : matrices) {
            SCOPED_TRACE(testing::Message() << (&a - matrices) << " * " << (&b - matrices));
            const Transform4 ours = a * b;
            const glm::mat4 theirs = glm::make_mat4(b.m) * glm::make_mat4(a.m);
            EXPECT_EQ(0, std::memcmp(ours.m, glm::value_ptr(theirs), sizeof ours.m));
        }
    }
}
