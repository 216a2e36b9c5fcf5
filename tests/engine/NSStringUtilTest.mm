#import <Foundation/Foundation.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ios/NSStringUtil.h"
#include "engine/wstring.h"

using velmar::String;

namespace {

// A String of exactly these units (zero units included).
String units(std::vector<wchar_t> text) {
    String result;
    result.std::wstring::assign(text.begin(), text.end());
    return result;
}

NSString* utf16(std::vector<unichar> characters) {
    return [NSString stringWithCharacters:characters.data() length:characters.size()];
}

// A 16-bit unit as the file layer's wide reader gives it: sign-extended to 32 bits.
wchar_t fromFile(uint16_t unit) { return static_cast<int16_t>(unit); }

}  // namespace

TEST(NSStringUtilTest, EmptyAndNullTextsGiveTheEmptyString) {
    String empty;
    NSString* converted = NSStringUtil::convertWStringToNSString(&empty);
    ASSERT_NE(nil, converted);
    EXPECT_EQ(0u, [converted length]);
    converted = NSStringUtil::convertWStringToNSString(nullptr);
    ASSERT_NE(nil, converted);
    EXPECT_EQ(0u, [converted length]);
}

TEST(NSStringUtilTest, CodePointsAndInnerZeroUnitsAreKept) {
    String text(L"Come back \x00E9\x20AC\x1F600");
    EXPECT_TRUE([NSStringUtil::convertWStringToNSString(&text)
        isEqualToString:utf16({'C', 'o', 'm', 'e', ' ', 'b', 'a', 'c', 'k', ' ', 0xE9, 0x20AC, 0xD83D, 0xDE00})]);

    String withZero = units({L'a', 0, L'b'});
    NSString* converted = NSStringUtil::convertWStringToNSString(&withZero);
    ASSERT_EQ(3u, [converted length]);
    EXPECT_EQ(0, [converted characterAtIndex:1]);
    EXPECT_EQ('b', [converted characterAtIndex:2]);
}

TEST(NSStringUtilTest, SignExtendedFileUnitsAreReadAsTheirLow16Bits) {
    // Korean and Japanese reminder texts come from the data file this way.
    String korean = units({fromFile(0xB2E4), fromFile(0xC2DC), L' ', fromFile(0x3042)});
    EXPECT_TRUE([NSStringUtil::convertWStringToNSString(&korean) isEqualToString:utf16({0xB2E4, 0xC2DC, ' ', 0x3042})]);

    String narrowHigh("\xE9");  // the unit -23
    EXPECT_TRUE([NSStringUtil::convertWStringToNSString(&narrowHigh) isEqualToString:utf16({0xFFE9})]);
}

TEST(NSStringUtilTest, SurrogatePairsJoinAndInvalidUnitsBecomeReplacementCharacters) {
    String pair = units({fromFile(0xD83D), fromFile(0xDE00), 0xD83D, 0xDE00});
    EXPECT_TRUE([NSStringUtil::convertWStringToNSString(&pair) isEqualToString:utf16({0xD83D, 0xDE00, 0xD83D, 0xDE00})]);

    String invalid = units({L'a', fromFile(0xD800), L'b', fromFile(0xDC00), 0x110000, 0x7FFFFFFF, fromFile(0xDBFF)});
    NSString* converted = NSStringUtil::convertWStringToNSString(&invalid);
    ASSERT_NE(nil, converted);
    EXPECT_TRUE([converted isEqualToString:utf16({'a', 0xFFFD, 'b', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})]);

    String reversed = units({0xDE00, 0xD83D});
    EXPECT_TRUE([NSStringUtil::convertWStringToNSString(&reversed) isEqualToString:utf16({0xFFFD, 0xFFFD})]);
}
