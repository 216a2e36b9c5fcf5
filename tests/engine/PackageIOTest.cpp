/*
 * Tests PackageIO reads against packages laid out byte by byte by the fixture, and against plain
 * files and null handles. The tests cover bounded entry reads, typed and string reads, independent
 * read positions and seeking inside an entry's limits. They also check the package's
 * currentEntryMark and makeReady, which decide whether the shared package handle must be
 * repositioned before a read.
 */
#include "PackageFixture.h"
#include "engine/tarv_string_buffer.h"
#include <cstring>

using namespace velmar;
using testsupport::ByteWriter;
using Bytes = std::vector<uint8_t>;

namespace {

const Bytes TEN = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST_F(PackageTest, EntryReadsStopAtItsEnd) {
    writeAndOpen("game.pak", 0, {{"ten", TEN}, {"next", text("after")}});
    PackageFile* file = keep(PackageIO::openPackageFile("ten"));
    ASSERT_NE(nullptr, file);
    uint8_t out[16] = {};
    // Reads of 4, 4 and 4 give 4, 4 and 2, because only 10 bytes belong to the entry. The end flag
    // is set only once a read comes up short.
    EXPECT_EQ(4u, PackageIO::read(file, out, 4));
    EXPECT_EQ(4u, PackageIO::read(file, out + 4, 4));
    EXPECT_FALSE(PackageIO::eof(file));
    EXPECT_EQ(2u, PackageIO::read(file, out + 8, 4));
    EXPECT_TRUE(PackageIO::eof(file));
    EXPECT_EQ(TEN, Bytes(out, out + 10));
    EXPECT_EQ(0, out[10]) << "nothing of the next entry is delivered";

    PackageFile* whole = keep(PackageIO::openPackageFile("ten"));
    EXPECT_EQ(10u, PackageIO::read(whole, out, 10));
    EXPECT_TRUE(PackageIO::eof(whole)) << "reaching the end sets the flag";
}

TEST_F(PackageTest, TypedReadsOfAnEntry) {
    const Bytes content = ByteWriter()
                              .u8(0xE9).u8(0xE9).u8(2)
                              .u16(0x8001).u16(0x8001)
                              .i32(-2).u32(0xDEADBEEF)
                              .i64(-0x0102030405060708LL).i64(-1)
                              .f32(-1.5f)
                              .bytes({0x34, 0x12})
                              .data();
    writeAndOpen("game.pak", 0, {{"typed", content}, {"next", text("ZZZZ")}});
    PackageFile* file = keep(PackageIO::openPackageFile("typed"));
    ASSERT_NE(nullptr, file);
    // The byte 0xE9 is 233 unsigned, which as a signed byte is 233 - 256 = -23. The same bytes
    // read as s16 from 0x8001 give 32769 - 65536 = -32767.
    EXPECT_EQ(-23, PackageIO::read_s8(file));
    EXPECT_EQ(0xE9, PackageIO::read_u8(file));
    EXPECT_EQ(2, PackageIO::read_bool(file));
    EXPECT_EQ(-32767, PackageIO::read_s16(file));
    EXPECT_EQ(0x8001, PackageIO::read_u16(file));
    EXPECT_EQ(-2, PackageIO::read_s32(file));
    EXPECT_EQ(0xDEADBEEFu, PackageIO::read_u32(file));
    EXPECT_EQ(-0x0102030405060708LL, PackageIO::read_s64(file));
    EXPECT_EQ(0xFFFFFFFFFFFFFFFFull, PackageIO::read_u64(file));
    EXPECT_EQ(-1.5f, PackageIO::read_f32(file));
    EXPECT_FALSE(PackageIO::eof(file));
    // Two bytes are left and the next entry follows in the package file.
    EXPECT_EQ(0x1234, PackageIO::read_s32(file));
    EXPECT_TRUE(PackageIO::eof(file));
    // Once past the end, typed reads return zero.
    EXPECT_EQ(0, PackageIO::read_u8(file));
}

TEST_F(PackageTest, ReadersOfOnePackageNeverDisturbEachOther) {
    writeAndOpen("game.pak", 0, {{"a", text("ABCDEF")}, {"b", text("uvwxyz")}});
    PackageFile* a = keep(PackageIO::openPackageFile("a"));
    PackageFile* b = keep(PackageIO::openPackageFile("b"));
    PackageFile* a2 = keep(PackageIO::openPackageFile("a"));
    ASSERT_TRUE(a && b && a2);
    std::string order;
    for (int round = 0; round < 3; ++round) {
        // Each round reads a, b, a2 and a2. a2 advances twice per round, so after three rounds a
        // has delivered A to C while a2 has delivered all six bytes.
        for (PackageFile* file : {a, b, a2, a2}) order += static_cast<char>(PackageIO::read_u8(file));
    }
    // Two files on the same entry keep their own places.
    EXPECT_EQ("AuABBvCDCwEF", order);
    // Origin 0 counts from the entry start, so b moves to offset 1 and reads 'v' again, while a
    // continues at 'D'.
    PackageIO::seek(b, 1, 0);
    EXPECT_EQ('D', PackageIO::read_u8(a));
    EXPECT_EQ('v', PackageIO::read_u8(b));
}

TEST_F(PackageTest, MarkNamesTheLastReaderUntilAnOpenAsksThePackage) {
    const int high = writeAndOpen("high.pak", 5, {{"a", text("ABCD")}});
    const int low = writeAndOpen("low.pak", 1, {{"b", text("wxyz")}});
    PackageFile* a = keep(PackageIO::openPackageFile("a"));
    ASSERT_NE(nullptr, a);
    // The mark is -1 after an open because the lookup moved the package handle, so the next read
    // must reposition it.
    EXPECT_EQ(-1, manager().getPackageWithId(high)->currentEntryMark) << "opening moved the handle";
    EXPECT_EQ('A', PackageIO::read_u8(a));
    EXPECT_EQ(a->handle, manager().getPackageWithId(high)->currentEntryMark);

    // "b" is asked of the higher package first, then found in the lower one.
    PackageFile* b = keep(PackageIO::openPackageFile("b"));
    ASSERT_NE(nullptr, b);
    // The lookup for "b" touches both packages and clears both marks, so a's next read has to seek
    // the high package's handle back.
    EXPECT_EQ(-1, manager().getPackageWithId(high)->currentEntryMark);
    EXPECT_EQ(-1, manager().getPackageWithId(low)->currentEntryMark);
    EXPECT_EQ('B', PackageIO::read_u8(a));
    EXPECT_EQ('w', PackageIO::read_u8(b));
    EXPECT_EQ(b->handle, manager().getPackageWithId(low)->currentEntryMark);
}

TEST_F(PackageTest, MakeReadyKeepsOrRestartsTheEntry) {
    const int id = writeAndOpen("game.pak", 0, {{"a", text("ABCDEF")}, {"b", text("uvwxyz")}});
    _tarv_file_t* handle = manager().getPackageWithId(id)->file;
    PackageFile* a = keep(PackageIO::openPackageFile("a"));
    PackageFile* b = keep(PackageIO::openPackageFile("b"));
    ASSERT_TRUE(a && b);
    uint8_t bytes[2] = {};
    EXPECT_EQ(2u, PackageIO::read(a, bytes, 2));
    EXPECT_EQ('u', PackageIO::read_u8(b));

    // Kept: the handle is put back at a's next byte, away from where b left it.
    EXPECT_EQ(handle, PackageIO::makeReady(a, 1));
    uint64_t delivered = 0;
    EXPECT_EQ(2u, PackageIO::basicRead(handle, bytes, 2, a, &delivered));
    EXPECT_EQ(2u, delivered);
    EXPECT_EQ('C', bytes[0]);
    EXPECT_EQ('D', bytes[1]);

    // Not kept: the entry starts over.
    EXPECT_EQ(handle, PackageIO::makeReady(a, 0));
    EXPECT_EQ(static_cast<int64_t>(a->start), PackageIO::tell(a));
    EXPECT_EQ(2u, PackageIO::basicRead(a, bytes, 2));
    EXPECT_EQ('A', bytes[0]);
    EXPECT_EQ('B', bytes[1]);
}

// The header takes 8 bytes and the one-entry table 12, so the table ends at 20. The table offset
// of 80 puts the body record at 20 + 80 = 100, and the data begins after its 8-byte size, at 108.
TEST_F(PackageTest, SeekWithinAndAroundAnEntry) {
    // The body record of "ten" starts at absolute byte 100.
    ByteWriter().i32(0).i32(1).i32(hashOf("ten")).i64(80).bytes(Bytes(80, 0xEE)).i64(10).bytes(TEN).u32(0xAAAAAAAA)
        .writeTo(saved("game.pak"));
    openPackage("game.pak");
    PackageFile* file = keep(PackageIO::openPackageFile("ten"));
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(108, PackageIO::tell(file));

    // An origin-0 offset of 4 gives 112, which reads 4. Then an origin-1 offset of 2 from 113
    // gives 115, which reads 7, leaving the position at 116.
    EXPECT_EQ(0, PackageIO::seek(file, 4, 0));
    EXPECT_EQ(4, PackageIO::read_u8(file));
    EXPECT_EQ(0, PackageIO::seek(file, 2, 1));
    EXPECT_EQ(7, PackageIO::read_u8(file));

    // Before the start: refused, nothing moves.
    EXPECT_EQ(1, PackageIO::seek(file, -1, 0));
    // From 116, an offset of -9 would reach 107, one byte before the data, so it is refused like
    // -1 from the start. INT64_MIN and the unknown origin 7 are refused too.
    EXPECT_EQ(1, PackageIO::seek(file, -9, 1));
    EXPECT_EQ(1, PackageIO::seek(file, INT64_MIN, 1));
    EXPECT_EQ(1, PackageIO::seek(file, 0, 7));
    EXPECT_EQ(116, PackageIO::tell(file));
    // 116 - 8 = 108, the skip moves to 109, and the read returns byte 1.
    EXPECT_EQ(0, PackageIO::seek(file, -8, 1));
    EXPECT_EQ(0, PackageIO::skip(file, 1));
    EXPECT_EQ(1, PackageIO::read_u8(file));

    EXPECT_EQ(0, PackageIO::seek(file, -4, 2)) << "origin 2 goes to the end whatever the offset";
    // The end of the entry is 108 + 10 = 118. Reaching it by seeking does not set the end flag.
    EXPECT_EQ(118, PackageIO::tell(file));
    EXPECT_FALSE(PackageIO::eof(file));

    // Beyond the end: kept, and the next read comes up empty.
    EXPECT_EQ(3, PackageIO::seek(file, 15, 0));
    EXPECT_EQ(123, PackageIO::tell(file));
    EXPECT_EQ(3, PackageIO::seek(file, 0, 7));
    EXPECT_EQ(3, PackageIO::seek(file, INT64_MAX, 1));
    EXPECT_EQ(0, PackageIO::read_u8(file));
    EXPECT_TRUE(PackageIO::eof(file));

    // Back at the start the position moves, but the end flag stays.
    EXPECT_EQ(0, PackageIO::seek(file, 0, 0));
    EXPECT_EQ(108, PackageIO::tell(file));
    // The read still returns 0 because the end flag set earlier is not cleared by seeking.
    EXPECT_EQ(0, PackageIO::read_u8(file));
}

TEST_F(PackageTest, StringsOfAnEntry) {
    const Bytes content = ByteWriter()
                              .engineUnits({0x41, 0xFFE9, 0x43, 0x44, 0x45})
                              .u16(0x7777)
                              .engineString("hello")
                              .engineString("ab")
                              .engineUnits({1, 2, 3})
                              .engineString("skipped")
                              .engineString("wide")
                              .u8(9)
                              .data();
    writeAndOpen("game.pak", 0, {{"s", content}});
    PackageFile* file = keep(PackageIO::openPackageFile("s"));
    ASSERT_NE(nullptr, file);
    wchar_t units[3] = {L'#', L'#', L'#'};
    // Three slots hold two units and a terminator, and the count returned is the two stored. The
    // u16 read that follows shows that the rest of the string was still consumed.
    EXPECT_EQ(2u, PackageIO::read_str(file, units, 3));
    EXPECT_EQ(L'A', units[0]);
    EXPECT_EQ(-23, units[1]) << "units are sign-extended";
    EXPECT_EQ(L'\0', units[2]);
    EXPECT_EQ(0x7777, PackageIO::read_u16(file));

    StringBuffer buffer(4);
    // The return is the string's full length of 5, while the 4-slot buffer keeps "hel" plus a
    // terminator and reports no overflow.
    EXPECT_EQ(5, PackageIO::read_str(file, buffer));
    EXPECT_STREQ("hel", buffer.getCString());
    EXPECT_FALSE(buffer.hasOverflow());
    char text[2] = {'#', '#'};
    EXPECT_EQ(2, PackageIO::read_cstr(file, text, 2));
    EXPECT_STREQ("a", text);
    wchar_t untouched = L'#';
    // A zero-capacity read writes nothing but still consumes the {1,2,3} string. skip_str and
    // skip_wstr then pass "skipped" and "wide", which leaves the trailing 9.
    EXPECT_EQ(0u, PackageIO::read_str(file, &untouched, 0));
    EXPECT_EQ(L'#', untouched);
    EXPECT_EQ(0, PackageIO::skip_str(file));
    EXPECT_EQ(0, PackageIO::skip_wstr(file));
    EXPECT_EQ(9, PackageIO::read_u8(file));
}

TEST_F(PackageTest, PlainFilesReadThroughTheFileLayer) {
    ByteWriter().i32(-2).engineString("abc").u8(5).writeTo(saved("plain.bin"));
    PackageFile* file = keep(PackageIO::open("plain.bin"));
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(-2, PackageIO::read_s32(file));
    // The size is 4 + 8 + 1 = 13 bytes, which puts the string field at 8 bytes.
    EXPECT_EQ(13, PackageIO::size(file));
    EXPECT_EQ(4, PackageIO::tell(file)) << "measuring the size keeps the place";
    EXPECT_EQ(0, PackageIO::skip_str(file));
    EXPECT_EQ(5, PackageIO::read_u8(file));
    // Unlike a package entry, reading a plain file's last byte leaves the end flag clear. Only the
    // failed read sets it.
    EXPECT_FALSE(PackageIO::eof(file));
    EXPECT_EQ(0, PackageIO::read_u8(file));
    EXPECT_TRUE(PackageIO::eof(file));
    EXPECT_EQ(0, PackageIO::seek(file, 0, 0));
    EXPECT_EQ(1, PackageIO::seek(file, -1, 0));
}

TEST_F(PackageTest, NullFileReadsNothing) {
    uint8_t byte = 7;
    // The buffer is left untouched on a null file.
    EXPECT_EQ(0u, PackageIO::read(nullptr, &byte, 1));
    EXPECT_EQ(7, byte);
    EXPECT_EQ(0, PackageIO::read_s32(nullptr));
    EXPECT_EQ(0.0f, PackageIO::read_f32(nullptr));
    char text[4] = "xy";
    EXPECT_EQ(0, PackageIO::read_cstr(nullptr, text, 4));
    // read_cstr still empties the destination string before returning 0.
    EXPECT_STREQ("", text);
    EXPECT_EQ(1, PackageIO::seek(nullptr, 0, 0));
    EXPECT_EQ(1, PackageIO::skip_str(nullptr));
    EXPECT_EQ(-1, PackageIO::tell(nullptr));
    EXPECT_EQ(0, PackageIO::size(nullptr));
    EXPECT_TRUE(PackageIO::eof(nullptr));
    EXPECT_EQ(nullptr, PackageIO::file_str(nullptr));
    EXPECT_EQ(nullptr, PackageIO::makeReady(nullptr, 1));
    PackageIO::close(nullptr);
}

}  // namespace
