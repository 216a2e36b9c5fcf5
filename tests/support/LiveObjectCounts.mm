// GNUstep declares its allocation statistics only without NDEBUG, yet its library exports them in
// every build; NSDebug.h is the one GNUstep header that reads NDEBUG, and nothing here asserts.
#undef NDEBUG
#import <Foundation/Foundation.h>
#import <Foundation/NSDebug.h>
#import "sdk/KorvantaSDK.h"
#include "support/LiveObjectCounts.h"
#include <objc/runtime.h>
#include <dlfcn.h>
#include <cstring>

namespace testsupport {

namespace {

const char* libraryOf(const void* address) {
    Dl_info info;
    return dladdr(address, &info) != 0 ? info.dli_fname : nullptr;
}

// Every class whose definition lives in the Korvanta library, found once in the runtime's class
// list so that a new class of the system is counted without being named here.
const std::vector<Class>& systemClasses() {
    static const std::vector<Class> found = [] {
        const char* korvanta = libraryOf([KorvantaSDK class]);
        std::vector<Class> all(objc_getClassList(nullptr, 0));
        all.resize(objc_getClassList(all.data(), static_cast<int>(all.size())));
        std::vector<Class> system;
        for (Class cls : all) {
            const char* library = libraryOf(cls);
            if (library != nullptr && std::strcmp(library, korvanta) == 0) system.push_back(cls);
        }
        return system;
    }();
    return found;
}

}  // namespace

void LiveObjectCounts::startCounting() { GSDebugAllocationActive(YES); }

LiveObjectCounts::LiveObjectCounts() {
    for (Class cls : systemClasses()) m_counts.emplace_back(cls, GSDebugAllocationCount(cls));
}

std::vector<std::string> LiveObjectCounts::changes() const {
    std::vector<std::string> lines;
    for (const auto& [cls, before] : m_counts) {
        const int now = GSDebugAllocationCount(cls);
        if (now != before)
            lines.push_back(std::string(class_getName(cls)) + ": " + std::to_string(now) + " live, " +
                            std::to_string(before) + " before");
    }
    return lines;
}

}  // namespace testsupport
