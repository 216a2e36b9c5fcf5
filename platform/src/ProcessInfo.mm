// The process's launch arguments as a test sets them, in place of the real ones.
#import <Foundation/Foundation.h>
#include <objc/runtime.h>
#include "sim/ProcessInfo.h"

namespace {

IMP s_platformArguments = nullptr;
NSArray* s_arguments = nil;  // nil: the platform's own answer

id simulatedArguments(id self, SEL selector) {
    if (s_arguments != nil) return s_arguments;
    return s_platformArguments(self, selector);
}

void installArguments() {
    if (s_platformArguments != nullptr) return;
    Method method = class_getInstanceMethod([NSProcessInfo class], @selector(arguments));
    s_platformArguments = method_setImplementation(method, reinterpret_cast<IMP>(simulatedArguments));
}

}  // namespace

namespace sim {

void setProcessArguments(const std::vector<std::string>& arguments) {
    installArguments();
    NSMutableArray* all = [[NSMutableArray alloc] init];
    for (const std::string& argument : arguments)
        [all addObject:[NSString stringWithUTF8String:argument.c_str()]];
    [s_arguments release];
    s_arguments = all;
}

void resetProcessArguments() {
    [s_arguments release];
    s_arguments = nil;
}

}  // namespace sim
