/*
 * Tests the parsers that turn text into a boolean, an int or a float. Each has one form that
 * writes through an output argument, reports success, and leaves the argument untouched on
 * failure. The other form returns the value, or 0 or false when parsing fails.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <climits>

#include "engine/wstring.h"

using namespace velmar;

TEST(StringToValueTest, BooleansAreExactlyTrueOrFalse) {
    unsigned char out = 7;
    // Only the exact lowercase words parse; other letter cases, trailing spaces, digits, empty
    // text and null all fail.
    EXPECT_TRUE(stringToBoolean("true", out));
    EXPECT_EQ(1, out);
    EXPECT_TRUE(stringToBoolean("false", out));
    EXPECT_EQ(0, out);
    for (const char* text : {"True", "TRUE", "true ", "", "1", static_cast<const char*>(nullptr)}) {
        out = 7;
        EXPECT_FALSE(stringToBoolean(text, out)) << (text ? text : "null");
        EXPECT_EQ(7, out);
        EXPECT_FALSE(stringToBoolean(text));
    }
    EXPECT_TRUE(stringToBoolean("true"));
    EXPECT_FALSE(stringToBoolean("false"));
}

TEST(StringToValueTest, IntegersReadLenientlyAndClampToTheIntRange) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},
        {"  -17", -17},
        {"+5", 5},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    // Each non-null case succeeds. Leading blanks and a sign are read, trailing text is ignored,
    // no digits give 0, and values beyond the int range clamp to INT_MAX or INT_MIN.
    for (const Case& c : cases) {
        int out = -1;
        EXPECT_TRUE(stringToInteger(c.text, out)) << c.text;
        EXPECT_EQ(c.value, out) << c.text;
        EXPECT_EQ(c.value, stringToInteger(c.text)) << c.text;
    }
    int out = 9;
    EXPECT_FALSE(stringToInteger(nullptr, out));
    EXPECT_EQ(9, out);
    EXPECT_EQ(0, stringToInteger(nullptr));
}

TEST(StringToValueTest, FloatsReadLenientlyAndFailBeyondTheFloatRange) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"1.5", 1.5f}, {" -0.25x", -0.25f}, {"abc", 0.0f}, {"", 0.0f}, {"3e38", 3e38f}, {"1e-50", 0.0f},
        // The largest float written to full precision lies just above it and rounds to it.
        {"3.40282347e+38", FLT_MAX}, {"-3.40282347e+38", -FLT_MAX}, {"3.40282356e38", FLT_MAX},
    };
    // Too-small values such as 1e-50 read as 0 and succeed; only values too large for a float
    // fail.
    for (const Case& c : cases) {
        float out = -1;
        EXPECT_TRUE(stringToFloat(c.text, out)) << c.text;
        EXPECT_EQ(c.value, out) << c.text;
        EXPECT_EQ(c.value, stringToFloat(c.text)) << c.text;
    }
    // 3.4028236e38 fails while 3.40282356e38 above reads as FLT_MAX, so the limit lies between
    // these two texts.
    for (const char* text : {"1e39", "-1e39", "1e400", "3.4028236e38", "340282356779733661637539395458142568448",
                             static_cast<const char*>(nullptr)}) {
        float out = 9;
        EXPECT_FALSE(stringToFloat(text, out)) << (text ? text : "null");
        EXPECT_EQ(9, out);
        EXPECT_EQ(0, stringToFloat(text));
    }
}

// Parsing never changes the caller's errno, in range or clamped.
TEST(StringToValueTest, ParsingKeepsTheCallersErrno) {
    for (int before : {0, EDOM}) {
        errno = before;
        // Each call, whether clamped, in range, overflowing or underflowing, must leave errno as
        // the loop set it, 0 or EDOM.
        stringToInteger("99999999999999999999999");
        EXPECT_EQ(before, errno);
        stringToInteger("12");
        EXPECT_EQ(before, errno);
        float out;
        stringToFloat("1e400", out);
        EXPECT_EQ(before, errno);
        stringToFloat("1e-400", out);
        EXPECT_EQ(before, errno);
    }
}
