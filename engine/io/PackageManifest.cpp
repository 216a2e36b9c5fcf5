#include "engine/io/PackageManifest.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace velmar {

namespace {

// Header of a package: priority and entry count; each table entry: hash and offset.
const int64_t HEADER_BYTES = 8;
const int64_t ENTRY_BYTES = 12;

bool byHash(const PackageManifest::PackageFileReference& a, const PackageManifest::PackageFileReference& b) {
    return a.hash < b.hash;
}

}  // namespace

PackageManifest* PackageManifest::extractFromFile(_tarv_file_t* file) {
    if (file == nullptr) return nullptr;
    std::unique_ptr<PackageManifest> manifest(new PackageManifest());
    // Measured before the table is read: measuring moves the file back to its start.
    manifest->fileSize = tarv_file_size_in_bytes(file);
    manifest->priority = tarv_file_read_s32(file);
    const int64_t declared = tarv_file_read_s32(file);
    // A count the file cannot hold is a broken or hostile file: read only the entries it has.
    const int64_t count = std::min(declared, std::max<int64_t>(0, (manifest->fileSize - HEADER_BYTES) / ENTRY_BYTES));
    std::vector<PackageFileReference>& references = manifest->references;
    references.reserve(static_cast<size_t>(std::max<int64_t>(0, count)));
    for (int64_t k = 0; k < count; ++k) {
        PackageFileReference reference;
        reference.hash = tarv_file_read_s32(file);
        reference.offset = static_cast<int32_t>(static_cast<uint32_t>(tarv_file_read_s64(file)));
        references.push_back(reference);
    }
    // The same table as inserting one by one (the first of equal hashes stays), in n log n.
    std::stable_sort(references.begin(), references.end(), byHash);
    references.erase(std::unique(references.begin(), references.end(),
                                 [](const PackageFileReference& a, const PackageFileReference& b) { return a.hash == b.hash; }),
                     references.end());
    // A file cut short reads its missing fields as 0, but a failed read would serve entries the
    // table never held, at offsets taken from where the reading stopped.
    if (std::ferror(file->stream)) return nullptr;
    manifest->dataStart = static_cast<uint64_t>(std::max(0L, tarv_file_tell(file)));
    return manifest.release();
}

int PackageManifest::hashFilePath(const char* path) {
    uint32_t hash = 0;
    for (const char* c = path; c != nullptr && *c != '\0'; ++c)
        hash = hash * 31 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*c)));
    return static_cast<int32_t>(hash);
}

void PackageManifest::insertFileRef(const PackageFileReference& reference) {
    const int index = getFileRefIndex(reference.hash);
    if (index > 0) return;
    references.insert(references.begin() + ~index, reference);
}

int PackageManifest::getFileRefIndex(int hash) const {
    return getFileRefIndex(hash, 0, static_cast<int>(references.size()) - 1);
}

int PackageManifest::getFileRefIndex(int hash, int low, int high) const {
    const int last = static_cast<int>(references.size()) - 1;
    if (last < 0) return -1;
    low = std::clamp(low, 0, last);
    high = std::clamp(high, 0, last);
    while (low < high) {
        const int mid = (low + high) >> 1;
        const int32_t found = references[mid].hash;
        if (found > hash) {
            high = mid - 1;
        } else if (found < hash) {
            low = mid + 1;
        } else {
            return mid + 1;
        }
    }
    const int32_t found = references[low].hash;
    if (found == hash) return low + 1;
    return found < hash ? ~(low + 1) : ~low;
}

bool PackageManifest::checkForFile(const char* path, PackageFileReference* reference) const {
    const int index = getFileRefIndex(hashFilePath(path));
    if (index < 1) return false;
    if (reference != nullptr) *reference = references[index - 1];
    return true;
}

bool PackageManifest::checkForFile(const char* path) const { return checkForFile(path, nullptr); }

bool PackageManifest::getFileInfo(const char* path, uint64_t& offset, int& hash) const {
    PackageFileReference reference;
    if (!checkForFile(path, &reference)) return false;
    offset = dataStart + static_cast<uint64_t>(reference.offset);
    hash = reference.hash;
    return true;
}

}  // namespace velmar
