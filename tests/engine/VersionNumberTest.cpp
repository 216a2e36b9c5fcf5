/*
 * Checks VersionNumber's four signed int parts: constructors set any part not given to zero,
 * toString appends the parts with dots after whatever text the buffer already holds, and compare
 * orders versions part by part.
 */
#include <gtest/gtest.h>

#include "engine/tarv_string_buffer.h"
#include "engine/wstring.h"

using velmar::StringBuffer;
using velmar::VersionNumber;

namespace {

void expectParts(const VersionNumber& version, int major, int minor, int build, int revision) {
    EXPECT_EQ(major, version.getMajorVersion());
    EXPECT_EQ(minor, version.getMinorVersion());
    EXPECT_EQ(build, version.getBuildVersion());
    EXPECT_EQ(revision, version.getRevisionVersion());
}

}  // namespace

TEST(VersionNumberTest, PartsNotGivenAreZeroAndEachPartCanBeSet) {
    expectParts(VersionNumber(), 0, 0, 0, 0);
    expectParts(VersionNumber(4), 4, 0, 0, 0);
    expectParts(VersionNumber(4, 5), 4, 5, 0, 0);
    expectParts(VersionNumber(4, 5, 6), 4, 5, 6, 0);
    expectParts(VersionNumber(4, 5, 6, 7), 4, 5, 6, 7);

    VersionNumber version;
    version.set(9, 8, 7, 6);
    expectParts(version, 9, 8, 7, 6);
    version.setMajorVersion(1);
    // Setters store negative parts unchanged.
    version.setMinorVersion(-1);
    version.setBuildVersion(2);
    version.setRevisionVersion(3);
    expectParts(version, 1, -1, 2, 3);
}

TEST(VersionNumberTest, ToStringAppendsFourDottedParts) {
    StringBuffer buffer(64);
    buffer.clear();
    VersionNumber(1, 2).toString(&buffer);
    EXPECT_STREQ("1.2.0.0", buffer.getCString());

    buffer.clear();
    buffer.appendCString("iOS ");
    // The "iOS " prefix is kept, so toString appends to the buffer rather than replacing its text.
    VersionNumber(10, -3, 0, 2147483647).toString(&buffer);
    EXPECT_STREQ("iOS 10.-3.0.2147483647", buffer.getCString());

    VersionNumber(1).toString(nullptr);  // nothing to write into
}

TEST(VersionNumberTest, CompareOrdersByMajorMinorBuildRevision) {
    struct Case {
        VersionNumber left, right;
        int result;
    } cases[] = {
        {{1, 0, 0, 0}, {1, 0, 0, 1}, -1},
        {{1, 0, 0, 1}, {1, 0, 0, 0}, 1},
        {{1, 0, 0, 0}, {1, 0, 0, 0}, 0},
        {{2, 0, 0, 0}, {1, 9, 9, 9}, 1},
        {{1, 2, 3, 4}, {1, 2, 4, 0}, -1},
        {{-1, 0, 0, 0}, {0, 0, 0, 0}, -1},  // parts are signed
    };
    // compare returns -1, 0 or 1, decided by the first part that differs: {2,0,0,0} beats
    // {1,9,9,9} on the major part alone.
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.left.compare(&c.right));
    }
    // A null version to compare against counts as smaller.
    EXPECT_EQ(1, VersionNumber(1).compare(nullptr));
}
