// The table of one resource package: its priority, where its data starts, and a reference per
// path hash, sorted by hash.
//
// Package file, little-endian, no magic: signed 32-bit priority and entry count N (below 1: no
// entries); N entries of a signed 32-bit path hash and a signed 64-bit offset of the entry's body
// record from the data start (only its low 32 bits count, as a signed value); the data start
// D = 8 + 12 N; at D + offset each body record: a signed 64-bit size S, then S bytes. When two
// entries carry one hash, the first in file order is kept.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/io/tarv_file.h"

namespace velmar {

class PackageManifest {
public:
    struct PackageFileReference {
        int32_t hash;
        int64_t offset;  // of the body record, from the data start
    };

    int32_t priority = 0;
    uint64_t dataStart = 0;  // absolute position just after the table
    int64_t fileSize = 0;    // the package file's size when its table was read
    std::vector<PackageFileReference> references;

    // Reads the table of a package file positioned at its start: a new manifest owned by the
    // caller, or null for a null file or when a read of the header or table fails (a file cut
    // short is no failure: its missing fields read as 0). The count is bounded by what the file
    // can hold.
    static PackageManifest* extractFromFile(_tarv_file_t* file);
    // The 31-polynomial over the path's bytes as signed values, wrapping at 32 bits: "a" 97,
    // "ab" 3105; 0 for the empty path and for null.
    static int hashFilePath(const char* path);

    void insertFileRef(const PackageFileReference& reference);  // sorted; a hash already held is ignored
    // The 1-based index of the hash, or the one's complement of where it would go (-1 when the
    // table is empty). The range form searches low to high, clamped to the table.
    int getFileRefIndex(int hash) const;
    int getFileRefIndex(int hash, int low, int high) const;
    // Whether the path's hash is held; copies its reference out when asked.
    bool checkForFile(const char* path, PackageFileReference* reference) const;
    bool checkForFile(const char* path) const;
    // Whether the path's hash is held, with the absolute position of its body record's size field
    // and the hash; sets nothing otherwise.
    bool getFileInfo(const char* path, uint64_t& offset, int& hash) const;
};

}  // namespace velmar
