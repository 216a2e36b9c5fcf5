/*
 * Checks wstring's conversions between char and wchar_t, its bounded copy helpers and its integer
 * and float formatting, and checks that String holds its own copy of its text. Helpers turn
 * results into std::wstring or std::string so EXPECT_EQ can compare them with literals. SENTINEL
 * fills output buffers so that each test can see exactly how far a call wrote.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "engine/wstring.h"

using velmar::String;
using velmar::wstring;

namespace {

const wchar_t SENTINEL = 0x7777;

std::wstring wide(const wstring& text) { return text; }

// The text that appendFloat appends, as narrow characters.
std::string floatText(float value, int decimals) {
    wstring text;
    text.appendFloat(value, decimals);
    // Each unit is narrowed by plain conversion, which keeps the formatted digits, signs and
    // points intact.
    return std::string(text.begin(), text.end());
}

}  // namespace

TEST(WStringTest, NarrowBytesAreSignExtendedAndUnitsKeepTheirLowByte) {
    wstring high("\xE9");
    ASSERT_EQ(1u, high.size());
    // The byte is converted as a signed char, so 0xE9 becomes -23, which is 0xE9 - 256.
    EXPECT_EQ(-23, high[0]);

    char narrow[3] = {'x', 'x', 'x'};
    const wchar_t unit[] = {0x141, 0};
    // Narrowing keeps only the low byte, so 0x141 becomes 0x41, and a terminator follows it.
    wstring::wchar_to_char(narrow, unit, 1);
    EXPECT_EQ(0x41, narrow[0]);
    EXPECT_EQ(0, narrow[1]);
}

TEST(WStringTest, AssignReplacesTheTextAndTakesNullAsEmpty) {
    wstring text("abc");
    text.assign("de");
    EXPECT_EQ(L"de", wide(text));
    text.assign(L"wide");
    EXPECT_EQ(L"wide", wide(text));
    text.assign(static_cast<const wchar_t*>(nullptr));
    EXPECT_TRUE(text.empty());
    text.assign("x");
    text.assign(static_cast<const char*>(nullptr));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(wstring(static_cast<const char*>(nullptr)).empty());
}

TEST(WStringTest, StringHoldsACopyOfItsTextAndTakesNullAsEmpty) {
    std::unique_ptr<wchar_t[]> source(new wchar_t[4]{L'a', L'b', L'c', 0});
    String copied(source.get());
    source[0] = L'z';
    EXPECT_EQ(L"abc", wide(copied));
    // The same sign extension turns 0xE9 into the unit 0xFFFFFFE9, which this expectation spells
    // out for a 32-bit wchar_t.
    EXPECT_EQ(L"\xFFFFFFE9x", wide(String("\xE9x")));
    EXPECT_TRUE(String(static_cast<const wchar_t*>(nullptr)).empty());
    EXPECT_TRUE(String(static_cast<const char*>(nullptr)).empty());

    std::unique_ptr<String> owned(new String(L"polymorphic"));
    String assigned;
    assigned = *owned;
    // assigned still reads the text after its source is destroyed, so assignment copies the text
    // rather than sharing it.
    owned.reset();
    EXPECT_EQ(L"polymorphic", wide(assigned));
}

TEST(WStringTest, BoundedCopiesConvertAtMostBoundPlusOneUnitsAndATerminator) {
    wchar_t out[8];
    std::fill(out, out + 8, SENTINEL);
    // With bound 3 the first four characters, "abcd", are converted before the terminator is
    // written.
    wstring::char_to_wchar(out, "abcdef", 3);
    EXPECT_EQ(std::wstring(L"abcd"), std::wstring(out));
    EXPECT_EQ(SENTINEL, out[5]) << "the destination holds bound + 2 units, no more";

    std::fill(out, out + 8, SENTINEL);
    wstring::char_to_wchar(out, "abcdef", 0);
    EXPECT_EQ(SENTINEL, out[0]) << "bound 0 writes nothing";

    wstring::char_to_wchar(out, "", 3);
    EXPECT_EQ(0, out[0]);
    std::fill(out, out + 8, SENTINEL);
    wstring::char_to_wchar(out, nullptr, 3);
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(SENTINEL, out[1]);
    wstring::char_to_wchar(nullptr, "abc", 3);  // nothing to write into

    char narrow[8];
    std::fill(narrow, narrow + 8, '#');
    // Bound 2 gives "abc" and puts a terminator at narrow[3].
    wstring::wchar_to_char(narrow, L"abcdef", 2);
    EXPECT_STREQ("abc", narrow);
    EXPECT_EQ('#', narrow[4]);
    std::fill(narrow, narrow + 8, '#');
    wstring::wchar_to_char(narrow, nullptr, 2);
    EXPECT_STREQ("", narrow);

    std::fill(narrow, narrow + 8, '#');
    wstring text("\xE9wxyz");
    // The same bound rule applies: bound 4 copies all five units of the text, and the destination
    // pointer is returned.
    EXPECT_EQ(narrow, text.getCString(narrow, 4));
    EXPECT_STREQ("\xE9wxyz", narrow);
    std::fill(narrow, narrow + 8, '#');
    text.getCString(narrow, 1);
    // Bound 1 copies two units and then the terminator at narrow[2].
    EXPECT_STREQ("\xE9w", narrow);
    EXPECT_EQ('#', narrow[3]);
}

TEST(WStringTest, StrncpyCountsTheTerminatorInItsRoom) {
    wchar_t out[8];
    std::fill(out, out + 8, SENTINEL);
    // A room of 4 holds three characters and the terminator.
    wstring::strncpy(out, L"abcdef", 4);
    EXPECT_EQ(std::wstring(L"abc"), std::wstring(out));
    EXPECT_EQ(SENTINEL, out[4]);

    wstring::strncpy(out, L"ab", 8);
    EXPECT_EQ(std::wstring(L"ab"), std::wstring(out));

    std::fill(out, out + 8, SENTINEL);
    // A room of 1 fits only the terminator, written at out[0].
    wstring::strncpy(out, L"abc", 1);
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(SENTINEL, out[1]);

    std::fill(out, out + 8, SENTINEL);
    wstring::strncpy(out, L"abc", 0);
    EXPECT_EQ(SENTINEL, out[0]) << "no room: nothing is written";
    wstring::strncpy(out, nullptr, 3);
    EXPECT_EQ(0, out[0]);

    EXPECT_EQ(6u, wstring::strlen(L"abcdef"));
    EXPECT_EQ(0u, wstring::strlen(L""));
    EXPECT_EQ(0u, wstring::strlen(nullptr));
}

// The capacity counts the terminator: 12345 needs 6 units, and a value that does not fit yields a
// count of 0 and an empty string.
TEST(WStringTest, FormatIntWritesEveryIntWithinItsCapacity) {
    struct Case {
        int value;
        int capacity;
        const wchar_t* text;
        int count;
    } cases[] = {
        {-12, 31, L"-12", 3},
        {0, 31, L"0", 1},
        {INT_MIN, 31, L"-2147483648", 11},
        {INT_MAX, 31, L"2147483647", 10},
        {INT_MIN, 12, L"-2147483648", 11},  // exactly the room it needs
        {12345, 6, L"12345", 5},
        {12345, 5, L"", 0},                 // no room for the terminator
        {-5, 2, L"", 0},
        {7, 1, L"", 0},
    };
    for (const Case& c : cases) {
        wchar_t out[40];
        std::fill(out, out + 40, SENTINEL);
        EXPECT_EQ(c.count, wstring::formatInt(c.value, out, c.capacity)) << c.value << " in " << c.capacity;
        EXPECT_EQ(std::wstring(c.text), std::wstring(out)) << c.value << " in " << c.capacity;
        // In every case the last unit of the capacity ends up zero, and the unit after it keeps
        // its sentinel.
        EXPECT_EQ(0, out[c.capacity - 1]);
        EXPECT_EQ(SENTINEL, out[c.capacity]) << "nothing is written past the capacity";
    }
    wchar_t untouched = SENTINEL;
    EXPECT_EQ(0, wstring::formatInt(5, &untouched, 0));
    EXPECT_EQ(SENTINEL, untouched);
    EXPECT_EQ(0, wstring::formatInt(5, nullptr, 31));
}

TEST(WStringTest, AppendIntAppendsTheDecimalForm) {
    wstring text("n=");
    text.appendInt(-7);
    text.appendInt(INT_MIN);
    EXPECT_EQ(L"n=-7-2147483648", wide(text));
}

// 0.125 and -8388607.5 are exact in float, so they test true halves; the latter rounds away from
// zero to -8388608. FLT_MAX is written out in full, with no exponent.
TEST(WStringTest, AppendFloatRoundsHalfAwayFromZeroAtTheDecimals) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {3.14159f, 2, "3.14"},
        {2.999f, 2, "3.00"},
        {0.0f, 2, "0.00"},
        {-2.0f, 2, "-2.00"},
        {1.0f, 3, "1.000"},
        {1.96f, 1, "2.0"},
        {-1.25f, 2, "-1.25"},
        {-0.5f, 2, "-0.50"},
        {0.125f, 2, "0.13"},      // an exact half rounds away from zero
        {-0.125f, 2, "-0.13"},
        {1.5f, 0, "2."},          // the point stays with no decimals
        {2.5f, -3, "3."},         // negative decimals count as none
        {-0.003f, 2, "0.00"},     // rounds to zero: no sign
        {-0.0f, 1, "0.0"},
        {1e-6f, 3, "0.000"},
        {-8388607.5f, 0, "-8388608."},
        {16777216.0f, 2, "16777216.00"},
        {3e9f, 1, "3000000000.0"},
        {-3e9f, 0, "-3000000000."},
        {FLT_MAX, 0, "340282346638528859811704183484516925440."},
        {0.1f, 20, "0.100000001490"},  // decimals past 12 are written as 12
        {NAN, 2, "nan"},
        {INFINITY, 2, "inf"},
        {-INFINITY, 2, "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, floatText(c.value, c.decimals)) << c.value << " with " << c.decimals;
    }
    wstring text("x=");
    // Twelve decimals are allowed, and they are appended after the existing "x=".
    text.appendFloat(-FLT_MAX, 12);
    EXPECT_EQ(L"x=-340282346638528859811704183484516925440.000000000000", wide(text));
}
