#import <Foundation/Foundation.h>
#include "support/FoundationStartup.h"
#include <objc/runtime.h>
#include <dlfcn.h>
#include <cstring>
#include <vector>

// LeakSanitizer's switches; absent from a build without it.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace testsupport {

namespace {

// The file of the shared library that holds the given address, or null.
const char* libraryOf(const void* address) {
    Dl_info info;
    return dladdr(address, &info) != 0 ? info.dli_fname : nullptr;
}

// Asks the runtime, not the class: a message would set the class up.
bool descendsFrom(Class cls, const char* ancestor) {
    for (; cls != Nil; cls = class_getSuperclass(cls))
        if (std::strcmp(class_getName(cls), ancestor) == 0) return true;
    return false;
}

}  // namespace

void initializeFoundation() {
    const bool checked = __lsan_disable != nullptr;
    if (checked) __lsan_disable();
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    const char* foundation = libraryOf(reinterpret_cast<const void*>(&NSAllocateObject));
    std::vector<Class> classes(objc_getClassList(nullptr, 0));
    classes.resize(objc_getClassList(classes.data(), static_cast<int>(classes.size())));
    for (Class cls : classes) {
        const char* library = libraryOf(cls);
        if (library == nullptr || std::strcmp(library, foundation) != 0) continue;
        if (descendsFrom(cls, "NSURLHandle") || descendsFrom(cls, "GSTLSObject")) continue;
        if (class_getClassMethod(cls, @selector(class)) != nullptr) [cls class];  // runs +initialize
    }
    [pool drain];
    if (checked) __lsan_enable();
}

}  // namespace testsupport
