/*
 * Tests the save-folder file operations: creating folders, deleting, renaming and merging folders,
 * and reading a file's age. Each test writes small files through the fixture's saved() and
 * bundled() paths, calls a tarv_file_ or tarv_merge_dirs function, and checks the results with
 * bytesOf() and exists(). Delete, rename, merge and last-modified take names relative to the save
 * root, while create_directory takes a full path, and several tests check that names reaching the
 * root or above it are refused. Merge tests swap the platform list and move functions for failing
 * ones through setters that return the previous function, which the test then puts back.
 */
#include "FileLayerFixture.h"
#include "engine/io/tarv_file_ios.h"
#include "sim/Clock.h"
#include "sim/Folders.h"
#include <chrono>

using namespace velmar;
using testsupport::ByteWriter;
using Bytes = std::vector<uint8_t>;

namespace {

class FileManagementTest : public FileLayerTest {
protected:
    // Creates missing parent folders first, so one call can place a file several levels deep, then
    // writes a single byte that later checks read back as the file's marker.
    void write(const std::string& path, uint8_t value) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ByteWriter().u8(value).writeTo(path);
    }
};

TEST_F(FileManagementTest, CreateDirectory) {
    std::string nested = saved("one/two");
    // With a second argument of 0 the call returns false; with 1 and a third argument of 1 it
    // makes both levels, and only the innermost one is excluded from backup.
    EXPECT_FALSE(tarv_file_create_directory(nested.c_str(), 0));
    EXPECT_TRUE(tarv_file_create_directory(nested.c_str(), 1, 1));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(sim::isExcludedFromBackup(nested));
    EXPECT_FALSE(sim::isExcludedFromBackup(saved("one")));
    EXPECT_FALSE(tarv_file_create_directory(nested.c_str(), 1));  // already there

    write(saved("file"), 1);
    // An existing file of that name, or a null path, also gives false.
    EXPECT_FALSE(tarv_file_create_directory(saved("file").c_str(), 1));
    EXPECT_FALSE(tarv_file_create_directory(nullptr, 1));
}

TEST_F(FileManagementTest, MissingDirectoriesForAFile) {
    std::string base = saved("base");
    // The file name is dropped and the doubled slash collapses, so only base/a/b is made and the
    // file itself is not created.
    createMissingDirectoriesForFile(base.c_str(), "/a//b/c.txt");
    EXPECT_TRUE(std::filesystem::is_directory(base + "/a/b"));
    EXPECT_FALSE(exists(base + "/a/b/c.txt"));

    std::string other = saved("other");
    // A name with no folder part leaves only the base folder to create, and folders made this way
    // are not excluded from backup.
    createMissingDirectoriesForFile(other.c_str(), "single.txt");
    EXPECT_TRUE(std::filesystem::is_directory(other));
    EXPECT_FALSE(sim::isExcludedFromBackup(base + "/a"));
}

TEST_F(FileManagementTest, DeleteRemovesTheItemAndItsEmptiedFolder) {
    write(saved("d/one.bin"), 1);
    write(saved("d/two.bin"), 2);
    // Deleting one of two files keeps the folder; deleting the last one also removes the emptied
    // folder d, and a second delete of the gone file returns false.
    EXPECT_TRUE(tarv_file_delete("d/one.bin"));
    EXPECT_FALSE(exists(saved("d/one.bin")));
    EXPECT_TRUE(exists(saved("d/two.bin")));
    EXPECT_TRUE(tarv_file_delete("d/two.bin"));
    EXPECT_FALSE(exists(saved("d")));
    EXPECT_FALSE(tarv_file_delete("d/two.bin"));
}

TEST_F(FileManagementTest, DeleteNeverRemovesTheSaveRoot) {
    write(saved("last.bin"), 1);
    // Deleting the last top-level item leaves the documents folder in place, unlike the emptied
    // subfolder in the previous test.
    EXPECT_TRUE(tarv_file_delete("last.bin"));
    EXPECT_TRUE(std::filesystem::is_directory(folders.documents()));

    write(saved("kept.bin"), 1);
    // Every name here resolves to the save root itself or above it, including through sub/..; each
    // gives false and kept.bin survives.
    for (const char* name : {"", ".", "./", "sub/..", "..", "../", "sub/../..", "../Outside"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(tarv_file_delete(name));
        EXPECT_TRUE(exists(saved("kept.bin")));
    }
    EXPECT_FALSE(tarv_file_delete(nullptr));
}

// Rename, merge, delete and create-directory never touch the save root itself or what lies
// above it, whatever "." and ".." the names hold.
TEST_F(FileManagementTest, NamesLeadingToOrAboveTheSaveRootAreRefused) {
    // The folder above the save root holds a sibling named Outside, which the ../ names below
    // point at.
    const std::filesystem::path parent = std::filesystem::path(folders.documents()).parent_path();
    write(saved("kept.bin"), 1);
    write(parent.string() + "/Outside/file.bin", 2);
    auto untouched = [&] {
        EXPECT_EQ(Bytes({1}), bytesOf(saved("kept.bin")));
        EXPECT_EQ(Bytes({2}), bytesOf(parent.string() + "/Outside/file.bin"));
        EXPECT_FALSE(exists(parent.string() + "/Moved"));
        EXPECT_FALSE(exists(parent.string() + "/Merged"));
        EXPECT_FALSE(exists(parent.string() + "/Made"));
    };
    // Empty names, "." and names climbing out with .. are refused on either side of a rename.
    EXPECT_FALSE(tarv_file_rename("", "../Moved"));
    EXPECT_FALSE(tarv_file_rename(".", "x"));
    EXPECT_FALSE(tarv_file_rename("kept.bin", "../Moved"));
    EXPECT_FALSE(tarv_file_rename("../Outside", "Moved"));
    EXPECT_FALSE(tarv_file_rename("kept.bin", ""));
    untouched();
    // Merges refuse the same cases; missing/ with an empty destination is refused too, although a
    // missing source on its own succeeds.
    EXPECT_FALSE(tarv_merge_dirs("", "../Merged/"));
    EXPECT_FALSE(tarv_merge_dirs("../Outside/", "Merged/"));
    EXPECT_FALSE(tarv_merge_dirs("sub/../", "Merged/"));
    EXPECT_FALSE(tarv_merge_dirs("missing/", ""));
    untouched();
    EXPECT_FALSE(tarv_file_delete("../Outside/file.bin"));
    // create_directory takes a full path, so the climbing name is built on the save path prefix.
    EXPECT_FALSE(tarv_file_create_directory((tarv_ios_save_path + "../Made").c_str(), 1));
    EXPECT_FALSE(tarv_file_create_directory("", 1));
    untouched();

    // The save root still takes writes afterwards, and names that only pass through ".." work.
    write(saved("sub/a.bin"), 3);
    // sub/../kept.bin resolves to kept.bin and sub/./b.bin to sub/b.bin, inside the sub folder
    // made just above.
    EXPECT_TRUE(tarv_file_rename("sub/../kept.bin", "sub/./b.bin"));
    EXPECT_EQ(Bytes({1}), bytesOf(saved("sub/b.bin")));
    // made/../made2 resolves to made2 directly under the save root.
    EXPECT_TRUE(tarv_file_create_directory((tarv_ios_save_path + "made/../made2").c_str(), 1));
    EXPECT_TRUE(std::filesystem::is_directory(saved("made2")));
}

TEST_F(FileManagementTest, Rename) {
    write(saved("old.bin"), 1);
    write(saved("taken.bin"), 2);
    // Rename never overwrites: with the destination taken it returns false and both files keep
    // their bytes.
    EXPECT_FALSE(tarv_file_rename("old.bin", "taken.bin"));
    EXPECT_EQ(Bytes({1}), bytesOf(saved("old.bin")));
    EXPECT_EQ(Bytes({2}), bytesOf(saved("taken.bin")));
    // A missing source fails; a free destination takes the file and the old name disappears.
    EXPECT_FALSE(tarv_file_rename("missing.bin", "new.bin"));
    EXPECT_TRUE(tarv_file_rename("old.bin", "new.bin"));
    EXPECT_FALSE(exists(saved("old.bin")));
    EXPECT_EQ(Bytes({1}), bytesOf(saved("new.bin")));
    EXPECT_FALSE(tarv_file_rename(nullptr, "x"));
}

TEST_F(FileManagementTest, MergeMovesEveryItemAndRemovesTheSource) {
    write(saved("src/a.bin"), 1);
    write(saved("src/sub/b.bin"), 2);
    write(saved("src/sub/deeper/c.bin"), 3);
    write(saved("dst/a.bin"), 9);
    write(saved("dst/keep.bin"), 8);
    // Source items replace same-named destination items (a.bin goes from 9 to 1), nested folders
    // are merged into the destination, and the emptied source is removed.
    EXPECT_TRUE(tarv_merge_dirs("src/", "dst/"));
    EXPECT_FALSE(exists(saved("src")));
    EXPECT_EQ(Bytes({1}), bytesOf(saved("dst/a.bin")));
    EXPECT_EQ(Bytes({2}), bytesOf(saved("dst/sub/b.bin")));
    EXPECT_EQ(Bytes({3}), bytesOf(saved("dst/sub/deeper/c.bin")));
    EXPECT_EQ(Bytes({8}), bytesOf(saved("dst/keep.bin")));
    // The three entries are a.bin, keep.bin and sub.
    EXPECT_EQ(3, std::distance(std::filesystem::directory_iterator(saved("dst")), {}));  // nothing left over
    // Each moved item, folders included, is excluded from backup, while keep.bin, which never
    // moved, is not.
    EXPECT_TRUE(sim::isExcludedFromBackup(saved("dst/a.bin")));
    EXPECT_TRUE(sim::isExcludedFromBackup(saved("dst/sub")));
    EXPECT_TRUE(sim::isExcludedFromBackup(saved("dst/sub/deeper/c.bin")));
    EXPECT_FALSE(sim::isExcludedFromBackup(saved("dst/keep.bin")));
}

TEST_F(FileManagementTest, MergeOfAMissingSourceSucceeds) {
    // A missing source counts as already merged; a plain file as source also returns true and is
    // left where it was.
    EXPECT_TRUE(tarv_merge_dirs("missing/", "dst/"));
    write(saved("plain.bin"), 1);
    EXPECT_TRUE(tarv_merge_dirs("plain.bin", "dst/"));
    EXPECT_TRUE(exists(saved("plain.bin")));
    EXPECT_FALSE(tarv_merge_dirs(nullptr, "dst/"));
}

TEST_F(FileManagementTest, MergeRefusesOverlappingFolders) {
    write(saved("src/a.bin"), 1);
    write(saved("src/inner/b.bin"), 2);
    struct Case {
        const char* source;
        const char* destination;
    } cases[] = {{"src/", "src/"}, {"src/", "./src/"}, {"src/", "src/inner/"}, {"src/inner/", "src/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
        EXPECT_FALSE(tarv_merge_dirs(c.source, c.destination));
        EXPECT_EQ(Bytes({1}), bytesOf(saved("src/a.bin")));
        EXPECT_EQ(Bytes({2}), bytesOf(saved("src/inner/b.bin")));
    }
}

TEST_F(FileManagementTest, MergeStopsWhenAMoveFails) {
    write(saved("src/sub/b.bin"), 2);
    write(saved("dst/sub"), 7);  // a file where the source has a folder: the move into it fails
    // The merge reports false and neither file changes, so the item whose move failed stays in the
    // source.
    EXPECT_FALSE(tarv_merge_dirs("src/", "dst/"));
    EXPECT_EQ(Bytes({2}), bytesOf(saved("src/sub/b.bin")));
    EXPECT_EQ(Bytes({7}), bytesOf(saved("dst/sub")));
}

// A folder that cannot be listed, the source or one inside it, stops the merge before anything
// moves; once listing works again, the same merge moves everything.
TEST_F(FileManagementTest, MergeMovesNothingWhenAListingFails) {
    // Statics, because the replacement lister is a lambda without captures and can reach only
    // these.
    static std::string refused;
    static tarv_file_list_t platform;
    for (const char* folder : {"src/", "src/sub/"}) {
        SCOPED_TRACE(folder);
        // Each round starts from a fresh destination, since the previous round's second merge
        // filled it.
        std::filesystem::remove_all(saved("dst"));
        write(saved("dst/keep.bin"), 8);
        write(saved("src/a.bin"), 1);
        write(saved("src/sub/b.bin"), 2);
        refused = saved(folder);
        // The setter returns the current lister, kept in platform so the hook can pass other
        // folders through and so it can be put back afterwards.
        platform = tarv_file_set_list([](const char* listed, std::vector<std::string>& names) {
            std::error_code error;
            // Once refused is cleared, equivalent() with an error code returns false instead of
            // throwing, so after the single refusal every folder passes through.
            if (!std::filesystem::equivalent(listed, refused, error)) return platform(listed, names);
            refused.clear();  // it fails once
            return false;
        });
        // The whole tree is listed before any move, so a refusal at either level leaves a.bin and
        // sub/b.bin in the source.
        const bool merged = tarv_merge_dirs("src/", "dst/");
        EXPECT_FALSE(merged);
        EXPECT_EQ(Bytes({1}), bytesOf(saved("src/a.bin")));
        EXPECT_EQ(Bytes({2}), bytesOf(saved("src/sub/b.bin")));
        EXPECT_FALSE(exists(saved("dst/a.bin")));
        EXPECT_FALSE(exists(saved("dst/sub/b.bin")));

        // The hook is still installed, but its one refusal is spent, so the same merge now
        // completes.
        EXPECT_TRUE(tarv_merge_dirs("src/", "dst/"));
        tarv_file_set_list(platform);
        EXPECT_FALSE(exists(saved("src")));
        EXPECT_EQ(Bytes({1}), bytesOf(saved("dst/a.bin")));
        EXPECT_EQ(Bytes({2}), bytesOf(saved("dst/sub/b.bin")));
    }
}

// A replacement whose move fails puts the old destination item back where it was.
TEST_F(FileManagementTest, MergeRestoresTheOldItemWhenItsReplacementCannotMove) {
    write(saved("src/a.bin"), 1);
    write(saved("dst/a.bin"), 9);
    static std::string refused;
    static tarv_file_move_t platform;
    refused = saved("src/a.bin");
    // Only the move out of src/a.bin fails; every other move, including setting the old dst/a.bin
    // aside, goes to the saved function.
    platform = tarv_file_set_move([](const char* from, const char* to) { return refused != from && platform(from, to); });
    bool merged = tarv_merge_dirs("src/", "dst/");
    tarv_file_set_move(platform);
    EXPECT_FALSE(merged);
    // The old 9 is back at dst/a.bin and the source still holds 1.
    EXPECT_EQ(Bytes({9}), bytesOf(saved("dst/a.bin")));
    EXPECT_EQ(Bytes({1}), bytesOf(saved("src/a.bin")));
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(saved("dst")), {}));  // nothing set aside is left
}

TEST_F(FileManagementTest, LastModifiedAge) {
    // A missing file gives -1 instead of an age.
    EXPECT_EQ(-1.0f, tarv_file_last_modified("missing.bin"));
    // With the simulated clock fixed, the ages below are measured against this value and not the
    // real time.
    sim::setClock(1700000000);
    // Turns a Unix time into a file time by taking its offset from the system clock's now and
    // adding it to the file clock's now; the two now() calls make the result approximate.
    auto at = [](double unixSeconds) {
        auto since = std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
            std::chrono::duration<double>(unixSeconds) -
            std::chrono::system_clock::now().time_since_epoch());
        return std::filesystem::file_time_type::clock::now() + since;
    };
    write(saved("saved.bin"), 1);
    std::filesystem::last_write_time(saved("saved.bin"), at(1700000000 - 100));
    // bundled.bin exists only among the bundled files, yet the same name lookup finds it, as
    // bundledAge shows.
    write(bundled("bundled.bin"), 1);
    std::filesystem::last_write_time(bundled("bundled.bin"), at(1700000000 - 3600));
    float savedAge = tarv_file_last_modified("saved.bin");
    float bundledAge = tarv_file_last_modified("bundled.bin");
    sim::useRealClock();
    // Stamped 100 and 3600 seconds before the fixed clock, the files read as ages 100 and 3600;
    // the 0.5 margin absorbs the two-clock conversion and float rounding.
    EXPECT_NEAR(100.0f, savedAge, 0.5f);
    EXPECT_NEAR(3600.0f, bundledAge, 0.5f);
}

}  // namespace
