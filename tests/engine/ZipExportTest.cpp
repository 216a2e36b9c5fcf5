// The zip reader and writer the SDK exports: a game that links only the SDK's library writes an
// archive and reads it back.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <string>
#include "support/TestFolders.h"

namespace {

// Writes one deflated entry at the default compression level. A failed ASSERT returns only from
// this helper, so the test goes on to its later checks.
void add(zipFile zip, const char* name, const std::string& content) {
    ASSERT_EQ(ZIP_OK, zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                          Z_DEFAULT_COMPRESSION));
    ASSERT_EQ(ZIP_OK, zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())));
    ASSERT_EQ(ZIP_OK, zipCloseFileInZip(zip));
}

// Returns the entry's bytes. It returns a marker string instead when the name is not found
// case-sensitively (the 1 passed to unzLocateFile), when the entry will not open, or when a read
// fails.
std::string read(unzFile zip, const char* name) {
    if (unzLocateFile(zip, name, 1) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK) return "<missing>";
    std::string content;
    char buffer[64];
    int got;
    while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) content.append(buffer, static_cast<size_t>(got));
    unzCloseCurrentFile(zip);
    return got < 0 ? "<broken>" : content;
}

}  // namespace

TEST(ZipExportTest, WritesAndReadsBackAnArchiveThroughTheSdkLibrary) {
    // The functions come from the SDK's own library, not from a zip library of their own.
    Dl_info info;
    // dladdr finds the shared object that holds the address and returns 0 if none does. The assert
    // keeps info from being read unset.
    ASSERT_NE(0, dladdr(reinterpret_cast<void*>(&unzOpen), &info));
    EXPECT_NE(std::string(info.dli_fname).find("libKorvanta.so"), std::string::npos) << info.dli_fname;
    ASSERT_NE(0, dladdr(reinterpret_cast<void*>(&zipOpen), &info));
    EXPECT_NE(std::string(info.dli_fname).find("libKorvanta.so"), std::string::npos) << info.dli_fname;

    testsupport::TestFolders folders;
    const std::string path = folders.documents() + "/saves.zip";
    const std::string level(5000, 'L');
    // APPEND_STATUS_CREATE starts a new archive at the path.
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(nullptr, zip);
    add(zip, "profile.txt", "player one");
    add(zip, "levels/1.bin", level);
    ASSERT_EQ(ZIP_OK, zipClose(zip, "a game's archive"));

    unzFile unzip = unzOpen(path.c_str());
    ASSERT_NE(nullptr, unzip);
    unz_global_info global;
    ASSERT_EQ(UNZ_OK, unzGetGlobalInfo(unzip, &global));
    EXPECT_EQ(2u, global.number_entry);
    EXPECT_EQ("player one", read(unzip, "profile.txt"));
    EXPECT_EQ(level, read(unzip, "levels/1.bin"));
    EXPECT_EQ("<missing>", read(unzip, "absent"));
    EXPECT_EQ(UNZ_OK, unzClose(unzip));
}
