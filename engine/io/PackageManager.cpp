/*
 * Keeps the package list ordered by manifest priority and the registry of open files, and resolves
 * paths to entries. openPackage reads a package's manifest and inserts it before the first package
 * of equal or lower priority. openPackagedFile walks that order through setFile, which checks the
 * manifest's offset and the entry's size field against the package file and leaves the shared
 * handle at the entry's first byte, where makeEntry takes the entry's start from tell. Closing or
 * refreshing a package reaches only the registered files.
 */
#include "engine/io/PackageManager.h"

#include <algorithm>
#include <utility>

namespace velmar {

namespace {

// Bytes of the size field that opens each body record.
const int64_t SIZE_FIELD_BYTES = 8;
// Matches PackageIO's no-mark value: no entry may assume where the handle sits.
const int32_t NO_MARK = -1;
const int32_t NO_PACKAGE = -1;

const char* withoutLeadingSlashes(const char* path) {
    while (*path == '/') ++path;
    return path;
}

PackageFile* newFile(int32_t packageId) {
    PackageFile* file = new PackageFile();
    // One counter serves plain files and entries alike, so currentEntryMark can tell any two open
    // files apart.
    file->handle = PackageManager::MAX_PACKAGE_FILE_HANDLE++;
    file->pathHash = 0;
    file->start = file->position = file->size = 0;
    file->atEnd = false;
    file->rawFile = nullptr;
    file->packageId = packageId;
    return file;
}

}  // namespace

int32_t PackageManager::MAX_PACKAGE_ID = 0;
int32_t PackageManager::MAX_PACKAGE_FILE_HANDLE = 0;

PackageManager* PackageManager::getInstance() {
    // Created with new on the first call and never deleted, so the destructor does not run at
    // program exit.
    static PackageManager* instance = new PackageManager();
    return instance;
}

PackageManager::~PackageManager() {
    for (PackageDef& package : m_packages) tarv_file_close(package.file);
}

// ---- Packages ----

bool PackageManager::openPackage(const char* path, int* id, unsigned char forceNew) {
    // A null id is rejected before anything is written through it.
    if (id == nullptr) return false;
    *id = -1;
    if (path == nullptr) return false;
    if (!forceNew) {
        for (PackageDef& package : m_packages) {
            // Matches on the exact path string, so a path written differently opens a second
            // package.
            if (package.path == path) {
                ++package.openCount;
                *id = package.id;
                return true;
            }
        }
    }
    _tarv_file_t* file = tarv_file_open(path, 3);
    if (file == nullptr) return false;
    // The manifest stays owned here until the package takes it, so an open that fails frees it.
    std::unique_ptr<PackageManifest> manifest(PackageManifest::extractFromFile(file));
    if (manifest == nullptr) {
        tarv_file_close(file);
        return false;
    }
    const int32_t priority = manifest->priority;
    auto before = std::find_if(m_packages.begin(), m_packages.end(),
                               [priority](const PackageDef& package) { return package.manifest->priority <= priority; });
    PackageDef& package = *m_packages.emplace(before);
    package.id = MAX_PACKAGE_ID++;
    package.openCount = 1;
    package.currentEntryMark = NO_MARK;
    package.file = file;
    package.path = path;
    package.manifest = std::move(manifest);
    *id = package.id;
    return true;
}

bool PackageManager::closePackage(int* id) {
    if (id == nullptr || *id == -1) return false;
    auto package = findPackage(*id);
    if (package == m_packages.end()) return false;
    // Only the last close drops the files and the package; earlier closes only decrement the
    // count.
    if (--package->openCount <= 0) {
        // The files are dropped while the record, and so its id, still exists.
        closeFilesUsingPackage(&*package);
        removePackage(package);
    }
    *id = -1;
    return true;
}

void PackageManager::removePackage(std::list<PackageDef>::iterator package) {
    tarv_file_close(package->file);
    m_packages.erase(package);
}

void PackageManager::refreshPackages() {
    // The walk follows the packages open now, not the list, which the new packages join.
    std::vector<std::pair<int32_t, std::string>> open;
    for (const PackageDef& package : m_packages) open.emplace_back(package.id, package.path);
    for (const auto& [oldId, path] : open) {
        int newId = -1;
        // forceNew opens a second copy beside the old one. When it fails, the old package stays as
        // it was.
        if (!openPackage(path.c_str(), &newId, 1)) continue;
        // Both records are looked up after the open, since it added the new one to the list.
        auto old = findPackage(oldId);
        auto fresh = findPackage(newId);
        // Unless its priority changed, the new package takes the old one's place: opening put it
        // first among its equals, which would swap which of them answers.
        if (fresh->manifest->priority == old->manifest->priority) m_packages.splice(old, m_packages, fresh);
        // The old package's registered entries are found again in the new one and restart at their
        // beginning. Entries it lacks are dropped.
        remapFilesUsingPackage(&*old, &*fresh);
        // The new package takes over the old id, so callers and files holding it keep working.
        fresh->id = oldId;
        fresh->openCount = old->openCount;
        for (PackageFile* file : m_files)
            if (file->packageId == newId) file->packageId = oldId;
        // Erased through its iterator, since both records now carry oldId and a lookup by id could
        // find either.
        removePackage(old);
    }
}

// ---- Files ----

PackageFile* PackageManager::openFile(const char* path) {
    PackageFile* file = openRawFile(path);
    // A plain file shadows a packaged one of the same path. The result is registered here in
    // either case.
    if (file == nullptr) file = openPackagedFile(path);
    if (file != nullptr) m_files.push_back(file);
    return file;
}

PackageFile* PackageManager::openRawFile(const char* path) {
    _tarv_file_t* raw = tarv_file_open(path, 0);
    if (raw == nullptr) return nullptr;
    PackageFile* file = newFile(NO_PACKAGE);
    file->rawFile = raw;
    return file;
}

PackageFile* PackageManager::openPackagedFile(const char* path, unsigned char registerFile) {
    if (path == nullptr) return nullptr;
    const char* stripped = withoutLeadingSlashes(path);
    for (const PackageDef& package : m_packages) {
        int hash = 0;
        uint64_t size = 0;
        // Asking a package may move its file handle under the entry that last read through it.
        package.currentEntryMark = NO_MARK;
        // A nonzero result, whether the path is missing from this package or the seek failed,
        // moves on to the next package in priority order.
        if (setFile(&package, stripped, &hash, &size) != 0) continue;
        // setFile left the handle at the entry's first byte, which makeEntry records as the start.
        PackageFile* file = makeEntry(package, stripped, hash, size);
        // An unregistered entry is never remapped or dropped when its package refreshes or closes.
        if (registerFile) m_files.push_back(file);
        return file;
    }
    return nullptr;
}

PackageFile* PackageManager::makeEntry(const PackageDef& package, const std::string& path, int hash, uint64_t size) {
    PackageFile* file = newFile(package.id);
    file->pathHash = hash;
    file->path = path;
    file->start = file->position = static_cast<uint64_t>(tarv_file_tell(package.file));
    file->size = size;
    return file;
}

void PackageManager::closeFile(PackageFile* file) {
    if (file == nullptr) return;
    auto registered = std::find(m_files.begin(), m_files.end(), file);
    // An unregistered file is freed all the same; only a registered one is taken out of the list.
    if (registered != m_files.end()) m_files.erase(registered);
    file->handle = INVALID_PACKAGE_FILE_HANDLE;
    tarv_file_close(file->rawFile);
    delete file;
}

int PackageManager::setFile(const PackageDef* package, const char* path, int* hash, uint64_t* size) {
    if (package == nullptr || path == nullptr) return 2;
    uint64_t offset = 0;
    int found = 0;
    if (!package->manifest->getFileInfo(path, offset, found)) return 2;
    // The body record, size field and content, must lie inside the package file.
    const int64_t record = static_cast<int64_t>(offset);
    const int64_t fileSize = package->manifest->fileSize;
    // Example: in a 1000-byte file, a record at 995 fails because 995 > 992 and the 8-byte size
    // field would not fit.
    if (record < 0 || record > fileSize - SIZE_FIELD_BYTES) return 2;
    if (hash != nullptr) *hash = found;
    package->currentEntryMark = NO_MARK;
    // Whatever an earlier entry did to the shared handle, this entry starts sound.
    package->file->error = 0;
    // The handle moves from here on, so the mark was cleared above.
    if (tarv_file_seek(package->file, record, 0) != 0) return 1;
    // After the size field the handle sits at the content's first byte, which callers then take as
    // the start through tell.
    const int64_t bodySize = tarv_file_read_s64(package->file);
    // The body must fit after the field: a record at 100 in a 1000-byte file allows at most 892
    // bytes.
    if (package->file->error || bodySize < 0 || bodySize > fileSize - (record + SIZE_FIELD_BYTES)) {
        package->file->error = 0;
        return 2;
    }
    if (size != nullptr) *size = static_cast<uint64_t>(bodySize);
    return 0;
}

void PackageManager::closeFilesUsingPackage(const PackageDef* package) {
    if (package == nullptr) return;
    const int32_t id = package->id;
    // The surviving files keep their registration order while the package's files gather at the
    // back.
    auto dropped = std::stable_partition(m_files.begin(), m_files.end(),
                                         [id](const PackageFile* file) { return file->packageId != id; });
    // Marked -2 so that packageOf rejects them. They are only unregistered here, not freed, and
    // stay with their owners.
    for (auto file = dropped; file != m_files.end(); ++file) (*file)->handle = DEREFERENCED_PACKAGE_FILE_HANDLE;
    m_files.erase(dropped, m_files.end());
}

void PackageManager::remapFilesUsingPackage(const PackageDef* from, const PackageDef* to) {
    if (from == nullptr || to == nullptr) return;
    std::vector<PackageFile*> kept;
    kept.reserve(m_files.size());
    for (PackageFile* file : m_files) {
        uint64_t size = 0;
        if (file->packageId != from->id) {
            kept.push_back(file);
        } else if (setFile(to, file->path.c_str(), &file->pathHash, &size) == 0) {
            // The entry may have changed: its reading starts over at its beginning.
            file->packageId = to->id;
            // setFile left the handle at the entry's first byte in the new package.
            file->start = file->position = static_cast<uint64_t>(tarv_file_tell(to->file));
            file->size = size;
            file->atEnd = false;
            kept.push_back(file);
        } else {
            // Dropped from the registry, not freed; its owner still holds it.
            file->handle = DEREFERENCED_PACKAGE_FILE_HANDLE;
        }
    }
    m_files.swap(kept);
    // After the remap no entry's reads own the handle's place, so the next read of any entry
    // repositions it.
    to->currentEntryMark = NO_MARK;
}

// ---- Look-ups ----

PackageDef* PackageManager::getPackageWithId(int id) {
    auto package = findPackage(id);
    return package == m_packages.end() ? nullptr : &*package;
}

std::list<PackageDef>::iterator PackageManager::findPackage(int id) {
    // A linear walk: package ids are not ordered in the list.
    return std::find_if(m_packages.begin(), m_packages.end(), [id](const PackageDef& package) { return package.id == id; });
}

int PackageManager::getOpenFileCountForPackage(int id) const {
    return static_cast<int>(std::count_if(m_files.begin(), m_files.end(),
                                          [id](const PackageFile* file) { return file->packageId == id; }));
}

int PackageManager::getIndexForFileHandle(int handle) const {
    for (size_t i = 0; i < m_files.size(); ++i)
        if (m_files[i]->handle == handle) return static_cast<int>(i);
    return -1;
}

}  // namespace velmar
