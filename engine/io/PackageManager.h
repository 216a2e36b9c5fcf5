// The registry of open resource packages and of the files opened through them. A file is opened
// by path: a plain file under the file layer's roots wins; otherwise the first open package in
// priority order (highest first; among equal priorities the most recently opened) that holds the
// path supplies it. Each package keeps one file handle for its whole life, shared by all its open
// entries (PackageIO reads them). Used from the main thread only.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/PackageManifest.h"
#include "engine/io/tarv_file.h"

namespace velmar {

// One open package.
struct PackageDef {
    int32_t id;
    int32_t openCount;  // openPackage calls not yet matched by closePackage
    // The handle of the open file whose reads last positioned the package file, while the package
    // file still sits where they left it; -1 for none. Whatever else moves the package file
    // clears it.
    mutable int32_t currentEntryMark;
    _tarv_file_t* file;  // owned
    std::string path;    // as given to openPackage
    std::unique_ptr<PackageManifest> manifest;
};

// One open file: a plain file (rawFile set) or an entry of a package.
struct PackageFile {
    int32_t handle;      // never reused; -1 once closed, -2 once its package closed under it
    int32_t pathHash;    // the entry's; 0 for a plain file
    std::string path;    // the entry's path without leading "/"; empty for a plain file
    uint64_t start;      // absolute position of the entry's first byte in the package file
    uint64_t position;   // absolute position of the entry's next byte
    uint64_t size;       // the entry's size
    bool atEnd;          // a read came short or reached the entry's end; never cleared
    _tarv_file_t* rawFile;  // a plain file's own handle; null for an entry
    int32_t packageId;   // the supplying package; -1 for a plain file
};

class PackageManager {
public:
    static constexpr int32_t INVALID_PACKAGE_FILE_HANDLE = -1;       // a closed file
    static constexpr int32_t DEREFERENCED_PACKAGE_FILE_HANDLE = -2;  // its package closed under it
    static int32_t MAX_PACKAGE_ID;           // the next package id, from 0
    static int32_t MAX_PACKAGE_FILE_HANDLE;  // the next file handle, from 0, raw and packaged alike

    static PackageManager* getInstance();  // made on first use, never destroyed

    PackageManager() = default;
    // Releases the packages (closing their files) and the list of open files; the files
    // themselves stay with their owners.
    ~PackageManager();
    PackageManager(const PackageManager&) = delete;
    PackageManager& operator=(const PackageManager&) = delete;

    // Opens the package at path (save root, then bundle root) and gives its id, or -1 when it does
    // not open, a read of its header or table fails, or path is null; false without change for a
    // null id. A path already open (unless forceNew) is counted again and keeps its id.
    bool openPackage(const char* path, int* id, unsigned char forceNew = 0);
    // Counts one close; the last one drops the package's files (handle -2) and closes it. Sets *id
    // to -1 and answers true when it acted; false for null, -1 or an unknown id.
    bool closePackage(int* id);

    PackageFile* openFile(const char* path);     // registered; plain file first; null when neither
    PackageFile* openRawFile(const char* path);  // unregistered plain file, or null
    // An entry of the first package that holds the path (leading "/" removed), or null; registered
    // when asked.
    PackageFile* openPackagedFile(const char* path, unsigned char registerFile = 0);
    // Frees the file, registered or not, after closing a plain file's handle; null does nothing.
    void closeFile(PackageFile* file);

    // Positions the package file at the entry's first byte and gives its hash and size: 0, or 1
    // when the seek failed, or 2 when the path is not in the package or its entry does not lie
    // inside the package file.
    int setFile(const PackageDef* package, const char* path, int* hash, uint64_t* size);
    void closeFilesUsingPackage(const PackageDef* package);  // drops them: handle -2, unregistered
    // Moves the files of one package to the same entries of another, each starting over at the
    // entry's beginning; a file whose entry the other lacks is dropped.
    void remapFilesUsingPackage(const PackageDef* from, const PackageDef* to);
    // Opens every package again (to pick up a changed file): the new one keeps the old id, open
    // count and place among the packages, and takes its files over; a changed priority places it
    // as a newly opened package. A package that does not open again stays as it was.
    void refreshPackages();

    PackageDef* getPackageWithId(int id);             // null when not open
    int getOpenFileCountForPackage(int id) const;     // registered files of the package (-1: plain files)
    int getIndexForFileHandle(int handle) const;      // index among the registered files, or -1

private:
    PackageFile* makeEntry(const PackageDef& package, const std::string& path, int hash, uint64_t size);
    void removePackage(std::list<PackageDef>::iterator package);
    std::list<PackageDef>::iterator findPackage(int id);  // end() when not open

    std::vector<PackageFile*> m_files;  // registered, in order of registration
    std::list<PackageDef> m_packages;   // by priority; a list, so records stay where they are
};

}  // namespace velmar
