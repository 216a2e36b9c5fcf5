/*
 * Checks the byte-stream functions over a fixed memory buffer, and the ByteChunk getters. Every
 * test builds a Stream that owns its bytes, so writes can be checked against the buffer
 * afterwards. End-of-file reports a position past the last byte. A transfer cut short leaves the
 * position there, while a read that moves no bytes leaves it where it was. Values are
 * little-endian, and strings are a 16-bit unit count followed by 16-bit units.
 */
#include "engine/io/ByteChunk.h"
#include "engine/io/tarv_io.h"
#include "engine/tarv_string_buffer.h"
#include "support/ByteWriter.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

using namespace velmar;
using testsupport::ByteWriter;
using Bytes = std::vector<uint8_t>;

namespace {

// A stream over its own copy of the bytes.
struct Stream : _tarv_stream_t {
    // The base is built first and the vector member next, so the body can point the stream at the
    // vector's buffer, which stays put while the Stream lives.
    explicit Stream(Bytes content) : _tarv_stream_t(), bytes(std::move(content)) {
        tarv_io_init(this, bytes.data(), bytes.size());
    }
    explicit Stream(const ByteWriter& writer) : Stream(writer.data()) {}
    Bytes bytes;
};

// ---- Raw bytes and position ----

TEST(ByteStreamTest, ShortRawReadLeavesThePositionOnePastTheEnd) {
    Stream s({1, 2, 3, 4});
    uint8_t out[10] = {};
    // Four bytes come back, and the position lands on 5, one past the last byte, which is what
    // marks end-of-file.
    EXPECT_EQ(4u, tarv_io_read(&s, out, 10));
    EXPECT_EQ(Bytes({1, 2, 3, 4}), Bytes(out, out + 4));
    EXPECT_EQ(5u, tarv_stream_tell(&s));
    EXPECT_TRUE(tarv_io_eof(&s));
    EXPECT_EQ(0u, tarv_io_read(&s, out, 1));
    EXPECT_EQ(5u, tarv_stream_tell(&s));
}

TEST(ByteStreamTest, ReadingExactlyToTheEndIsNotEof) {
    Stream s({1, 2, 3, 4});
    uint8_t out[4];
    EXPECT_EQ(4u, tarv_io_read(&s, out, 4));
    EXPECT_EQ(4u, tarv_stream_tell(&s));
    // Reading exactly to the last byte stops at 4 without end-of-file. A u8 read there then gets
    // nothing, answers 0, and leaves both the position and end-of-file unchanged.
    EXPECT_FALSE(tarv_io_eof(&s));
    EXPECT_EQ(0, tarv_io_read_u8(&s));
    EXPECT_EQ(4u, tarv_stream_tell(&s));
    EXPECT_FALSE(tarv_io_eof(&s));
}

TEST(ByteStreamTest, ZeroByteTransfersMoveNothing) {
    Stream s({1, 2, 3, 4});
    tarv_io_skip(&s, 2);
    uint8_t byte = 9;
    EXPECT_EQ(0u, tarv_io_read(&s, &byte, 0));
    EXPECT_EQ(0u, tarv_io_write(&s, &byte, 0));
    EXPECT_EQ(2u, tarv_stream_tell(&s));
    EXPECT_EQ(Bytes({1, 2, 3, 4}), s.bytes);
}

TEST(ByteStreamTest, WritesOverwriteInPlaceAndStopAtTheEnd) {
    Stream s({0, 0, 0, 0, 0});
    tarv_io_write_u8(&s, 0xAB);
    tarv_io_write_s16(&s, -2);
    tarv_io_write_u32(&s, 0x44332211);  // two bytes fit: the low-order ones
    EXPECT_EQ(Bytes({0xAB, 0xFE, 0xFF, 0x11, 0x22}), s.bytes);
    // Only two bytes of the u32 fit, so the position goes one past the end to 6, and later writes
    // change nothing.
    EXPECT_EQ(6u, tarv_stream_tell(&s));
    EXPECT_TRUE(tarv_io_eof(&s));
    tarv_io_write_u8(&s, 0x77);
    EXPECT_EQ(Bytes({0xAB, 0xFE, 0xFF, 0x11, 0x22}), s.bytes);

    // Seventeen bytes hold all the writes exactly (1+1+2+4+4+3+2), so the stream ends on its last
    // byte without end-of-file.
    Stream all(Bytes(17));
    tarv_io_write_s8(&all, -23);
    tarv_io_write_bool(&all, 1);
    tarv_io_write_u16(&all, 0xBEEF);
    tarv_io_write_s32(&all, -3);
    tarv_io_write_f32(&all, 0.1f);
    const uint8_t raw[] = {1, 2, 3};
    EXPECT_EQ(3u, tarv_io_write(&all, raw, 3));
    tarv_io_write_u16(&all, 0x0605);
    ByteWriter expected;
    expected.u8(0xE9).u8(1).u16(0xBEEF).i32(-3).f32(0.1f).bytes({1, 2, 3}).u16(0x0605);
    EXPECT_EQ(expected.data(), all.bytes);
    EXPECT_FALSE(tarv_io_eof(&all));
}

TEST(ByteStreamTest, SkipIsUnboundedButNeverWraps) {
    Stream s({1, 2});
    // A skip moves the position past the end without clamping it to the size.
    tarv_io_skip(&s, 10);
    EXPECT_EQ(10u, tarv_stream_tell(&s));
    EXPECT_TRUE(tarv_io_eof(&s));
    EXPECT_EQ(0, tarv_io_read_u8(&s));
    // A skip that would overflow stops at the largest position instead of wrapping to a small one.
    tarv_io_skip(&s, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(std::numeric_limits<uint64_t>::max(), tarv_stream_tell(&s));
    EXPECT_TRUE(tarv_io_eof(&s));
}

// ---- Typed reads ----

TEST(ByteStreamTest, TypedReadsAreLittleEndianWithTheirExtension) {
    // 0xFF reads as −1 as s8 and 255 as u8. The bool read gives back the stored byte 2 rather than
    // 1, and 0x8001 reads as −32767 as s16.
    Stream s(ByteWriter().u8(0xFF).u8(0xFF).u8(0x02).u16(0x8001).u16(0x8001).u32(0xDEADBEEF).i32(-2).f32(-1.5f));
    EXPECT_EQ(-1, tarv_io_read_s8(&s));
    EXPECT_EQ(255, tarv_io_read_u8(&s));
    EXPECT_EQ(2, tarv_io_read_bool(&s));
    EXPECT_EQ(0x8001, tarv_io_read_u16(&s));
    EXPECT_EQ(-32767, tarv_io_read_s16(&s));
    EXPECT_EQ(0xDEADBEEFu, tarv_io_read_u32(&s));
    EXPECT_EQ(-2, tarv_io_read_s32(&s));
    EXPECT_EQ(-1.5f, tarv_io_read_f32(&s));
    EXPECT_FALSE(tarv_io_eof(&s));
    // At the end a float read finds no bytes, answers 0, and does not set end-of-file.
    EXPECT_EQ(0.0f, tarv_io_read_f32(&s));
    EXPECT_FALSE(tarv_io_eof(&s));
}

TEST(ByteStreamTest, ValueCutShortKeepsZerosInItsHighBytes) {
    Stream s({0x34, 0x12});
    // The two bytes fill the low half and the missing high bytes stay zero, giving 0x1234; the
    // position goes one past the end.
    EXPECT_EQ(0x1234, tarv_io_read_s32(&s));
    EXPECT_TRUE(tarv_io_eof(&s));
    EXPECT_EQ(3u, tarv_stream_tell(&s));
}

// ---- Strings ----

TEST(ByteStreamTest, WrittenStringsSignExtendEachCharacter) {
    struct Case {
        const char* text;
        Bytes bytes;
    } cases[] = {
        {"", {0, 0}},
        {nullptr, {0, 0}},
        {"ab", {2, 0, 0x61, 0, 0x62, 0}},
        {"\xE9", {1, 0, 0xE9, 0xFF}},
    };
    // Each character becomes one 16-bit unit after a 16-bit count. Null and empty texts both write
    // only a zero count, and 0xE9 as a signed char extends to 0xFFE9.
    for (const Case& c : cases) {
        Stream s(Bytes(8, 0xCC));
        tarv_io_write_cstr(&s, c.text);
        EXPECT_EQ(c.bytes.size(), tarv_stream_tell(&s)) << (c.text ? c.text : "null");
        EXPECT_EQ(c.bytes, Bytes(s.bytes.begin(), s.bytes.begin() + c.bytes.size()));
    }
}

TEST(ByteStreamTest, TextTooLongForTheCountIsRefused) {
    // 65535 characters is the largest count the 16-bit prefix holds, so it is written as 0xFF
    // 0xFF.
    const std::string longest(65535, 'x');
    Stream fits(Bytes(2 + 2 * longest.size()));
    tarv_io_write_cstr(&fits, longest.c_str());
    EXPECT_EQ(fits.bytes.size(), tarv_stream_tell(&fits));
    EXPECT_EQ(0xFF, fits.bytes[0]);
    EXPECT_EQ(0xFF, fits.bytes[1]);

    const std::string tooLong(65536, 'x');
    Stream refused(Bytes(2 + 2 * tooLong.size(), 0xCC));
    // 65536 characters would overflow the count. The buffer keeps its fill, yet the stream reports
    // end-of-file.
    tarv_io_write_cstr(&refused, tooLong.c_str());
    EXPECT_EQ(Bytes(refused.bytes.size(), 0xCC), refused.bytes) << "nothing is written";
    EXPECT_TRUE(tarv_io_eof(&refused));
}

TEST(ByteStreamTest, WideStringsAreZeroExtendedAndBounded) {
    // Five units, then a marker, then a one-unit string. With room for three, the read stores two
    // units and a terminator but answers the full count 5 and consumes all five units, so the
    // marker comes next.
    Stream s(ByteWriter().engineUnits({0x41, 0xFFE9, 0x43, 0x44, 0x45}).u16(0x7777).engineUnits({0x8000}));
    wchar_t units[3] = {L'#', L'#', L'#'};
    EXPECT_EQ(5, tarv_io_read_str(&s, units, 3));
    EXPECT_EQ(L'A', units[0]);
    // The unit 0xFFE9 stays as it is in the wider wchar_t: units are zero-extended, not
    // sign-extended.
    EXPECT_EQ(static_cast<wchar_t>(0xFFE9), units[1]);
    EXPECT_EQ(L'\0', units[2]);
    EXPECT_EQ(0x7777, tarv_io_read_u16(&s));

    // Capacity 0 stores nothing and still consumes the string.
    wchar_t untouched = L'#';
    EXPECT_EQ(1, tarv_io_read_str(&s, &untouched, 0));
    EXPECT_EQ(L'#', untouched);
    EXPECT_EQ(s.bytes.size(), tarv_stream_tell(&s));
}

TEST(ByteStreamTest, NarrowStringsKeepLowBytesWithinTheCapacity) {
    // Narrow reads keep each unit's low byte, so 0x141 becomes 'A'. Capacity 3 holds two
    // characters and the terminator, while the answer is still the full count 4.
    Stream s(ByteWriter().engineUnits({0x141, 0x42, 0x43, 0x44}).engineString("hello").engineString("ok").u8(9));
    char text[3] = {'#', '#', '#'};
    EXPECT_EQ(4, tarv_io_read_cstr(&s, text, 3));
    EXPECT_STREQ("AB", text);

    StringBuffer buffer(4);
    // The buffer of 4 takes three characters of "hello" plus the terminator; the shortening does
    // not set its overflow flag.
    EXPECT_EQ(5, tarv_io_read_str(&s, buffer));
    EXPECT_STREQ("hel", buffer.getCString());
    EXPECT_FALSE(buffer.hasOverflow());

    // A null destination stores nothing, but the read still answers the length and consumes the
    // string.
    EXPECT_EQ(2, tarv_io_read_cstr(&s, nullptr, 10));
    EXPECT_EQ(9, tarv_io_read_u8(&s));
}

TEST(ByteStreamTest, SkippedStringAnswersItsSpanHeldOrNot) {
    Stream s(ByteWriter().engineString("abc").u16(10).u32(0));
    // The span is the 2-byte count plus 2 bytes per unit: 2 + 3·2 = 8 for "abc". A count of 10
    // spans 22 bytes although only 4 remain, and the position still advances to 30.
    EXPECT_EQ(8, tarv_io_skip_str(&s));
    EXPECT_EQ(8u, tarv_stream_tell(&s));
    EXPECT_EQ(22, tarv_io_skip_str(&s));
    EXPECT_EQ(30u, tarv_stream_tell(&s));
    EXPECT_TRUE(tarv_io_eof(&s));
}

// ---- Set-up and null arguments ----

TEST(ByteStreamTest, HeapStreamCoversTheBufferWithoutOwningIt) {
    Bytes bytes = {5, 6};
    // The heap stream points at the caller's vector. Closing it clears its buffer and size, and
    // freeing it leaves the vector's bytes untouched.
    _tarv_stream_t* stream = tarv_io_malloc(bytes.data(), bytes.size());
    ASSERT_NE(nullptr, stream);
    EXPECT_EQ(0x0605, tarv_io_read_u16(stream));
    tarv_io_close(stream);
    EXPECT_EQ(0u, stream->size);
    EXPECT_EQ(nullptr, stream->buffer);
    EXPECT_EQ(0, tarv_io_read_u8(stream));
    tarv_io_free(stream);
    EXPECT_EQ(Bytes({5, 6}), bytes);

    // tarv_malloc answers zero-filled memory, which the test releases with free.
    uint8_t* zeroed = static_cast<uint8_t*>(tarv_malloc(16));
    ASSERT_NE(nullptr, zeroed);
    EXPECT_EQ(Bytes(16, 0), Bytes(zeroed, zeroed + 16));
    free(zeroed);
}

TEST(ByteStreamTest, NullArgumentsAreSafe) {
    // A null stream reports end-of-file and position 0, its reads answer 0, and skipping a string
    // answers 2. The write, skip and init calls on it just return.
    EXPECT_TRUE(tarv_io_eof(nullptr));
    EXPECT_EQ(0u, tarv_stream_tell(nullptr));
    EXPECT_EQ(0u, tarv_io_read(nullptr, nullptr, 4));
    EXPECT_EQ(0, tarv_io_read_s32(nullptr));
    EXPECT_EQ(0, tarv_io_read_str(nullptr, nullptr, 4));
    EXPECT_EQ(2, tarv_io_skip_str(nullptr));
    tarv_io_write_cstr(nullptr, "x");
    tarv_io_write_u32(nullptr, 1);
    tarv_io_skip(nullptr, 1);
    tarv_io_init(nullptr, nullptr, 1);

    _tarv_stream_t overNothing;
    // A null buffer gives a size of zero whatever size is passed, so reads find nothing.
    tarv_io_init(&overNothing, nullptr, 100);
    EXPECT_EQ(0u, overNothing.size);
    EXPECT_EQ(0, tarv_io_read_u8(&overNothing));

    Stream s({1, 2, 3});
    // A null destination or source moves no bytes and leaves the position at 0.
    EXPECT_EQ(0u, tarv_io_read(&s, nullptr, 2));
    EXPECT_EQ(0u, tarv_io_write(&s, nullptr, 2));
    EXPECT_EQ(0u, tarv_stream_tell(&s));
}

// ---- Byte chunks ----

TEST(ByteChunkTest, TypedGettersReadTheOwnedArray) {
    static_assert(!std::is_copy_constructible<ByteChunk>::value && !std::is_copy_assignable<ByteChunk>::value,
                  "a chunk owns its array alone");
    const Bytes bytes = ByteWriter().i32(-2).i32(0x01020304).u8(0xE9).u8(0x02).data();
    ByteChunk chunk;
    // A new chunk has no array, so getChar() answers null.
    EXPECT_EQ(nullptr, chunk.getChar());
    chunk.size = static_cast<int32_t>(bytes.size());
    chunk.data = new char[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), chunk.data);
    // getS32 takes a 4-byte word index, so index 1 reads bytes 4 to 7. getBOOL and getChar take a
    // byte offset and read it unsigned and signed, so 0xE9 gives 233 and −23.
    EXPECT_EQ(-2, chunk.getS32(0));
    EXPECT_EQ(0x01020304, chunk.getS32(1));
    EXPECT_EQ(0xE9, chunk.getBOOL(8));
    EXPECT_EQ(-23, chunk.getChar(8));
    EXPECT_EQ(2, chunk.getBOOL(9));
    // Without an offset, getChar answers the array itself.
    EXPECT_EQ(chunk.data, chunk.getChar());
}

TEST(ByteChunkTest, FloatsTruncateTowardZeroAndSaturateLikeTheDevice) {
    struct Case {
        float value;
        int32_t expected;
    } cases[] = {
        {2.75f, 2},
        {-2.75f, -2},
        {0.5f, 0},
        {2147483520.0f, 2147483520},
        {2147483648.0f, INT_MAX},
        {3e9f, INT_MAX},
        {std::numeric_limits<float>::infinity(), INT_MAX},
        {-2147483648.0f, INT_MIN},
        {-3e9f, INT_MIN},
        {-std::numeric_limits<float>::infinity(), INT_MIN},
        {std::nanf(""), 0},
    };
    // Conversion truncates toward zero and clamps. 2147483520, the largest float below 2^31,
    // converts exactly. 2^31 and above give INT_MAX, −2^31 and below give INT_MIN, and NaN gives
    // 0.
    for (const Case& c : cases) {
        ByteChunk chunk;
        chunk.data = new char[4];
        const Bytes bytes = ByteWriter().f32(c.value).data();
        std::copy(bytes.begin(), bytes.end(), chunk.data);
        EXPECT_EQ(c.expected, chunk.getF32(0)) << c.value;
    }
}

}  // namespace
