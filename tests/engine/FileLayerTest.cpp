/*
 * Exercises the tarv_file layer on real files under the fixture's temporary save and bundle roots.
 * Opening joins a name to a root: read modes 0 and 3 try the save root and then the bundle, while
 * write and append modes use the save root only; tarv_file_actual_path names the file an open
 * would choose. On an open handle, typed values and engine strings (a 16-bit count, then 16-bit
 * units) are little-endian. One flag, read through tarv_file_eof, is set by short reads and failed
 * writes, stops later reads and writes, and makes tarv_file_close_crc32 fail.
 */
#include "FailingStreams.h"
#include "FileLayerFixture.h"
#include "engine/tarv_string_buffer.h"
#include "sim/Folders.h"
#include <cerrno>
#include <cstring>
#include <memory>

using namespace velmar;
using testsupport::ByteWriter;
using Bytes = std::vector<uint8_t>;

namespace {

// ---- Roots and opening ----

TEST_F(FileLayerTest, RootsComeFromThePlatformFolders) {
    // Each root is the platform folder with a separator appended.
    EXPECT_EQ(folders.documents() + "/", tarv_ios_save_path);
    EXPECT_EQ(folders.bundle() + "/", tarv_ios_bundle_path);
}

TEST_F(FileLayerTest, RootsKeepNonAsciiFolderNames) {
    // The folder name contains bytes above 0x7F and a space.
    std::string documents = folders.documents() + "/J\xC3\xB6rg \xE2\x82\xAC";
    std::filesystem::create_directories(documents);
    sim::setDocumentsFolder(documents);
    // The roots are taken from the platform at init, so the new documents folder counts only after
    // this call.
    tarv_file_init();
    EXPECT_EQ(documents + "/", tarv_ios_save_path);
    // A mode 1 open creates the file, which shows the stored root works as a real path.
    tarv_file_close(tarv_file_open("n.bin", 1));
    EXPECT_TRUE(exists(documents + "/n.bin"));
}

TEST_F(FileLayerTest, ReadFallsBackToTheBundle) {
    ByteWriter().u8(7).writeTo(bundled("only-bundled.bin"));
    // Both read modes fall back when the save root has no copy.
    for (tarv_file_mode_t mode : {0, 3}) {
        _tarv_file_t* file = tarv_file_open("only-bundled.bin", mode);
        ASSERT_NE(nullptr, file) << "mode " << mode;
        EXPECT_EQ(7, tarv_file_read_u8(file));
        tarv_file_close(file);
    }
    EXPECT_TRUE(tarv_file_exists("only-bundled.bin"));

    // Writing creates the save root's own copy, which reads take first from then on.
    _tarv_file_t* written = tarv_file_open("only-bundled.bin", 1);
    ASSERT_NE(nullptr, written);
    tarv_file_write_u8(written, 9);
    tarv_file_close(written);
    EXPECT_EQ(Bytes({9}), bytesOf(saved("only-bundled.bin")));
    EXPECT_EQ(Bytes({7}), bytesOf(bundled("only-bundled.bin")));
    // The save root's copy now shadows the bundle's 7.
    _tarv_file_t* read = tarv_file_open("only-bundled.bin", 0);
    EXPECT_EQ(9, tarv_file_read_u8(read));
    tarv_file_close(read);

    EXPECT_FALSE(tarv_file_exists("missing.bin"));
    // A name absent from both roots gives null.
    EXPECT_EQ(nullptr, tarv_file_open("missing.bin", 0));
}

// Only a file absent from the save root gives way to the bundle's copy: a save that is there but
// fails to open fails the read, so the shipped default never stands in for the player's file.
TEST_F(FileLayerTest, ReadFallsBackOnlyForFilesAbsentFromTheSaveRoot) {
    // Installed before any open in this test and kept until its end, so every open below goes
    // through it.
    testsupport::FailingStreams streams;
    struct Case {
        const char* what;
        const char* name;
        int openError;  // made to fail the open of the saved file; 0 for none
        bool fromBundle;
    } cases[] = {
        {"absent", "absent.txt", 0, true},
        {"a folder on its path is a file", "file/progress.txt", 0, true},
        {"a link to itself", "loop.txt", 0, false},
        {"unreadable", "denied.txt", EACCES, false},
        {"device error", "broken.txt", EIO, false},
    };
    // A plain file named file makes the path file/progress.txt fail on its folder part. The test
    // expects this to count as absence, as ENOTDIR would.
    ByteWriter().u8(9).writeTo(saved("file"));
    // The relative target resolves within the same folder to the link itself, so opening it fails
    // with a link loop rather than "not found".
    std::filesystem::create_symlink("loop.txt", saved("loop.txt"));
    for (const Case& c : cases) {
        // Each case gets a bundle copy holding 7, with any parent folders created first.
        std::filesystem::create_directories(std::filesystem::path(bundled(c.name)).parent_path());
        ByteWriter().u8(7).writeTo(bundled(c.name));
        // Only the cases with an open error get a saved copy holding 9 and a registered failure.
        if (c.openError == 0) continue;
        ByteWriter().u8(9).writeTo(saved(c.name));
        streams.failOpen(saved(c.name), c.openError);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (tarv_file_mode_t mode : {0, 3}) {
            _tarv_file_t* file = tarv_file_open(c.name, mode);
            EXPECT_EQ(c.fromBundle, file != nullptr) << "mode " << mode;
            if (file != nullptr) EXPECT_EQ(7, tarv_file_read_u8(file));
            tarv_file_close(file);
        }
        EXPECT_EQ(c.fromBundle, tarv_file_exists(c.name));
        // The actual path names the bundle for cases that fall back and the save root otherwise,
        // even where opening that file fails.
        EXPECT_EQ((c.fromBundle ? tarv_ios_bundle_path : tarv_ios_save_path) + c.name, tarv_file_actual_path(c.name, 0));
    }
}

TEST_F(FileLayerTest, GivenRootIsJoinedWithoutSeparator) {
    ByteWriter().u8(1).writeTo(saved("prefix.bin"));
    ByteWriter().u8(2).writeTo(bundled("fix.bin"));
    std::string root = folders.documents() + "/pre";
    // The root "…/pre" joined with "fix.bin" names "…/prefix.bin", which holds 1, so the given
    // root wins over the bundle's copy holding 2.
    _tarv_file_t* file = tarv_file_open("fix.bin", 0, 0, root.c_str());
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(1, tarv_file_read_u8(file));
    tarv_file_close(file);

    // Under a root where the name is missing, the bundle root is tried.
    std::string elsewhere = folders.documents() + "/nowhere/";
    file = tarv_file_open("fix.bin", 3, 0, elsewhere.c_str());
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(2, tarv_file_read_u8(file));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, AppendModesNeverTryTheBundle) {
    ByteWriter().u8(1).writeTo(bundled("log.bin"));
    // Modes 2, 7 and -1 each append one byte, with -1 stored as 0xFF. The save copy starts empty,
    // and the bundle's copy is never touched.
    for (tarv_file_mode_t mode : {2, 7, -1}) {
        _tarv_file_t* file = tarv_file_open("log.bin", mode);
        ASSERT_NE(nullptr, file) << "mode " << mode;
        tarv_file_write_u8(file, static_cast<uint8_t>(mode));
        tarv_file_close(file);
    }
    EXPECT_EQ(Bytes({2, 7, 0xFF}), bytesOf(saved("log.bin")));
    EXPECT_EQ(Bytes({1}), bytesOf(bundled("log.bin")));
}

TEST_F(FileLayerTest, NullNames) {
    EXPECT_EQ(nullptr, tarv_file_open(nullptr, 0));
    EXPECT_EQ(nullptr, tarv_file_open(nullptr, 1, 1, "/tmp/"));
    EXPECT_EQ(nullptr, tarv_file_safe_open(nullptr, 1));
    EXPECT_FALSE(tarv_file_exists(nullptr));
    EXPECT_EQ("", tarv_file_actual_path(nullptr, 0));
    // Closing null does nothing and must not crash.
    tarv_file_close(nullptr);
}

TEST_F(FileLayerTest, SafeOpenCreatesFoldersOnlyForWriting) {
    // A plain open creates no folders. A safe open in read mode creates none either, as the
    // missing x folder shows.
    EXPECT_EQ(nullptr, tarv_file_open("a/b/direct.bin", 1));
    EXPECT_EQ(nullptr, tarv_file_safe_open("x/y/read.bin", 0));
    EXPECT_FALSE(exists(saved("x")));

    _tarv_file_t* file = tarv_file_safe_open("a/b/c.bin", 1);
    ASSERT_NE(nullptr, file);
    tarv_file_close(file);
    EXPECT_TRUE(exists(saved("a/b/c.bin")));
    // A safe open in write mode creates a/b, and the folders it creates are not excluded from
    // backup.
    EXPECT_FALSE(sim::isExcludedFromBackup(saved("a/b")));
}

TEST_F(FileLayerTest, WrittenFilesCanBeExcludedFromBackup) {
    // A third argument of 1 excludes a written file from backup. Only the file is excluded, never
    // a folder created on the way, and a read-mode open ignores the argument.
    tarv_file_close(tarv_file_open("marked.bin", 1, 1));
    tarv_file_close(tarv_file_safe_open("deep/marked.bin", 1, 1));
    tarv_file_close(tarv_file_open("plain.bin", 1));
    ByteWriter().u8(0).writeTo(saved("read.bin"));
    tarv_file_close(tarv_file_open("read.bin", 0, 1));

    EXPECT_TRUE(sim::isExcludedFromBackup(saved("marked.bin")));
    EXPECT_TRUE(sim::isExcludedFromBackup(saved("deep/marked.bin")));
    EXPECT_FALSE(sim::isExcludedFromBackup(saved("deep")));
    EXPECT_FALSE(sim::isExcludedFromBackup(saved("plain.bin")));
    EXPECT_FALSE(sim::isExcludedFromBackup(saved("read.bin")));
}

TEST_F(FileLayerTest, ActualPathFollowsTheOpenRules) {
    ByteWriter().u8(0).writeTo(saved("both.bin"));
    ByteWriter().u8(0).writeTo(bundled("both.bin"));
    EXPECT_EQ(tarv_ios_save_path + "both.bin", tarv_file_actual_path("both.bin", 0));
    // A missing name resolves to the bundle in read mode 3 and to the save root in modes 1 and 2.
    // Asking creates nothing and leaves existing contents as they were.
    EXPECT_EQ(tarv_ios_bundle_path + "missing.bin", tarv_file_actual_path("missing.bin", 3));
    EXPECT_EQ(tarv_ios_save_path + "missing.bin", tarv_file_actual_path("missing.bin", 1));
    EXPECT_EQ(tarv_ios_save_path + "missing.bin", tarv_file_actual_path("missing.bin", 2));
    EXPECT_FALSE(exists(saved("missing.bin")));
    EXPECT_EQ(Bytes({0}), bytesOf(saved("both.bin")));
}

// ---- Typed values ----

TEST_F(FileLayerTest, TypedReadsAreLittleEndian) {
    // On disk: E9 E9 02, then EF BE and 01 80, then EF BE AD DE, FE FF FF FF, and so on.
    ByteWriter()
        .u8(0xE9)
        .u8(0xE9)
        .u8(2)
        .u16(0xBEEF)
        .u16(0x8001)
        .u32(0xDEADBEEF)
        .i32(-2)
        .f32(-1.5f)
        .i64(-0x0102030405060708LL)
        .u32(0xFFFFFFFF)
        .writeTo(saved("typed.bin"));
    _tarv_file_t* file = tarv_file_open("typed.bin", 0);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(0xE9, tarv_file_read_u8(file));
    // The same byte read signed gives 233 − 256 = -23.
    EXPECT_EQ(-23, tarv_file_read_s8(file));
    // The bool read answers the raw byte, 2, not 1.
    EXPECT_EQ(2, tarv_file_read_bool(file));
    EXPECT_EQ(0xBEEF, tarv_file_read_u16(file));
    // 0x8001 − 0x10000 = -32767.
    EXPECT_EQ(-32767, tarv_file_read_s16(file));
    EXPECT_EQ(0xDEADBEEFu, tarv_file_read_u32(file));
    EXPECT_EQ(-2, tarv_file_read_s32(file));
    EXPECT_EQ(-1.5f, tarv_file_read_f32(file));
    EXPECT_EQ(-0x0102030405060708LL, tarv_file_read_s64(file));
    EXPECT_EQ(0xFFFFFFFFu, read_crc32(file));
    // Reading exactly up to the end leaves the flag clear; only the read that comes up short sets
    // it and answers 0.
    EXPECT_FALSE(tarv_file_eof(file));
    EXPECT_EQ(0, tarv_file_read_u8(file));
    EXPECT_TRUE(tarv_file_eof(file));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, TypedWritesAreLittleEndian) {
    _tarv_file_t* file = tarv_file_open("typed.bin", 1);
    ASSERT_NE(nullptr, file);
    tarv_file_write_u8(file, 0xAB);
    tarv_file_write_s8(file, -23);
    tarv_file_write_bool(file, true);
    tarv_file_write_bool(file, false);
    tarv_file_write_u16(file, 0xBEEF);
    tarv_file_write_s16(file, -2);
    tarv_file_write_u32(file, 0xDEADBEEF);
    tarv_file_write_s32(file, -3);
    tarv_file_write_f32(file, 0.1f);
    const uint8_t raw[] = {1, 2, 3};
    tarv_file_write(file, raw, sizeof raw);
    EXPECT_FALSE(tarv_file_eof(file));
    tarv_file_close(file);
    ByteWriter expected;
    // true is written as 1 and false as 0, and the s16 value -2 becomes FE FF.
    expected.u8(0xAB).u8(0xE9).u8(1).u8(0).u16(0xBEEF).u16(0xFFFE).u32(0xDEADBEEF).i32(-3).f32(0.1f).bytes({1, 2, 3});
    EXPECT_EQ(expected.data(), bytesOf(saved("typed.bin")));
}

// A read of fewer bytes than its width, signed or unsigned, sets the flag; the bytes that came
// fill the low-order positions; every later read answers 0.
TEST_F(FileLayerTest, ShortTypedReadsSetTheFlag) {
    struct Case {
        const char* name;
        Bytes content;
        uint64_t (*read)(_tarv_file_t*);
        uint64_t value;
    } cases[] = {
        {"u32 of 3", {1, 2, 3}, [](_tarv_file_t* f) -> uint64_t { return tarv_file_read_u32(f); }, 0x030201},
        {"s32 of 3", {1, 2, 3}, [](_tarv_file_t* f) -> uint64_t { return uint32_t(tarv_file_read_s32(f)); }, 0x030201},
        {"u16 of 1", {0x7F}, [](_tarv_file_t* f) -> uint64_t { return tarv_file_read_u16(f); }, 0x7F},
        {"s16 of 1", {0x7F}, [](_tarv_file_t* f) -> uint64_t { return uint16_t(tarv_file_read_s16(f)); }, 0x7F},
        {"f32 of 2", {0xAB, 0xCD},
         [](_tarv_file_t* f) -> uint64_t {
             float value = tarv_file_read_f32(f);
             uint32_t bits;
             std::memcpy(&bits, &value, sizeof bits);
             return bits;
         },
         0xCDAB},
        {"s64 of 7", {1, 1, 1, 1, 1, 1, 1},
         [](_tarv_file_t* f) -> uint64_t { return uint64_t(tarv_file_read_s64(f)); }, 0x01010101010101},
        {"u8 of 0", {}, [](_tarv_file_t* f) -> uint64_t { return tarv_file_read_u8(f); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter().bytes(c.content).writeTo(saved("short.bin"));
        _tarv_file_t* file = tarv_file_open("short.bin", 0);
        ASSERT_NE(nullptr, file);
        EXPECT_EQ(c.value, c.read(file));
        EXPECT_TRUE(tarv_file_eof(file));
        // Seeking back to the start does not clear the flag.
        tarv_file_seek(file, 0, 0);
        EXPECT_EQ(0u, tarv_file_read_u8(file));  // the flag holds even with bytes to read again
        tarv_file_close(file);
    }
}

TEST_F(FileLayerTest, ByteReadsUntilTheEnd) {
    ByteWriter().u8(4).u8(5).writeTo(saved("two.bin"));
    _tarv_file_t* file = tarv_file_open("two.bin", 0);
    EXPECT_EQ(4, tarv_file_read_u8(file));
    EXPECT_EQ(5, tarv_file_read_u8(file));
    EXPECT_FALSE(tarv_file_eof(file));
    EXPECT_EQ(0, tarv_file_read_u8(file));
    EXPECT_TRUE(tarv_file_eof(file));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, UntypedReadAnswersWhatCame) {
    ByteWriter().bytes({1, 2, 3, 4, 5}).writeTo(saved("raw.bin"));
    _tarv_file_t* file = tarv_file_open("raw.bin", 0);
    uint8_t buffer[8] = {};
    EXPECT_EQ(3u, tarv_file_read(file, buffer, 3));
    // A partial untyped read answers the 2 bytes that came and leaves the flag clear.
    EXPECT_EQ(2u, tarv_file_read(file, buffer, 8));
    EXPECT_FALSE(tarv_file_eof(file));
    // Asking for zero bytes never sets the flag. A nonzero request that gets nothing, as in the
    // next read, does.
    EXPECT_EQ(0u, tarv_file_read(file, buffer, 0));
    EXPECT_FALSE(tarv_file_eof(file));
    EXPECT_EQ(0u, tarv_file_read(file, buffer, 1));
    EXPECT_TRUE(tarv_file_eof(file));
    tarv_file_seek(file, 0, 0);
    // With the flag set, even a read from the start answers 0.
    EXPECT_EQ(0u, tarv_file_read(file, buffer, 8));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, WritesStopOnceTheFlagIsSet) {
    _tarv_file_t* file = tarv_file_open("flagged.bin", 1);
    tarv_file_write_u8(file, 1);
    tarv_file_seek(file, 0, 0);
    tarv_file_read_u32(file);  // short: sets the flag
    ASSERT_TRUE(tarv_file_eof(file));
    tarv_file_seek(file, 0, 2);
    tarv_file_write_u32(file, 2);
    tarv_file_write(file, "xy", 2);
    tarv_file_write_cstr(file, "ab");  // only its count goes out
    tarv_file_close(file);
    // The file keeps the 1 written before the flag was set. Then comes 02 00, the count of "ab";
    // the u32, the raw "xy" and the units were dropped.
    EXPECT_EQ(Bytes({1, 2, 0}), bytesOf(saved("flagged.bin")));
}

TEST_F(FileLayerTest, FailedWritesSetTheFlag) {
    // Every write to /dev/full fails once stdio hands the bytes over: at once for more bytes than
    // its buffer holds, else only when they are flushed, which asking the flag must do.
    static const std::vector<uint8_t> block(1 << 16, 0x5A);
    static const std::string longText(40000, 'a');
    struct Case {
        const char* name;
        tarv_file_mode_t mode;
        void (*write)(_tarv_file_t*);
    } cases[] = {
        {"block beyond the buffer", 1, [](_tarv_file_t* f) { tarv_file_write(f, block.data(), block.size()); }},
        {"string beyond the buffer", 1, [](_tarv_file_t* f) { tarv_file_write_cstr(f, longText.c_str()); }},
        {"small write held by stdio", 1, [](_tarv_file_t* f) { tarv_file_write_s32(f, 5); }},
        {"small append held by stdio", 2, [](_tarv_file_t* f) { tarv_file_write_cstr(f, "save"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The root "/dev/" joined with "full" opens /dev/full, in write mode 1 or append mode 2.
        _tarv_file_t* file = tarv_file_open("full", c.mode, 0, "/dev/");
        ASSERT_NE(nullptr, file);
        c.write(file);
        EXPECT_TRUE(tarv_file_eof(file));
        tarv_file_close(file);
    }

    // A write that reaches the disk leaves the flag clear.
    _tarv_file_t* file = tarv_file_open("small.bin", 1);
    tarv_file_write_s32(file, 5);
    EXPECT_FALSE(tarv_file_eof(file));
    tarv_file_close(file);
    EXPECT_EQ(Bytes({5, 0, 0, 0}), bytesOf(saved("small.bin")));
}

// ---- Engine strings ----

TEST_F(FileLayerTest, StringsAreWrittenWithSignExtendedUnits) {
    _tarv_file_t* file = tarv_file_open("strings.bin", 1);
    // "\xE9" becomes count 01 00 and the unit E9 FF, its byte sign-extended to 16 bits. The empty
    // string becomes 00 00.
    tarv_file_write_cstr(file, "\xE9");
    tarv_file_write_cstr(file, "");
    tarv_file_write_cstr(file, "Az");
    // cstr_ex takes a start and a count: 1 and 3 give "ell", written as count 3 and three units.
    // Start 5 with count 0 is the end of "hello" and writes count 0.
    tarv_file_write_cstr_ex(file, "hello", 1, 3);
    tarv_file_write_cstr_ex(file, "hello", 5, 0);
    EXPECT_FALSE(tarv_file_eof(file));
    tarv_file_close(file);
    EXPECT_EQ(Bytes({1, 0, 0xE9, 0xFF, 0, 0, 2, 0, 'A', 0, 'z', 0, 3, 0, 'e', 0, 'l', 0, 'l', 0, 0, 0}),
              bytesOf(saved("strings.bin")));
}

TEST_F(FileLayerTest, StringsReadBackInEveryForm) {
    ByteWriter().engineString("\xE9").engineString("\xE9").engineUnits({0x4142, 0xFF80}).engineString("").u8(0x77)
        .writeTo(saved("strings.bin"));
    _tarv_file_t* file = tarv_file_open("strings.bin", 0);
    char narrow[8];
    // The narrow and wide reads answer the count of units read, here 1.
    EXPECT_EQ(1, tarv_file_read_cstr(file, narrow, sizeof narrow));
    EXPECT_STREQ("\xE9", narrow);
    wchar_t wide[8];
    EXPECT_EQ(1, tarv_file_read_str(file, wide, 8));
    // The wide form holds -23, the byte 0xE9 taken as signed.
    EXPECT_EQ(-23, wide[0]);
    EXPECT_EQ(0, wide[1]);
    strbuffer.clear();
    EXPECT_EQ(2, tarv_file_read_str(file, strbuffer));
    // The units 0x4142 and 0xFF80 keep their low bytes, 0x42 and 0x80.
    EXPECT_STREQ("B\x80", strbuffer.getCString());  // the low byte of each unit
    EXPECT_EQ(0, tarv_file_read_cstr(file, narrow, sizeof narrow));
    EXPECT_STREQ("", narrow);
    // The trailing 0x77 shows every string was consumed exactly.
    EXPECT_EQ(0x77, tarv_file_read_u8(file));
    EXPECT_FALSE(tarv_file_eof(file));
    tarv_file_close(file);
}

// A string longer than its destination keeps what fits and is still consumed whole.
TEST_F(FileLayerTest, LongStringsAreCutToTheDestination) {
    ByteWriter writer;
    for (int i = 0; i < 3; ++i) writer.engineString("0123456789").u8(0x77);
    writer.writeTo(saved("long.bin"));
    _tarv_file_t* file = tarv_file_open("long.bin", 0);

    wchar_t wide[6] = {L'#', L'#', L'#', L'#', L'#', L'#'};
    // A destination of 4 receives 3 units and a terminator, and wide[4] stays untouched. The
    // return is still the full count, 10.
    EXPECT_EQ(10, tarv_file_read_str(file, wide, 4));
    EXPECT_EQ(std::wstring(L"012"), wide);
    EXPECT_EQ(L'#', wide[4]);
    EXPECT_EQ(0x77, tarv_file_read_u8(file));

    char narrow[6] = "#####";
    EXPECT_EQ(10, tarv_file_read_cstr(file, narrow, 4));
    EXPECT_STREQ("012", narrow);
    EXPECT_EQ('#', narrow[4]);
    EXPECT_EQ(0x77, tarv_file_read_u8(file));

    StringBuffer small(5);
    small.clear();
    small.appendCString("zz");
    // The buffer's earlier contents are replaced, not appended to. Its capacity of 5 keeps "0123",
    // and the overflow flag stays clear.
    EXPECT_EQ(10, tarv_file_read_str(file, small));
    EXPECT_STREQ("0123", small.getCString());
    EXPECT_EQ(2, small.getCharCount());
    EXPECT_FALSE(small.hasOverflow());
    EXPECT_EQ(0x77, tarv_file_read_u8(file));
    EXPECT_FALSE(tarv_file_eof(file));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, TruncatedStringSetsTheFlag) {
    ByteWriter writer;
    writer.engineString("abcdef");
    // "abcdef" takes 2 + 6 × 2 = 14 bytes. Keeping 7 leaves the count, a, b and the first byte of
    // c.
    ByteWriter().bytes(writer.truncated(7)).writeTo(saved("cut.bin"));
    _tarv_file_t* file = tarv_file_open("cut.bin", 0);
    char text[16];
    EXPECT_EQ(6, tarv_file_read_cstr(file, text, sizeof text));
    EXPECT_STREQ("abc", text);  // the third unit came as its low byte alone
    EXPECT_TRUE(tarv_file_eof(file));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, SkipStrAnswersTheBytesSpanned) {
    ByteWriter().engineString("abc").u8(0x77).writeTo(saved("skip.bin"));
    _tarv_file_t* file = tarv_file_open("skip.bin", 0);
    // "abc" spans a 2-byte count plus 3 × 2 = 8 bytes.
    EXPECT_EQ(8u, tarv_file_skip_str(file));
    EXPECT_EQ(8, tarv_file_tell(file));
    EXPECT_EQ(0x77, tarv_file_read_u8(file));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, StringWritesRefuseWhatTheCountCannotCarry) {
    // 65535 is the largest count a 16-bit field holds, so the file is 2 + 2 × 65535 bytes and
    // starts with FF FF.
    std::string longest(65535, 'x');
    _tarv_file_t* file = tarv_file_open("limit.bin", 1);
    tarv_file_write_cstr(file, longest.c_str());
    EXPECT_FALSE(tarv_file_eof(file));
    tarv_file_close(file);
    Bytes written = bytesOf(saved("limit.bin"));
    ASSERT_EQ(2u + 2u * 65535u, written.size());
    EXPECT_EQ(0xFF, written[0]);
    EXPECT_EQ(0xFF, written[1]);

    struct Case {
        const char* name;
        void (*write)(_tarv_file_t*);
    } cases[] = {
        {"65536 characters", [](_tarv_file_t* f) { tarv_file_write_cstr(f, std::string(65536, 'x').c_str()); }},
        {"range past the end", [](_tarv_file_t* f) { tarv_file_write_cstr_ex(f, "hello", 3, 5); }},
        {"start past the end", [](_tarv_file_t* f) { tarv_file_write_cstr_ex(f, "hi", 4, 0); }},
        {"null text", [](_tarv_file_t* f) { tarv_file_write_cstr_ex(f, nullptr, 0, 1); }},
    };
    // Each refused write sets the flag and writes nothing, not even a count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file = tarv_file_open("refused.bin", 1);
        c.write(file);
        EXPECT_TRUE(tarv_file_eof(file));
        tarv_file_close(file);
        EXPECT_TRUE(bytesOf(saved("refused.bin")).empty());
    }
}

// ---- Positioning, whole file and the closing check word ----

TEST_F(FileLayerTest, SeekTellAndSize) {
    ByteWriter().bytes({10, 11, 12, 13, 14, 15}).writeTo(saved("pos.bin"));
    _tarv_file_t* file = tarv_file_open("pos.bin", 0);
    // Origins 0, 1 and 2 count from the start, the current position and the end. A seek answers 0
    // on success and -1 for a negative absolute position.
    EXPECT_EQ(0, tarv_file_seek(file, 2, 0));
    EXPECT_EQ(12, tarv_file_read_u8(file));
    EXPECT_EQ(0, tarv_file_seek(file, 1, 1));
    // After reading index 2 the position is 3, and one byte further brings it to index 4, which
    // holds 14.
    EXPECT_EQ(14, tarv_file_read_u8(file));
    EXPECT_EQ(0, tarv_file_seek(file, -1, 2));
    EXPECT_EQ(5, tarv_file_tell(file));
    EXPECT_EQ(-1, tarv_file_seek(file, -1, 0));
    tarv_file_skip(file, 0);
    EXPECT_EQ(6, tarv_file_size_in_bytes(file));
    EXPECT_EQ(0, tarv_file_tell(file));
    // After the skip of 0 and the size query, tell answers 0, so skipping 3 lands on index 3,
    // which holds 13.
    tarv_file_skip(file, 3);
    EXPECT_EQ(13, tarv_file_read_u8(file));
    EXPECT_FALSE(tarv_file_eof(file));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, ContentsOfFileFromTheStart) {
    ByteWriter().bytes({1, 2, 3, 4, 5}).writeTo(saved("contents.bin"));
    _tarv_file_t* file = tarv_file_open("contents.bin", 0);
    tarv_file_read_u16(file);
    uint8_t buffer[8] = {};
    // The copy starts at the file's beginning even though the u16 read moved the position to 2. It
    // stops at the given size, and a larger buffer gets the whole 5 bytes.
    EXPECT_EQ(3u, tarv_file_read_contents_of_file(file, buffer, 3));
    EXPECT_EQ(Bytes({1, 2, 3, 0}), Bytes(buffer, buffer + 4));
    EXPECT_EQ(5u, tarv_file_read_contents_of_file(file, buffer, sizeof buffer));
    EXPECT_EQ(Bytes({1, 2, 3, 4, 5}), Bytes(buffer, buffer + 5));
    tarv_file_close(file);
}

TEST_F(FileLayerTest, CheckWordClosesAWrittenFile) {
    _tarv_file_t* file = tarv_file_open("checked.bin", 1);
    // A new handle's running value starts at 0.
    EXPECT_EQ(0u, tarv_file_get_crc32(file));
    tarv_file_write_s32(file, 5);
    // Closing a write handle appends FF FF FF FF and answers true.
    EXPECT_TRUE(tarv_file_close_crc32(file));
    EXPECT_EQ(Bytes({5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), bytesOf(saved("checked.bin")));

    file = tarv_file_open("checked.bin", 0);
    EXPECT_EQ(5, tarv_file_read_s32(file));
    // On a read handle, closing checks that the next four bytes are FF FF FF FF.
    EXPECT_TRUE(tarv_file_close_crc32(file));
}

TEST_F(FileLayerTest, CheckWordRejectsOtherEndings) {
    struct Case {
        const char* name;
        Bytes content;
        tarv_file_mode_t mode;
        int skip;
    } cases[] = {
        {"other ending", {5, 0, 0xFF, 0xFF, 0xFF, 0xFE}, 3, 2},
        {"short ending", {0xFF, 0xFF, 0xFF}, 0, 0},
        {"earlier short read", {0xFF, 0xFF, 0xFF, 0xFF}, 0, 5},
        {"append mode", {}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter().bytes(c.content).writeTo(saved("ending.bin"));
        _tarv_file_t* file = tarv_file_open("ending.bin", c.mode);
        ASSERT_NE(nullptr, file);
        if (c.skip > 0) {
            tarv_file_skip(file, static_cast<unsigned>(c.skip));
            tarv_file_seek(file, static_cast<int64_t>(c.content.size()) - 4, 0);
        }
        EXPECT_FALSE(tarv_file_close_crc32(file));
    }
    // The append handle's close added no word.
    EXPECT_EQ(Bytes({}), bytesOf(saved("ending.bin")));  // the append handle added nothing

    _tarv_file_t* file = tarv_file_open("flagged.bin", 1);
    // Reading from a write-only handle sets the flag, so the close fails and writes no word.
    tarv_file_read_u8(file);
    EXPECT_FALSE(tarv_file_close_crc32(file));
    EXPECT_TRUE(bytesOf(saved("flagged.bin")).empty());
    EXPECT_FALSE(tarv_file_close_crc32(nullptr));
}

TEST_F(FileLayerTest, CheckWordReportsBytesLostAtTheClose) {
    _tarv_file_t* file = tarv_file_open("full", 1, 0, "/dev/");
    ASSERT_NE(nullptr, file);
    tarv_file_write_u8(file, 1);  // held by stdio until the close, which fails
    // The pending byte is lost when /dev/full refuses it at the close, and the result reports
    // that.
    EXPECT_FALSE(tarv_file_close_crc32(file));
}

}  // namespace
