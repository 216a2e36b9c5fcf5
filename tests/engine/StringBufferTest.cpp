/*
 * Tests the hash used for engine strings, the fixed-capacity narrow and wide text buffers, and the
 * assertion report. Each buffer allocation holds the requested size plus two guard elements on
 * each side: 11 and 22 before the text area, 33 and 44 after it. hasOverflow reports a change to
 * any guard. Appends write from the current character count, cut text that would leave no room for
 * the terminator, and return how much they stored. The report tests run assertFailed in a child
 * process and compare what it printed.
 */
#include "engine/StringHash.h"
#include "engine/StringUtil.h"
#include "engine/tarv_assert.h"
#include "engine/tarv_string_buffer.h"
#include "support/ByteWriter.h"
#include <gtest/gtest.h>
#include <climits>
#include <cstdio>
#include <string>
#include <type_traits>
#include <unistd.h>

using namespace velmar;

namespace {

// ---- Hashing ----

TEST(StringHashTest, KnownValues) {
    struct Case {
        const char* text;
        uint32_t hash;
    } cases[] = {
        {nullptr, 0},
        {"", 0},
        {"a", 0x2B24D044u},            // 'a' and the terminator
        {"abc", 0x6A33DC51u},
        {"hello world", 0xD13533E5u},
        {"\xE9", 0xB4643C0Cu},         // the byte taken as the signed value -23
    };
    // Each case is checked against both hash entry points, which must agree, including the null
    // pointer and the empty text that both hash to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(c.hash, StringUtil::hashString(c.text));
        EXPECT_EQ(c.hash, StringHash::calculateFNV(c.text));
    }
}

TEST(StringHashTest, WideFormHashesThirtyTwoBitUnits) {
    EXPECT_EQ(0u, StringHash::calculateFNV(static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(0u, StringHash::calculateFNV(L""));
    EXPECT_EQ(0x6A33DC51u, StringHash::calculateFNV(L"abc"));
    // A wide unit holding -23 hashes like the narrow byte 0xE9, while L"\xE9" holds +233 and
    // hashes differently, so the narrow form takes bytes as signed.
    const wchar_t signedUnit[] = {static_cast<wchar_t>(-23), 0};
    EXPECT_EQ(StringUtil::hashString("\xE9"), StringHash::calculateFNV(signedUnit));
    EXPECT_NE(StringUtil::hashString("\xE9"), StringHash::calculateFNV(L"\xE9"));
}

// ---- Buffers ----

std::string text(const StringBuffer& buffer) { return buffer.getCString(); }

TEST(StringBufferTest, StorageHasGuardsAroundTheTextArea) {
    StringBuffer buffer;
    char* storage = buffer.alloc(8);
    ASSERT_NE(nullptr, storage);
    EXPECT_EQ(8, buffer.getSize());
    // getCString points past the two leading guards; for size 8 the trailing guards sit at
    // storage[10] and storage[11].
    EXPECT_EQ(storage + 2, buffer.getCString());
    EXPECT_EQ(11, storage[0]);
    EXPECT_EQ(22, storage[1]);
    EXPECT_EQ(33, storage[10]);
    EXPECT_EQ(44, storage[11]);
    EXPECT_FALSE(buffer.hasOverflow());
    buffer[8] = 'x';  // the first position past the text area
    EXPECT_TRUE(buffer.hasOverflow());
    // Restoring 33 removes the trailing fault, so the next check fails only because of buffer[-1],
    // the guard at storage[1].
    buffer[8] = 33;
    buffer[-1] = 'x';
    EXPECT_TRUE(buffer.hasOverflow());
}

TEST(StringBufferTest, AppendsReturnWhatTheyStored) {
    struct Case {
        const char* name;
        int (*append)(StringBuffer&);
        const char* text;
        int result;
    } cases[] = {
        {"int 0", [](StringBuffer& b) { return b.appendInt(0); }, "0", 1},
        {"int -45", [](StringBuffer& b) { return b.appendInt(-45); }, "-45", 2},
        {"int max", [](StringBuffer& b) { return b.appendInt(INT_MAX); }, "2147483647", 10},
        {"int min", [](StringBuffer& b) { return b.appendInt(INT_MIN); }, "-2147483648", 10},
        {"float 1.5", [](StringBuffer& b) { return b.appendFloat(1.5f); }, "1.5", 3},
        {"float 1e20", [](StringBuffer& b) { return b.appendFloat(1e20f); }, "1e+20", 5},
        {"float 1/3", [](StringBuffer& b) { return b.appendFloat(1.0f / 3.0f); }, "0.333333", 8},
        {"fixed 2, 3", [](StringBuffer& b) { return b.appendFloat(2.0f, 3); }, "2.000", 5},
        {"fixed -0.25, 1", [](StringBuffer& b) { return b.appendFloat(-0.25f, 1); }, "-0.2", 4},
        {"char", [](StringBuffer& b) { return b.appendChar('z'); }, "z", 1},
        {"cstring", [](StringBuffer& b) { return b.appendCString("abc"); }, "abc", 3},
        {"null cstring", [](StringBuffer& b) { return b.appendCString(nullptr); }, "", 0},
        {"wide low bytes", [](StringBuffer& b) { return b.appendWString(L"A\x1242"); }, "AB", 2},
    };
    // The integer results count digits but not the minus sign: -45 gives 2 and INT_MIN gives 10.
    // The float results count the sign and the point, so "-0.2" gives 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringBuffer buffer(64);
        buffer.clear();
        EXPECT_EQ(c.result, c.append(buffer));
        EXPECT_EQ(c.text, text(buffer));
        // In each case the character count matches the stored text, sign included, even where the
        // returned result leaves the sign out.
        EXPECT_EQ(static_cast<int>(std::string(c.text).size()), buffer.getCharCount());
    }
}

TEST(StringBufferTest, AppendsFollowEachOtherAndTerminate) {
    StringBuffer buffer(32);
    buffer.clear();
    buffer.appendCString("v");
    buffer.appendInt(2);
    buffer.appendChar('.');
    buffer.appendInt(10);
    EXPECT_EQ("v2.10", text(buffer));
    EXPECT_EQ(5, buffer.getCharCount());

    // A counted append copies zero bytes too, and a count of 0 still writes the terminator.
    buffer[5] = 'X';
    EXPECT_EQ(0, buffer.appendCString("q", 0));
    EXPECT_EQ(0, buffer[5]);
    // The three bytes include an embedded terminator, so the C string still reads "v2.10a" while
    // the count and the element checks below see all three.
    EXPECT_EQ(3, buffer.appendCString("a\0b", 3));
    EXPECT_EQ(8, buffer.getCharCount());
    EXPECT_EQ('a', buffer[5]);
    EXPECT_EQ(0, buffer[6]);
    EXPECT_EQ('b', buffer[7]);
    EXPECT_EQ(0, buffer[8]);
    EXPECT_FALSE(buffer.hasOverflow());
}

// A precision far beyond what the buffer holds is formatted only as far as it can matter:
// the stored text is what the full precision would give, cut at the capacity.
TEST(StringBufferTest, HugePrecisionsKeepTheExactDigitsAndStayBounded) {
    StringBuffer small(12);
    small.clear();
    // Capacity 12 leaves 11 characters before the terminator, so the result equals the capacity
    // minus one.
    EXPECT_EQ(11, small.appendFloat(0.99999f, 100000000));
    EXPECT_EQ("0.999989986", text(small));  // the float's own digits: no rounding carried in from a shorter precision
    WStringBuffer wide(5);
    wide.clear();
    EXPECT_EQ(4, wide.appendFloat(-2.5f, 1 << 30));
    EXPECT_EQ(L"-2.5", std::wstring(wide.getCString()));

    StringBuffer large(400);
    large.clear();
    // 302 is the leading "0." plus all 300 requested digits: the float's exact expansion fills the
    // first 29 characters and zeros pad the rest.
    EXPECT_EQ(302, large.appendFloat(0.1f, 300));
    std::string digits = text(large);
    EXPECT_EQ("0.100000001490116119384765625", digits.substr(0, 29));
    EXPECT_EQ(std::string(273, '0'), digits.substr(29));
    large.clear();
    EXPECT_EQ(8, large.appendFloat(0.5f, -3));  // a negative precision means 6
    EXPECT_EQ("0.500000", text(large));
}

TEST(StringBufferTest, TextBeyondTheAreaIsCut) {
    // Capacity 4 holds three characters and the terminator; once it is full, further appends store
    // nothing and return 0.
    StringBuffer buffer(4);
    buffer.clear();
    EXPECT_EQ(3, buffer.appendCString("abcdef"));
    EXPECT_EQ("abc", text(buffer));
    EXPECT_EQ(0, buffer.appendChar('d'));
    EXPECT_EQ(0, buffer.appendInt(7));
    EXPECT_EQ(3, buffer.getCharCount());

    buffer.clear();
    EXPECT_EQ(2, buffer.appendInt(-12345));  // "-12": the sign and the leading digits
    EXPECT_EQ("-12", text(buffer));
    buffer.clear();
    // The result 3 counts "3.1" with its point, so a cut float reports the characters it stored,
    // sign and point alike.
    EXPECT_EQ(3, buffer.appendFloat(3.14159f, 4));
    EXPECT_EQ("3.1", text(buffer));
    EXPECT_FALSE(buffer.hasOverflow());

    WStringBuffer wide(3);
    wide.clear();
    EXPECT_EQ(2, wide.appendWString(L"xyz"));
    EXPECT_EQ(std::wstring(L"xy"), wide.getCString());
    EXPECT_FALSE(wide.hasOverflow());
}

TEST(StringBufferTest, SprintfReplacesTheTextAndReportsACut) {
    StringBuffer buffer(4);
    buffer.clear();
    buffer.appendCString("zz");
    // sprintf starts from an empty text, dropping "zz". The result is nonzero when the formatted
    // text did not fit: 2 here, against 0 for "42" below.
    EXPECT_EQ(2, buffer.sprintf("%s", "0123456789"));
    EXPECT_EQ("012", text(buffer));
    EXPECT_EQ(3, buffer.getCharCount());
    EXPECT_FALSE(buffer.hasOverflow());

    EXPECT_EQ(0, buffer.sprintf("%d", 42));
    EXPECT_EQ("42", text(buffer));
    EXPECT_EQ(2, buffer.getCharCount());
    EXPECT_EQ(2, buffer.sprintf("%d", 1234));  // needs the whole area for its 4 characters

    StringBuffer empty;
    EXPECT_EQ(1, empty.sprintf("%d", 1));
}

TEST(StringBufferTest, AllocKeepsStorageOfTheSameSize) {
    StringBuffer buffer(8);
    buffer.clear();
    buffer.appendCString("keep");
    char* storage = buffer.getCString() - 2;
    // Asking for the same size returns the same storage and only resets the count. The old bytes
    // stay, so the text still reads "keep" while getCharCount is 0.
    EXPECT_EQ(storage, buffer.alloc(8));
    EXPECT_EQ(0, buffer.getCharCount());
    EXPECT_EQ("keep", text(buffer));

    char* resized = buffer.alloc(16);
    ASSERT_NE(nullptr, resized);
    EXPECT_EQ(16, buffer.getSize());
    EXPECT_EQ(0, buffer.getCharCount());
    // The new allocation has its own guards: for size 16 the first trailing guard sits at 16 + 2 =
    // 18.
    EXPECT_EQ(33, resized[18]);
    EXPECT_FALSE(buffer.hasOverflow());
}

TEST(StringBufferTest, SizeBelowOneGivesNoStorage) {
    for (int size : {0, -5}) {
        SCOPED_TRACE(size);
        StringBuffer buffer(8);
        // A size of 0 or below leaves no storage, size 0 and a null text pointer; each call that
        // follows returns 0 or does nothing.
        EXPECT_EQ(nullptr, buffer.alloc(size));
        EXPECT_EQ(0, buffer.getSize());
        EXPECT_EQ(nullptr, buffer.getCString());
        EXPECT_EQ(0, buffer.appendCString("abc"));
        EXPECT_EQ(0, buffer.appendInt(5));
        buffer.clear();
        buffer.zero();
        EXPECT_FALSE(buffer.hasOverflow());
        buffer.ReverseXor(2, 0);
    }
}

TEST(StringBufferTest, SizeOneHoldsOnlyTheTerminator) {
    StringBuffer buffer(1);
    buffer.clear();
    EXPECT_FALSE(buffer.hasOverflow());
    // Size 1 has room for the terminator only, so appends store nothing and sprintf reports a cut
    // for even one character.
    EXPECT_EQ(0, buffer.appendCString("a"));
    EXPECT_EQ("", text(buffer));
    EXPECT_EQ(2, buffer.sprintf("x"));
    EXPECT_FALSE(buffer.hasOverflow());

    WStringBuffer wide(1);
    wide.clear();
    EXPECT_EQ(0, wide.appendChar(L'a'));
    EXPECT_FALSE(wide.hasOverflow());
}

TEST(StringBufferTest, ZeroKeepsTheCount) {
    StringBuffer buffer(8);
    buffer.clear();
    buffer.appendCString("ab");
    // zero() clears the text bytes but keeps the count at 2. The next append lands at position 2
    // behind two terminators, and the C string reads as empty.
    buffer.zero();
    EXPECT_EQ(2, buffer.getCharCount());
    EXPECT_FALSE(buffer.hasOverflow());
    buffer.appendChar('c');
    EXPECT_EQ(0, buffer[0]);
    EXPECT_EQ(0, buffer[1]);
    EXPECT_EQ('c', buffer[2]);
    EXPECT_EQ(0, buffer[3]);
    EXPECT_EQ(3, buffer.getCharCount());
}

TEST(StringBufferTest, ReverseSwapsInsideTheTextArea) {
    StringBuffer buffer(8);
    buffer.clear();
    buffer.appendCString("abcde");
    // The first argument is the length and the second the start: three characters from index 1,
    // "bcd", come out as "dcb".
    buffer.ReverseXor(3, 1);
    EXPECT_EQ("adcbe", text(buffer));
    EXPECT_EQ(5, buffer.getCharCount());
    buffer.ReverseXor(1, 0);
    buffer.ReverseXor(4, 6);  // would reach past the text area: left alone
    // A negative start is also left alone, as is the one-character reversal before it.
    buffer.ReverseXor(2, -1);
    EXPECT_EQ("adcbe", text(buffer));
    EXPECT_FALSE(buffer.hasOverflow());

    WStringBuffer wide(8);
    wide.clear();
    wide.appendWString(L"xyz");
    // The wide form reverses whole wide units, so three units from start 0 turn "xyz" into "zyx".
    wide.ReverseXorUTF8(3, 0);
    EXPECT_EQ(std::wstring(L"zyx"), wide.getCString());
}

TEST(WStringBufferTest, NarrowBytesWidenAsSignedCharacters) {
    WStringBuffer buffer(16);
    wchar_t* storage = buffer.getCString() - 2;
    // For capacity 16 the wide storage spans 20 units, so the last trailing guard, 44, sits at
    // index 19.
    EXPECT_EQ(11, storage[0]);
    EXPECT_EQ(44, storage[19]);
    buffer.clear();
    EXPECT_EQ(2, buffer.appendCString("A\xE9"));
    EXPECT_EQ(L'A', buffer[0]);
    // 0xE9 widens through a signed char to -23, not 233, which is why the expected text below
    // spells it 0xFFFFFFE9 in a 32-bit unit.
    EXPECT_EQ(-23, buffer[1]);
    EXPECT_EQ(2, buffer.appendInt(-17));
    EXPECT_EQ(3, buffer.appendFloat(0.5f));
    EXPECT_EQ(std::wstring(L"A\xFFFFFFE9-170.5"), buffer.getCString());
    EXPECT_EQ(8, buffer.getCharCount());
}

TEST(StringBufferTest, ScratchBuffersAndOwnership) {
    EXPECT_EQ(2048, strbuffer.getSize());
    EXPECT_EQ(2048, wstrbuffer.getSize());
    EXPECT_FALSE(strbuffer.hasOverflow());
    EXPECT_FALSE(wstrbuffer.hasOverflow());
    static_assert(!std::is_copy_constructible<StringBuffer>::value && !std::is_copy_assignable<StringBuffer>::value,
                  "a copy would free the storage twice");
    static_assert(!std::is_copy_constructible<WStringBuffer>::value, "a copy would free the storage twice");
}

// ---- Assertion report ----

// Runs assertFailed in a child process with standard output sent to a file; answers the output.
std::string reportOf(void (*fail)()) {
    // The file name carries the process id, so separate test processes write separate report
    // files.
    std::string path = testing::TempDir() + "korvanta-assert-report-" + std::to_string(getpid()) + ".txt";
    // The child sends standard output to the file, or exits with status 3 if it cannot, so the
    // death check still sees it stop. The empty pattern accepts any error output, and the parent
    // reads the file only after the child has ended.
    EXPECT_DEATH(
        {
            if (std::freopen(path.c_str(), "w", stdout) == nullptr) std::_Exit(3);
            fail();
        },
        "");
    std::vector<uint8_t> bytes = testsupport::readFileBytes(path);
    std::remove(path.c_str());
    return std::string(bytes.begin(), bytes.end());
}

TEST(AssertFailedDeathTest, PrintsTheReportAndStops) {
    EXPECT_EQ("\nTarvos Assert Failed!\nCondition: x > 0\nDetails:   x is -3\nFunction:  check\n"
              "File:      a.cpp\nLine:      12\n\n",
              reportOf([] { assertFailed("x > 0", "a.cpp", 12, "check", "x is %d", -3); }));
    // An empty details text drops the Details line altogether.
    EXPECT_EQ("\nTarvos Assert Failed!\nCondition: ok\nFunction:  f\nFile:      b.cpp\nLine:      7\n\n",
              reportOf([] { assertFailed("ok", "b.cpp", 7, "f", "%s", ""); }));
    std::string report = reportOf([] { assertFailed("long", "c.cpp", 1, "g", "%s", std::string(400, 'd').c_str()); });
    // Details longer than the report allows are cut: 400 characters go in and 255 come out before
    // the newline.
    EXPECT_NE(std::string::npos, report.find("Details:   " + std::string(255, 'd') + "\n"));
}

}  // namespace
