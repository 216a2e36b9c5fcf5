#include <gtest/gtest.h>

#include <climits>

#include "engine/wstring.h"

using namespace velmar;

TEST(StringToValueTest, BooleansAreExactlyTrueOrFalse) {
    unsigned char out = 7;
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
    };
    for (const Case& c : cases) {
        float out = -1;
        EXPECT_TRUE(stringToFloat(c.text, out)) << c.text;
        EXPECT_EQ(c.value, out) << c.text;
        EXPECT_EQ(c.value, stringToFloat(c.text)) << c.text;
    }
    for (const char* text : {"1e39", "-1e39", "1e400", static_cast<const char*>(nullptr)}) {
        float out = 9;
        EXPECT_FALSE(stringToFloat(text, out)) << (text ? text : "null");
        EXPECT_EQ(9, out);
        EXPECT_EQ(0, stringToFloat(text));
    }
}
