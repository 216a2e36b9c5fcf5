// The iOS half of the file layer: the roots of the app sandbox and the work done through the
// platform's file manager.
#import <Foundation/Foundation.h>
#include <CoreFoundation/CoreFoundation.h>
#include "engine/io/tarv_file_ios.h"
#include <cerrno>
#include <filesystem>
#include <new>

namespace velmar {

namespace {

// The engine is called from C++ code that may run outside any pool.
struct LocalPool {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    ~LocalPool() { [pool drain]; }
};

bool isReadMode(tarv_file_mode_t mode) { return mode == 0 || mode == 3; }

const char* stdioMode(tarv_file_mode_t mode) {
    switch (mode) {
        case 0:
        case 3:
            return "rb";
        case 1:
            return "w+b";
        default:
            return "ab";
    }
}

tarv_file_fopen_t currentOpen = std::fopen;

// Whether a read goes to the bundle's copy after its open under the root gave stream: only when
// the file is absent there (it, or a folder on its path, is missing). Any other failure, an
// unreadable file or a device error, is the open's own: the shipped default must never stand in
// for a save that exists. Asked straight after the open, while errno is the open's.
bool readsFromBundle(FILE* stream, tarv_file_mode_t mode) {
    return stream == nullptr && isReadMode(mode) && (errno == ENOENT || errno == ENOTDIR);
}

NSFileManager* fileManager() { return [NSFileManager defaultManager]; }

// Paths cross between the engine and the platform in the file system's own representation, so
// folders with non-ASCII names work.
NSString* pathString(const std::string& path) {
    return [fileManager() stringWithFileSystemRepresentation:path.c_str() length:path.size()];
}

std::string fileSystemPath(NSString* path) {
    if (path == nil || [path length] == 0) return "";
    const char* representation = [path fileSystemRepresentation];
    return representation ? representation : "";
}

std::string documentsDirectory() {
    NSArray* paths = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, YES);
    return fileSystemPath([paths count] > 0 ? [paths objectAtIndex:0] : nil);
}

std::string bundleDirectory() { return fileSystemPath([[NSBundle mainBundle] bundlePath]); }

void markExcludedFromBackup(const std::string& path, bool directory) {
    NSString* string = pathString(path);
    if (string == nil) return;
    [[NSURL fileURLWithPath:string isDirectory:directory] setResourceValue:[NSNumber numberWithBool:YES]
                                                                    forKey:NSURLIsExcludedFromBackupKey
                                                                     error:NULL];
}

bool exists(const std::string& path) { return [fileManager() fileExistsAtPath:pathString(path)]; }

bool platformMove(const char* from, const char* to) {
    return [fileManager() moveItemAtPath:pathString(from) toPath:pathString(to) error:NULL];
}

tarv_file_move_t currentMove = platformMove;

bool move(const std::string& from, const std::string& to) { return currentMove(from.c_str(), to.c_str()); }

// Listed with the standard library, which reports a folder it cannot open where the platform's
// enumerator skips it in silence.
bool listFolder(const char* folder, std::vector<std::string>& names) {
    std::error_code error;
    for (std::filesystem::directory_iterator item(folder, error), end; !error && item != end; item.increment(error))
        names.push_back(item->path().filename().string());
    return !error;
}

tarv_file_list_t currentList = listFolder;

// Appends the items under folder + relative (empty, or ending with "/") as relative paths, each
// folder before what it holds; false when any folder among them cannot be listed. Links are
// items, not folders to walk into.
bool listTree(const std::string& folder, const std::string& relative, std::vector<std::string>& items) {
    std::vector<std::string> names;
    if (!currentList((folder + relative).c_str(), names)) return false;
    for (const std::string& name : names) {
        items.push_back(relative + name);
        std::error_code error;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(folder + relative + name, error)) &&
            !listTree(folder, relative + name + "/", items))
            return false;
    }
    return true;
}

// Whether path, once "." and ".." are resolved as text, names an item inside root (not root
// itself): names like "..", "../x" or "" must never reach the save root or what lies above it.
bool strictlyBelow(const std::string& root, const std::string& path) {
    namespace fs = std::filesystem;
    fs::path base = fs::path(root.empty() ? "." : root).lexically_normal();
    fs::path relative = fs::path(root.empty() ? "./" + path : path).lexically_normal().lexically_relative(base);
    return !relative.empty() && *relative.begin() != "." && *relative.begin() != "..";
}

// Names joined to the save root must stay strictly inside it.
bool insideSaveRoot(const char* name) {
    return name != nullptr && *name != '\0' && strictlyBelow(tarv_ios_save_path, tarv_ios_save_path + name);
}

// Puts the item at from in place of whatever is at to; the old item is removed only once the
// new one is there, and comes back when the move fails.
bool replaceItem(const std::string& from, const std::string& to) {
    if (!exists(to)) return move(from, to);
    std::string aside = to + ".replaced";
    for (int i = 1; exists(aside); ++i) aside = to + ".replaced" + std::to_string(i);
    if (!move(to, aside)) return false;
    if (move(from, to)) {
        [fileManager() removeItemAtPath:pathString(aside) error:NULL];
        return true;
    }
    move(aside, to);
    return false;
}

// Whether one folder is the other or lies inside it.
bool overlapping(const std::string& first, const std::string& second) {
    NSString* a = [pathString(first) stringByStandardizingPath];
    NSString* b = [pathString(second) stringByStandardizingPath];
    return [a isEqualToString:b] || [a hasPrefix:[b stringByAppendingString:@"/"]] ||
           [b hasPrefix:[a stringByAppendingString:@"/"]];
}

}  // namespace

tarv_file_move_t tarv_file_set_move(tarv_file_move_t move) {
    tarv_file_move_t previous = currentMove;
    currentMove = move != nullptr ? move : platformMove;
    return previous;
}

tarv_file_fopen_t tarv_file_set_fopen(tarv_file_fopen_t open) {
    tarv_file_fopen_t previous = currentOpen;
    currentOpen = open != nullptr ? open : std::fopen;
    return previous;
}

tarv_file_list_t tarv_file_set_list(tarv_file_list_t list) {
    tarv_file_list_t previous = currentList;
    currentList = list != nullptr ? list : listFolder;
    return previous;
}

void tarv_file_init_actual() {
    LocalPool pool;
    std::string documents = documentsDirectory();
    std::string bundle = bundleDirectory();
    tarv_ios_save_path = documents.empty() ? "" : documents + "/";
    tarv_ios_bundle_path = bundle.empty() ? "" : bundle + "/";
}

_tarv_file_t* tarv_open_file_actual(const char* name, tarv_file_mode_t mode, bool createDirectories,
                                    unsigned char excludeFromBackup, const char* root) {
    if (name == nullptr) return nullptr;
    _tarv_file_t* file = new (std::nothrow) _tarv_file_t();
    if (file == nullptr) return nullptr;
    std::string path = (root != nullptr ? std::string(root) : tarv_ios_save_path) + name;
    if (mode == 1 && createDirectories) createMissingDirectoriesForFile(tarv_ios_save_path.c_str(), name);
    file->stream = currentOpen(path.c_str(), stdioMode(mode));
    if (readsFromBundle(file->stream, mode)) file->stream = currentOpen((tarv_ios_bundle_path + name).c_str(), "rb");
    if (file->stream != nullptr && mode == 1 && excludeFromBackup) {
        LocalPool pool;
        markExcludedFromBackup(path, false);
    }
    file->mode = mode;
    file->checkWord = 0xFFFFFFFFu;
    file->error = 0;
    if (file->stream == nullptr) {
        delete file;
        return nullptr;
    }
    return file;
}

bool tarv_file_delete_actual(const char* name) {
    LocalPool pool;
    std::string documents = documentsDirectory();
    if (documents.empty()) return false;
    NSString* root = [pathString(documents) stringByStandardizingPath];
    // Neither the save root nor anything above it is ever removed, as the item or as its emptied folder.
    if (!strictlyBelow(documents, documents + "/" + name)) return false;
    NSString* target = pathString(documents + "/" + name);
    if (target == nil) return false;
    bool removed = [fileManager() removeItemAtPath:target error:NULL];
    NSString* folder = [target stringByDeletingLastPathComponent];
    NSArray* left = [fileManager() contentsOfDirectoryAtPath:folder error:NULL];
    if (left != nil && [left count] == 0 && ![[folder stringByStandardizingPath] isEqualToString:root])
        [fileManager() removeItemAtPath:folder error:NULL];
    return removed;
}

bool tarv_file_create_directory_actual(const char* path, unsigned char intermediate, unsigned char excludeFromBackup) {
    if (path == nullptr || *path == '\0') return false;
    // A path written under the save root must not lead to the root itself or out of it.
    const std::string& saveRoot = tarv_ios_save_path;
    if (!saveRoot.empty() && std::string(path).compare(0, saveRoot.size(), saveRoot) == 0 && !strictlyBelow(saveRoot, path))
        return false;
    LocalPool pool;
    if (exists(path)) return false;
    bool created = [fileManager() createDirectoryAtPath:pathString(path)
                            withIntermediateDirectories:intermediate != 0
                                             attributes:nil
                                                  error:NULL];
    if (created && excludeFromBackup) markExcludedFromBackup(path, true);
    return created;
}

float tarv_file_last_modified_actual(const char* name) {
    LocalPool pool;
    NSDictionary* attributes = nil;
    std::string documents = documentsDirectory();
    if (!documents.empty()) attributes = [fileManager() attributesOfItemAtPath:pathString(documents + "/" + name) error:NULL];
    std::string bundle = bundleDirectory();
    if (attributes == nil && !bundle.empty())
        attributes = [fileManager() attributesOfItemAtPath:pathString(bundle + "/" + name) error:NULL];
    NSDate* modified = [attributes fileModificationDate];
    if (modified == nil) return -1.0f;
    return static_cast<float>(CFAbsoluteTimeGetCurrent() - [modified timeIntervalSinceReferenceDate]);
}

std::string tarv_file_map_path(const char* name, tarv_file_mode_t mode) {
    if (name == nullptr) return "";
    std::string saved = tarv_ios_save_path + name;
    if (!isReadMode(mode)) return saved;
    FILE* probe = currentOpen(saved.c_str(), "rb");
    if (readsFromBundle(probe, mode)) return tarv_ios_bundle_path + name;
    if (probe != nullptr) std::fclose(probe);
    return saved;
}

bool tarv_merge_dirs_actual(const char* source, const char* destination) {
    if (!insideSaveRoot(source) || !insideSaveRoot(destination)) return false;
    LocalPool pool;
    // Item paths are appended to both folders without a separator: each name ends with "/".
    std::string from = tarv_ios_save_path + source;
    std::string to = tarv_ios_save_path + destination;
    BOOL isFolder = NO;
    if (![fileManager() fileExistsAtPath:pathString(from) isDirectory:&isFolder] || !isFolder) return true;
    // Moving a folder into itself would lose the items it moves.
    if (overlapping(from, to)) return false;
    // Everything is listed before anything moves: a folder that cannot be listed would otherwise
    // be removed with the source, its items unmoved.
    std::vector<std::string> items;
    if (!listTree(from, "", items)) return false;
    for (const std::string& item : items) {
        std::string itemFrom = from + item;
        std::string itemTo = to + item;
        BOOL itemIsFolder = NO;
        [fileManager() fileExistsAtPath:pathString(itemFrom) isDirectory:&itemIsFolder];
        if (itemIsFolder) {
            if (exists(itemTo)) continue;
            if (![fileManager() createDirectoryAtPath:pathString(itemTo)
                          withIntermediateDirectories:YES
                                           attributes:nil
                                                error:NULL])
                return false;
            markExcludedFromBackup(itemTo, true);
        } else {
            bool moved = replaceItem(itemFrom, itemTo);
            markExcludedFromBackup(itemTo, false);
            if (!moved) return false;
        }
    }
    [fileManager() removeItemAtPath:pathString(from) error:NULL];
    return true;
}

bool tarv_file_rename_actual(const char* oldName, const char* newName) {
    if (!insideSaveRoot(oldName) || !insideSaveRoot(newName)) return false;
    LocalPool pool;
    std::string from = tarv_ios_save_path + oldName;
    std::string to = tarv_ios_save_path + newName;
    if (!exists(from) || exists(to)) return false;
    return move(from, to);
}

}  // namespace velmar
