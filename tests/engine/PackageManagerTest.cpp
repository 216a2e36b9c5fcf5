/*
 * Tests PackageManager and PackageIO end to end, using a fixture that writes package files and
 * opens them. A package starts with an i32 priority and an i32 entry count. A table of i32 path
 * hash and i64 offset pairs follows, and data starts right after it; each entry's record there is
 * an i64 size followed by its bytes. Lookups hash the path and search the sorted table, packages
 * answer in priority order, and PackageIO::open prefers plain files on disk. The tests also cover
 * open counts, file handles, closing, corrupt or truncated packages, read errors injected by
 * FailingStreams, and refreshPackages.
 */
#include "FailingStreams.h"
#include "PackageFixture.h"
#include "engine/io/PackageManifest.h"

using namespace velmar;
using testsupport::ByteWriter;
using Bytes = std::vector<uint8_t>;

namespace {

// ---- Format and table ----

TEST_F(PackageTest, HandWrittenPackageServesItsEntries) {
    // The header is 4 bytes of priority and 4 of count, followed by two 12-byte table entries, so
    // data starts at 8 + 24 = 32. The table lists hash 98 before 97, so lookups must work even
    // when the table on disk is not sorted.
    ByteWriter()
        .i32(7)      // priority
        .i32(2)      // entries
        .i32(98)     // "b": its record comes first in the data
        .i64(0)
        .i32(97)     // "a"
        .i64(10)
        .i64(2)      // data start (32): record of "b"
        .bytes({0xB1, 0xB2})
        .i64(3)      // record of "a"
        .bytes({0xA1, 0xA2, 0xA3})
        .writeTo(saved("hand.pak"));
    const int id = openPackage("hand.pak");
    const PackageDef* package = manager().getPackageWithId(id);
    ASSERT_NE(nullptr, package);
    EXPECT_EQ(7, package->manifest->priority);
    EXPECT_EQ(32u, package->manifest->dataStart);

    // The offset 10 of "a" is counted from the data start, so its size field sits at 42 and its
    // content at 50. That tell reports 50 shows positions are counted from the start of the
    // package file.
    PackageFile* a = keep(PackageIO::openPackageFile("a"));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(3, PackageIO::size(a));
    EXPECT_EQ(50, PackageIO::tell(a)) << "the content follows the record's size field";
    EXPECT_STREQ("a", PackageIO::file_str(a));
    EXPECT_EQ(Bytes({0xA1, 0xA2, 0xA3}), readAll(a));
    PackageFile* b = keep(PackageIO::openPackageFile("b"));
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(Bytes({0xB1, 0xB2}), readAll(b));
    // No table entry has the hash of "c", so the lookup answers null rather than a neighbouring
    // entry.
    EXPECT_EQ(nullptr, PackageIO::openPackageFile("c"));
}

TEST_F(PackageTest, PathHashIsThe31PolynomialOverSignedBytes) {
    struct Case {
        const char* path;
        int hash;
    } cases[] = {
        {"a", 97}, {"ab", 3105}, {"Aa", 2112}, {"BB", 2112}, {"\xC3\xA9", -1978}, {"", 0}, {nullptr, 0},
    };
    // Worked values: "ab" is 97*31 + 98 = 3105, and "Aa" and "BB" both give 2112. Read as signed,
    // the bytes 0xC3 and 0xA9 are -61 and -87, giving -61*31 - 87 = -1978. Both an empty path and
    // a null path hash to 0.
    for (const Case& c : cases) EXPECT_EQ(c.hash, PackageManifest::hashFilePath(c.path)) << (c.path ? c.path : "null");
    // Wraps at 32 bits.
    EXPECT_EQ(hashOf("data/levels/level-01.bin"), PackageManifest::hashFilePath("data/levels/level-01.bin"));
}

TEST_F(PackageTest, TableSearchAnswersIndexOrInsertionPoint) {
    PackageManifest table;
    // An empty table answers -1, which means not found with insertion point 0.
    EXPECT_EQ(-1, table.getFileRefIndex(20));
    // Inserting 30, 10, 20 and 20 leaves three references sorted by hash as 10, 20, 30, because
    // the second 20 is not added.
    for (int hash : {30, 10, 20, 20}) table.insertFileRef({hash, hash * 100});
    ASSERT_EQ(3u, table.references.size());
    EXPECT_EQ(2000, table.references[1].offset) << "the first reference of a hash stays";
    // getFileRefIndex answers index + 1 when the hash is found and -(insertion point + 1) when it
    // is not, so 0 is never an answer. For example, 20 at index 1 gives 2, 15 would go at index 1
    // and gives -2, and 35 past the end gives -4.
    struct Case {
        int hash, low, high, index;
    } cases[] = {
        {20, 0, 2, 2},  {5, 0, 2, -1},   {15, 0, 2, -2},  {35, 0, 2, -4}, {10, 0, 2, 1}, {30, 0, 2, 3},
        // Ranges beyond the table are clamped to it.
        {30, -5, 99, 3}, {35, 3, 40, -4}, {5, -9, -2, -1}, {20, 9, 1, -3},
    };
    // With 9..1, low clamps to 2 and passes high (1), so the search answers -3 at once even though
    // 20 sits at index 1. With -9..-2, both ends clamp to 0 and 5 inserts there, giving -1.
    for (const Case& c : cases)
        EXPECT_EQ(c.index, table.getFileRefIndex(c.hash, c.low, c.high)) << c.hash << " in " << c.low << ".." << c.high;

    uint64_t offset = 0;
    int hash = 0;
    table.dataStart = 100;
    // A missing path makes getFileInfo return false and leaves offset at 0.
    EXPECT_FALSE(table.getFileInfo("b", offset, hash));
    EXPECT_EQ(0u, offset);
    PackageManifest::PackageFileReference found = {};
    table.insertFileRef({97, 5});
    EXPECT_TRUE(table.checkForFile("a", &found));
    EXPECT_EQ(5, found.offset);
    // checkForFile hands back the stored offset 5, while getFileInfo adds dataStart to it (100 + 5
    // = 105) and returns the hash 97.
    EXPECT_TRUE(table.getFileInfo("a", offset, hash));
    EXPECT_EQ(105u, offset);
    EXPECT_EQ(97, hash);
}

TEST_F(PackageTest, FirstOfTwoEqualHashesWins) {
    // "Aa" and "BB" share a hash: the package can serve only the entry listed first.
    writeAndOpen("same.pak", 0, {{"BB", text("first")}, {"Aa", text("second")}});
    // Lookup goes by hash alone, so asking for "Aa" finds the reference of "BB", which was
    // inserted first, and reads its bytes.
    PackageFile* file = keep(PackageIO::openPackageFile("Aa"));
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(text("first"), readAll(file));
}

TEST_F(PackageTest, FirstOfEqualHashesWinsInALargeTable) {
    // Paths of the same length built from the blocks "Aa" and "BB" share a hash: 10 groups of 8,
    // listed in a scattered order so that sorting the table has equal hashes to keep in order.
    std::vector<std::string> paths;
    for (char prefix = 'a'; prefix < 'a' + 10; ++prefix) {
        for (int blocks = 0; blocks < 8; ++blocks) {
            std::string path(1, prefix);
            // The bits of blocks choose each of the three blocks; for example, blocks 5 gives
            // "BBAaBB" after the prefix. All 8 paths of a prefix have the same length and so the
            // same hash.
            for (int bit = 0; bit < 3; ++bit) path += blocks & (1 << bit) ? "BB" : "Aa";
            paths.push_back(path);
        }
    }
    std::vector<Entry> entries;
    for (size_t k = 0; k < paths.size(); ++k) {
        // Because 37 and 80 share no factor, k * 37 % 80 visits each of the 80 paths exactly once,
        // in the scattered order 0, 37, 74, 31, and so on.
        const std::string& path = paths[k * 37 % paths.size()];
        entries.push_back({path, text(path)});
    }
    writeAndOpen("collisions.pak", 0, entries);
    for (const std::string& path : paths) {
        // The expected body belongs to the first entry in listing order with the same hash, which
        // is what the package must still serve after sorting its table.
        auto first = std::find_if(entries.begin(), entries.end(),
                                  [&path](const Entry& entry) { return hashOf(entry.path) == hashOf(path); });
        PackageFile* file = keep(PackageIO::openPackageFile(path.c_str()));
        ASSERT_NE(nullptr, file) << path;
        EXPECT_EQ(first->body, readAll(file)) << path << " is served by the first of its hash, " << first->path;
    }
}

// ---- Which package answers ----

TEST_F(PackageTest, PackagesAnswerInPriorityOrderNewestFirstAmongEquals) {
    // nine.pak and five-a.pak both hold "top", and one.pak, five-a.pak and five-b.pak all hold
    // "shared"; five-b.pak is opened last among the two of priority 5.
    const int high = writeAndOpen("nine.pak", 9, {{"top", text("nine")}});
    const int olderFive = writeAndOpen("five-a.pak", 5, {{"shared", text("older")}, {"top", text("older")}});
    const int low = writeAndOpen("one.pak", 1, {{"low", text("one")}, {"shared", text("one")}});
    const int newerFive = writeAndOpen("five-b.pak", 5, {{"shared", text("newer")}});

    PackageFile* shared = keep(PackageIO::openPackageFile("shared"));
    ASSERT_NE(nullptr, shared);
    // five-b.pak beats five-a.pak as the newer of two equals, and both beat priority 1.
    EXPECT_EQ(newerFive, shared->packageId);
    EXPECT_EQ(text("newer"), readAll(shared));
    PackageFile* top = keep(PackageIO::openPackageFile("top"));
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(high, top->packageId);
    PackageFile* onlyLow = keep(PackageIO::openPackageFile("low"));
    ASSERT_NE(nullptr, onlyLow);
    EXPECT_EQ(low, onlyLow->packageId);

    // Closing the newer five lets the older one answer.
    int closing = newerFive;
    // This close succeeds and removes five-b.pak outright, since it was opened only once.
    EXPECT_TRUE(manager().closePackage(&closing));
    PackageFile* again = keep(PackageIO::openPackageFile("shared"));
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(olderFive, again->packageId);
}

TEST_F(PackageTest, PlainFileWinsOverAPackageEntry) {
    writeAndOpen("game.pak", 0, {{"data/a.bin", text("packaged")}});
    std::filesystem::create_directories(saved("data"));
    ByteWriter().bytes(text("plain")).writeTo(saved("data/a.bin"));

    // open finds the plain file first, so the result has a rawFile, package id -1 and no package
    // path, which is why file_str returns null.
    PackageFile* plain = keep(PackageIO::open("data/a.bin"));
    ASSERT_NE(nullptr, plain);
    EXPECT_NE(nullptr, plain->rawFile);
    EXPECT_EQ(-1, plain->packageId);
    EXPECT_EQ(nullptr, PackageIO::file_str(plain));
    EXPECT_EQ(text("plain"), readAll(plain));

    // openPackageFile asks only the packages, so it still reads the entry even though a plain file
    // sits beside it.
    PackageFile* entry = keep(PackageIO::openPackageFile("data/a.bin"));
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(text("packaged"), readAll(entry));

    // Without the plain file the package answers open too; the bundle's plain files count as well.
    std::filesystem::remove(saved("data/a.bin"));
    PackageFile* fromPackage = keep(PackageIO::open("data/a.bin"));
    ASSERT_NE(nullptr, fromPackage);
    EXPECT_EQ(nullptr, fromPackage->rawFile);
    std::filesystem::create_directories(bundled("data"));
    ByteWriter().bytes(text("bundled")).writeTo(bundled("data/a.bin"));
    // Once a plain file exists under the bundle path, open prefers it over the package entry
    // again.
    PackageFile* fromBundle = keep(PackageIO::open("data/a.bin"));
    ASSERT_NE(nullptr, fromBundle);
    EXPECT_EQ(text("bundled"), readAll(fromBundle));
}

TEST_F(PackageTest, LeadingSlashesAreNotPartOfThePath) {
    writeAndOpen("game.pak", 0, {{"data/a.bin", text("entry")}});
    // Both leading slashes are stripped before hashing, so the stored path and hash are those of
    // "data/a.bin".
    PackageFile* slashed = keep(PackageIO::openPackageFile("//data/a.bin"));
    ASSERT_NE(nullptr, slashed);
    EXPECT_STREQ("data/a.bin", PackageIO::file_str(slashed));
    EXPECT_EQ(hashOf("data/a.bin"), slashed->pathHash);
    EXPECT_EQ(text("entry"), readAll(slashed));
}

// ---- Opening and closing ----

TEST_F(PackageTest, OpeningAnOpenPackageCountsIt) {
    const int id = writeAndOpen("game.pak", 0, {{"a", text("x")}});
    int again = -1;
    // Opening by the same name without a third argument returns the open package's id and raises
    // its openCount to 2.
    EXPECT_TRUE(manager().openPackage("game.pak", &again));
    EXPECT_EQ(id, again);
    int forced = -1;
    // With 1 as the third argument, the same file becomes a second package under a new id. One
    // close removes it and sets forced to -1.
    ASSERT_TRUE(manager().openPackage("game.pak", &forced, 1));
    EXPECT_NE(id, forced);
    EXPECT_TRUE(manager().closePackage(&forced));
    EXPECT_EQ(-1, forced);

    int closing = id;
    // Each close takes off one open, and the package stays until its count reaches zero.
    EXPECT_TRUE(manager().closePackage(&closing));
    EXPECT_EQ(-1, closing);
    ASSERT_NE(nullptr, manager().getPackageWithId(id)) << "one open is left";
    EXPECT_EQ(1, manager().getPackageWithId(id)->openCount);
    closing = id;
    EXPECT_TRUE(manager().closePackage(&closing));
    EXPECT_EQ(nullptr, manager().getPackageWithId(id));
    closing = id;
    // Once the package is gone, closing its id fails and leaves the id unchanged instead of
    // writing -1.
    EXPECT_FALSE(manager().closePackage(&closing));
    EXPECT_EQ(id, closing);
}

TEST_F(PackageTest, FailedOpensAndNullArguments) {
    int id = 5;
    // A failed open still writes -1 to the id, so the caller is left with no stale value.
    EXPECT_FALSE(manager().openPackage("missing.pak", &id));
    EXPECT_EQ(-1, id);
    id = 5;
    EXPECT_FALSE(manager().openPackage(nullptr, &id));
    EXPECT_EQ(-1, id);
    EXPECT_FALSE(manager().openPackage("missing.pak", nullptr));
    EXPECT_FALSE(manager().closePackage(nullptr));
    id = -1;
    EXPECT_FALSE(manager().closePackage(&id));
    EXPECT_EQ(nullptr, manager().openFile(nullptr));
    EXPECT_EQ(nullptr, manager().openPackagedFile(nullptr, 1));
    EXPECT_EQ(nullptr, manager().openFile("missing.bin"));
    manager().closeFile(nullptr);
    // setFile with no package returns 2, the same result that the refused entries of a broken
    // package give further down.
    EXPECT_EQ(2, manager().setFile(nullptr, "a", nullptr, nullptr));
}

TEST_F(PackageTest, HandlesCountAcrossRawAndPackagedFiles) {
    const int first = writeAndOpen("game.pak", 0, {{"a", text("x")}});
    const int second = writeAndOpen("more.pak", 0, {{"b", text("y")}});
    EXPECT_EQ(first + 1, second);
    // After two opens MAX_PACKAGE_ID is one above the last id, so it holds the id the next package
    // would get.
    EXPECT_EQ(PackageManager::MAX_PACKAGE_ID, second + 1);
    ByteWriter().u8(1).writeTo(saved("plain.bin"));
    // Read before any file opens, this value is the handle the next file receives. Handles then
    // rise by one per file, whether it is raw, registered or not.
    const int next = PackageManager::MAX_PACKAGE_FILE_HANDLE;
    PackageFile* raw = keep(PackageIO::open("plain.bin"));
    PackageFile* entry = keep(PackageIO::open("a"));
    // Called on the manager directly, openPackagedFile gives a file that has a handle but is not
    // in the registered list. Its index is therefore -1 and it counts for no package.
    PackageFile* unregistered = keep(manager().openPackagedFile("b"));
    ASSERT_TRUE(raw && entry && unregistered);
    EXPECT_EQ(next, raw->handle);
    EXPECT_EQ(next + 1, entry->handle);
    EXPECT_EQ(next + 2, unregistered->handle);
    EXPECT_EQ(0, manager().getIndexForFileHandle(raw->handle));
    EXPECT_EQ(1, manager().getIndexForFileHandle(entry->handle));
    EXPECT_EQ(-1, manager().getIndexForFileHandle(unregistered->handle));
    // Package id -1 counts raw files, and here there is one, plain.bin.
    EXPECT_EQ(1, manager().getOpenFileCountForPackage(-1));
    EXPECT_EQ(1, manager().getOpenFileCountForPackage(first));
    EXPECT_EQ(0, manager().getOpenFileCountForPackage(second));
}

TEST_F(PackageTest, ClosingAPackageDropsItsFiles) {
    const int id = writeAndOpen("game.pak", 0, {{"a", text("abc")}, {"b", text("de")}});
    ByteWriter().u8(1).writeTo(saved("plain.bin"));
    PackageFile* plain = keep(PackageIO::open("plain.bin"));
    PackageFile* a = PackageIO::openPackageFile("a");
    PackageFile* b = PackageIO::open("b");
    ASSERT_TRUE(plain && a && b);
    EXPECT_EQ('a', PackageIO::read_u8(a));
    EXPECT_EQ(2, manager().getOpenFileCountForPackage(id));

    int closing = id;
    EXPECT_TRUE(manager().closePackage(&closing));
    // Closing the package marks each of its open files with DEREFERENCED_PACKAGE_FILE_HANDLE and
    // takes them out of the list, which leaves plain.bin at index 0.
    EXPECT_EQ(PackageManager::DEREFERENCED_PACKAGE_FILE_HANDLE, a->handle);
    EXPECT_EQ(PackageManager::DEREFERENCED_PACKAGE_FILE_HANDLE, b->handle);
    EXPECT_EQ(0, manager().getOpenFileCountForPackage(id));
    EXPECT_EQ(0, manager().getIndexForFileHandle(plain->handle));
    // A dropped file reads nothing; it can only be closed, which frees it.
    uint8_t byte = 0;
    EXPECT_EQ(0u, PackageIO::read(a, &byte, 1));
    EXPECT_TRUE(PackageIO::eof(a));
    // seek answers 0 on success elsewhere in these tests; here 1 reports that the dropped file
    // cannot seek.
    EXPECT_EQ(1, PackageIO::seek(a, 0, 0));
    PackageIO::close(a);
    PackageIO::close(b);
}

TEST_F(PackageTest, ClosingAPackageKeepsTheOtherFilesInTheirOrder) {
    const int closed = writeAndOpen("closed.pak", 0, {{"c1", text("1")}, {"c2", text("2")}});
    writeAndOpen("kept.pak", 0, {{"k1", text("1")}, {"k2", text("2")}});
    ByteWriter().u8(1).writeTo(saved("plain-1.bin"));
    ByteWriter().u8(2).writeTo(saved("plain-2.bin"));
    std::vector<PackageFile*> others;
    std::vector<PackageFile*> dropped;
    // The files of the two packages and the two plain files are opened interleaved, so removing c1
    // and c2 leaves gaps in the middle of the list.
    for (const char* path : {"plain-1.bin", "c1", "k1", "c2", "k2", "plain-2.bin"}) {
        PackageFile* file = PackageIO::open(path);
        ASSERT_NE(nullptr, file) << path;
        (path[0] == 'c' ? dropped : others).push_back(file);
    }
    for (PackageFile* file : others) keep(file);

    int closing = closed;
    ASSERT_TRUE(manager().closePackage(&closing));
    // The four remaining files close up to indices 0 to 3 in the order they were opened.
    for (size_t i = 0; i < others.size(); ++i)
        EXPECT_EQ(static_cast<int>(i), manager().getIndexForFileHandle(others[i]->handle)) << "file " << i;
    for (PackageFile* file : dropped) {
        EXPECT_EQ(PackageManager::DEREFERENCED_PACKAGE_FILE_HANDLE, file->handle);
        PackageIO::close(file);
    }
}

TEST_F(PackageTest, CloseFreesUnregisteredFilesToo) {
    writeAndOpen("game.pak", 0, {{"a", text("abc")}});
    ByteWriter().u8(1).writeTo(saved("plain.bin"));
    // Each would leak (and the raw one keep its file open) if closing skipped unregistered files.
    PackageFile* entry = manager().openPackagedFile("a");
    PackageFile* raw = manager().openRawFile("plain.bin");
    ASSERT_TRUE(entry && raw);
    EXPECT_EQ(-1, manager().getIndexForFileHandle(entry->handle));
    manager().closeFile(entry);
    manager().closeFile(raw);
}

TEST_F(PackageTest, AManagerClosesItsPackagesWhenDestroyed) {
    // Each package file left open would also be a leak of its file record.
    package(0, {{"a", text("abc")}}).writeTo(saved("first.pak"));
    package(3, {{"b", text("de")}}).writeTo(saved("second.pak"));
    // The count taken before the manager exists is what must come back once it is destroyed.
    const auto before = openDescriptors();
    {
        PackageManager own;
        int first = -1, second = -1, again = -1;
        ASSERT_TRUE(own.openPackage("first.pak", &first));
        ASSERT_TRUE(own.openPackage("second.pak", &second));
        // The forced reopen gets a package of its own, so three packages hold three descriptors.
        ASSERT_TRUE(own.openPackage("first.pak", &again, 1));
        PackageFile* entry = own.openPackagedFile("a", 1);
        ASSERT_NE(nullptr, entry);
        own.closeFile(entry);
        EXPECT_EQ(before + 3, openDescriptors());
    }
    // Leaving the scope destroys the manager with all three packages still open, and every
    // descriptor comes back.
    EXPECT_EQ(before, openDescriptors());
}

// ---- Broken packages ----

TEST_F(PackageTest, EntriesOutsideTheFileAreRefusedOneByOne) {
    // Data starts at 8 + 6*12 = 80, and "good" has its size at 80 and six bytes at 88..94. Offsets
    // 14, 22 and 30 land on 94, 102 and 110, and the file ends at 118. "before" points at 80 - 100
    // = -20 and "beyond" at 1080, both outside the file.
    ByteWriter()
        .i32(0)
        .i32(6)
        .i32(hashOf("good")).i64(0)
        .i32(hashOf("before")).i64(-100)            // before the file's start
        .i32(hashOf("beyond")).i64(1000)            // the record starts past the end
        .i32(hashOf("negative")).i64(14)            // its size is negative
        .i32(hashOf("long")).i64(22)                // its size runs past the end
        .i32(hashOf("edge")).i64(0x100000000LL + 30)  // only the low 32 bits count: 30
        .i64(6).bytes(text("good!!"))               // data start 80: "good"
        .i64(-1)                                    // 94: "negative"
        .i64(0x7FFFFFFFFFFFFFFFLL)                  // 102: "long"
        .i64(0)                                     // 110: "edge", empty, ends the file
        .writeTo(saved("broken.pak"));
    const int id = openPackage("broken.pak");
    const PackageDef* package = manager().getPackageWithId(id);
    ASSERT_NE(nullptr, package);
    for (const char* bad : {"before", "beyond", "negative", "long"}) {
        // setFile refuses each bad entry with 2, and opening that entry gives null.
        EXPECT_EQ(2, manager().setFile(package, bad, nullptr, nullptr)) << bad;
        EXPECT_EQ(nullptr, manager().openPackagedFile(bad, 1)) << bad;
        // A bad entry leaves the shared handle sound for the good ones.
        PackageFile* good = PackageIO::openPackageFile("good");
        ASSERT_NE(nullptr, good) << "after " << bad;
        EXPECT_EQ(text("good!!"), readAll(good)) << "after " << bad;
        PackageIO::close(good);
    }
    // The record of "edge" ends exactly at the end of the file, so this empty entry is accepted.
    PackageFile* edge = keep(PackageIO::openPackageFile("edge"));
    ASSERT_NE(nullptr, edge);
    EXPECT_EQ(0, PackageIO::size(edge));
    EXPECT_EQ(0u, PackageIO::read(edge, nullptr, 0));
}

TEST_F(PackageTest, CountBeyondTheFileReadsOnlyTheEntriesItHolds) {
    // The file is 29 bytes, so 21 remain after the 8-byte header. That is enough for one 12-byte
    // table entry but not two, so the table stops after one entry and data starts at 8 + 12 = 20.
    ByteWriter().i32(3).i32(0x7FFFFFFF).i32(97).i64(0).i64(1).u8(0x5A).writeTo(saved("huge.pak"));
    const int id = openPackage("huge.pak");
    const PackageDef* package = manager().getPackageWithId(id);
    ASSERT_NE(nullptr, package);
    EXPECT_EQ(1u, package->manifest->references.size()) << "29 bytes hold one table entry";
    EXPECT_EQ(20u, package->manifest->dataStart);
    PackageFile* a = keep(PackageIO::openPackageFile("a"));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(Bytes({0x5A}), readAll(a));

    // A negative count reads no entries, and the package still opens.
    ByteWriter().i32(3).i32(-4).writeTo(saved("negative.pak"));
    const int none = openPackage("negative.pak");
    EXPECT_TRUE(manager().getPackageWithId(none)->manifest->references.empty());
    // Three bytes cannot hold the 4-byte priority, yet the package still opens, with an empty
    // table.
    ByteWriter().u8(9).u8(0).u8(0).writeTo(saved("short.pak"));
    const int shortId = openPackage("short.pak");
    EXPECT_TRUE(manager().getPackageWithId(shortId)->manifest->references.empty());
    // A zero-byte file opens as well, with priority 0.
    ByteWriter().writeTo(saved("empty.pak"));
    const int empty = openPackage("empty.pak");
    EXPECT_EQ(0, manager().getPackageWithId(empty)->manifest->priority);
}

// A read error in the header or table (not the end of a file cut short) fails the open as a
// missing file does: the file is closed and no package joins the list. Once the disk reads
// again, the same file opens whole.
TEST_F(PackageTest, ReadErrorInTheTableFailsTheOpen) {
    package(4, {{"a.txt", text("bytes of a")}, {"b.txt", text("bytes of b")}}).writeTo(saved("game.pak"));
    // Each offset falls inside a different field: 6 lies in the count at 4..8, 14 in the first
    // entry's offset at 12..20, and 28 in the second entry's offset at 24..32.
    struct Case {
        const char* where;
        long offset;
    } cases[] = {
        {"priority", 0}, {"count", 6}, {"first hash", 8}, {"first offset", 14}, {"last offset", 28},
    };
    const long descriptors = openDescriptors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // streams is destroyed at the end of each iteration, so each injected fault applies to
        // that case alone.
        testsupport::FailingStreams streams;
        streams.failReadOnce(saved("game.pak"), c.offset);
        int id = 5;
        EXPECT_FALSE(manager().openPackage("game.pak", &id));
        EXPECT_EQ(-1, id);
        EXPECT_EQ(descriptors, openDescriptors());
        EXPECT_EQ(nullptr, manager().openPackagedFile("a.txt"));
    }
    openPackage("game.pak");
    PackageFile* b = keep(PackageIO::openPackageFile("b.txt"));
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(text("bytes of b"), readAll(b));
}

TEST_F(PackageTest, PackageFileCutShortUnderItsReadersSpoilsOnlyTheirEntries) {
    writeAndOpen("game.pak", 0, {{"first", text("12345")}, {"last", Bytes(20000, 0x4C)}});
    PackageFile* last = keep(PackageIO::openPackageFile("last"));
    PackageFile* first = keep(PackageIO::openPackageFile("first"));
    ASSERT_TRUE(last && first);
    // The file loses its last 1000 bytes, all of them inside the 20000-byte content of "last",
    // while both entries stay open.
    std::filesystem::resize_file(saved("game.pak"), std::filesystem::file_size(saved("game.pak")) - 1000);
    // Seeking inside the entry's recorded size still succeeds; the missing bytes show only when
    // read.
    EXPECT_EQ(0, PackageIO::seek(last, 19000, 0));
    uint8_t bytes[64];
    EXPECT_EQ(0u, PackageIO::read(last, bytes, 64));
    EXPECT_TRUE(PackageIO::eof(last));
    EXPECT_EQ(text("12345"), readAll(first)) << "the shared handle's error stays with the entry that met it";
}

// ---- Refreshing ----

TEST_F(PackageTest, RefreshPicksUpAChangedPackageUnderTheSameId) {
    const int id = writeAndOpen("game.pak", 1, {{"kept", text("old")}, {"gone", text("xyz")}});
    int again = -1;
    // The second open makes openCount 2, and the refresh must keep that count.
    ASSERT_TRUE(manager().openPackage("game.pak", &again));
    const int other = writeAndOpen("other.pak", 5, {{"o", text("o")}});
    PackageFile* kept = keep(PackageIO::openPackageFile("kept"));
    PackageFile* gone = PackageIO::openPackageFile("gone");
    ASSERT_TRUE(kept && gone);
    EXPECT_EQ(text("old"), readAll(kept));
    EXPECT_TRUE(PackageIO::eof(kept));

    package(9, {{"new", text("n")}, {"kept", text("brand new")}}).writeTo(saved("game.pak"));
    std::filesystem::remove(saved("other.pak"));
    // refreshPackages reads each package's file again. game.pak now has priority 9 and a different
    // table, and other.pak no longer exists.
    manager().refreshPackages();

    const PackageDef* refreshed = manager().getPackageWithId(id);
    ASSERT_NE(nullptr, refreshed);
    EXPECT_EQ(2, refreshed->openCount);
    EXPECT_EQ(9, refreshed->manifest->priority);
    EXPECT_NE(nullptr, manager().getPackageWithId(other)) << "a package that does not open again stays";
    EXPECT_EQ(id, kept->packageId);
    EXPECT_EQ(text("brand new"), readAll(kept)) << "reading starts over in the new entry";
    // "gone" has no entry in the new table, so it is dropped just like a file of a closed package.
    EXPECT_EQ(PackageManager::DEREFERENCED_PACKAGE_FILE_HANDLE, gone->handle);
    PackageIO::close(gone);
    PackageFile* added = keep(PackageIO::openPackageFile("new"));
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(id, added->packageId);
    // Only kept and added count here, because the dropped file does not.
    EXPECT_EQ(2, manager().getOpenFileCountForPackage(id));
}

TEST_F(PackageTest, RefreshKeepsAPackageWhoseTableFailsToRead) {
    const int id = writeAndOpen("game.pak", 4, {{"a.txt", text("bytes of a")}, {"b.txt", text("bytes of b")}});
    PackageFile* b = keep(PackageIO::openPackageFile("b.txt"));
    ASSERT_NE(nullptr, b);
    uint8_t first[5];
    ASSERT_EQ(5u, PackageIO::read(b, first, 5));
    {
        testsupport::FailingStreams streams;
        // Offset 20 is where the second table entry begins, so the refresh fails while reading the
        // table.
        streams.failReadOnce(saved("game.pak"), 20);
        manager().refreshPackages();
    }
    const PackageDef* package = manager().getPackageWithId(id);
    ASSERT_NE(nullptr, package);
    EXPECT_EQ(2u, package->manifest->references.size());
    EXPECT_EQ(text(" of b"), readAll(b)) << "the open file reads on where it was";
    PackageFile* a = keep(PackageIO::openPackageFile("a.txt"));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(text("bytes of a"), readAll(a));
}

TEST_F(PackageTest, RefreshKeepsTheOrderOfThePackages) {
    writeAndOpen("nine.pak", 9, {{"top", text("nine")}});
    const int olderFive = writeAndOpen("five-a.pak", 5, {{"shared", text("older")}});
    writeAndOpen("one.pak", 1, {{"shared", text("one")}});
    const int newerFive = writeAndOpen("five-b.pak", 5, {{"shared", text("newer")}});
    // Every refresh must keep the newer five ahead of the older one. Once five-b.pak is removed
    // after the second refresh, the third cannot open it again.
    for (int refresh = 1; refresh <= 3; ++refresh) {
        SCOPED_TRACE(refresh);
        manager().refreshPackages();
        PackageFile* shared = keep(PackageIO::openPackageFile("shared"));
        ASSERT_NE(nullptr, shared);
        EXPECT_EQ(newerFive, shared->packageId);
        EXPECT_EQ(text("newer"), readAll(shared));
        // The newer five then stays open as it was while the others open again around it.
        if (refresh == 2) std::filesystem::remove(saved("five-b.pak"));
    }
    int closing = newerFive;
    ASSERT_TRUE(manager().closePackage(&closing));
    PackageFile* shared = keep(PackageIO::openPackageFile("shared"));
    ASSERT_NE(nullptr, shared);
    EXPECT_EQ(olderFive, shared->packageId) << "the older five still comes before the one";
}

TEST_F(PackageTest, UnregisteredEntryOfARefreshedPackageReadsNothingStale) {
    writeAndOpen("game.pak", 0, {{"a", text("old entry")}});
    // Opened directly through the manager, loose is not in the list that refresh updates.
    PackageFile* loose = manager().openPackagedFile("a");
    ASSERT_NE(nullptr, loose);
    package(0, {{"b", text("0123456789")}, {"a", text("new")}}).writeTo(saved("game.pak"));
    // The rewritten file puts "b" first, so the old position of loose now holds other bytes.
    // Refresh cannot repoint loose, so reads must give nothing.
    manager().refreshPackages();
    uint8_t bytes[4] = {};
    EXPECT_EQ(0u, PackageIO::read(loose, bytes, 4)) << "the entry it was opened on is gone";
    EXPECT_TRUE(PackageIO::eof(loose));
    manager().closeFile(loose);
}

}  // namespace
