// The simulated app sandbox: the Documents folder and the main bundle's folder as the tests set
// them, and the "excluded from backup" marks of file URLs.
#import <Foundation/Foundation.h>
#include <objc/runtime.h>
#include "sim/CallRecorder.h"
#include "sim/Folders.h"
#include <filesystem>
#include <map>

// The platform's own answer, behind the sandbox's.
#undef NSSearchPathForDirectoriesInDomains

namespace {

std::string s_documents;
std::string s_bundle;
std::map<std::string, bool>& marks() {
    static std::map<std::string, bool> all;
    return all;
}

NSString* folderString(const std::string& path) {
    return [[NSFileManager defaultManager] stringWithFileSystemRepresentation:path.c_str() length:path.size()];
}

std::string normalized(const std::string& path) {
    std::string result = std::filesystem::path(path).lexically_normal().string();
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

// -[NSBundle bundlePath] answers the set folder for the main bundle, GNUstep's path otherwise.
IMP s_platformBundlePath = nullptr;
NSBundle* s_mainBundle = nil;

id sandboxBundlePath(id self, SEL selector) {
    if (self == s_mainBundle && !s_bundle.empty()) return folderString(s_bundle);
    return s_platformBundlePath(self, selector);
}

// Installed on first use, when GNUstep is up and the main bundle can be asked for.
void installBundlePath() {
    if (s_platformBundlePath != nullptr) return;
    s_mainBundle = [[NSBundle mainBundle] retain];
    Method method = class_getInstanceMethod([NSBundle class], @selector(bundlePath));
    s_platformBundlePath = method_setImplementation(method, reinterpret_cast<IMP>(sandboxBundlePath));
}

NSError* fileError(NSInteger code) {
    return [NSError errorWithDomain:NSCocoaErrorDomain code:code userInfo:nil];
}

}  // namespace

NSArray* SimSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory, NSSearchPathDomainMask domains,
                                              BOOL expandTilde) {
    if (directory == NSDocumentDirectory && (domains & NSUserDomainMask) != 0 && !s_documents.empty())
        return [NSArray arrayWithObject:folderString(s_documents)];
    return NSSearchPathForDirectoriesInDomains(directory, domains, expandTilde);
}

@implementation NSURL (ResourceValues)

- (BOOL)setResourceValue:(id)value forKey:(NSString*)key error:(NSError**)error {
    if (![self isFileURL] || ![key isEqualToString:NSURLIsExcludedFromBackupKey]) {
        if (error != NULL) *error = fileError(NSFileWriteUnknownError);
        return NO;
    }
    const char* path = [[self path] fileSystemRepresentation];
    if (path == NULL || !std::filesystem::exists(path)) {
        if (error != NULL) *error = fileError(NSFileNoSuchFileError);
        return NO;
    }
    bool excluded = [value boolValue];
    marks()[normalized(path)] = excluded;
    sim::CallRecorder::record(std::string("NSURL setResourceValue:") + (excluded ? "YES" : "NO") +
                              " forKey:NSURLIsExcludedFromBackupKey " + path);
    return YES;
}

@end

namespace sim {

void setDocumentsFolder(const std::string& path) { s_documents = path; }

void setBundleFolder(const std::string& path) {
    installBundlePath();
    s_bundle = path;
}

std::string documentsFolder() { return s_documents; }
std::string bundleFolder() { return s_bundle; }

void resetFolders() {
    s_documents.clear();
    s_bundle.clear();
}

bool isExcludedFromBackup(const std::string& path) {
    auto found = marks().find(normalized(path));
    return found != marks().end() && found->second;
}

void clearBackupMarks() { marks().clear(); }

}  // namespace sim
