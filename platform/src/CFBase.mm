#import <Foundation/Foundation.h>
#include <CoreFoundation/CFBase.h>
#include <cstdio>
#include <cstdlib>

// Every object the system hands to these is an Objective-C object (toll-free bridging on iOS).
static id checked(CFTypeRef object, const char* call) {
    if (object == NULL) {
        std::fprintf(stderr, "%s called with NULL\n", call);
        std::abort();
    }
    return (id)object;
}

extern "C" CFTypeRef CFRetain(CFTypeRef object) {
    [checked(object, "CFRetain") retain];
    return object;
}

extern "C" void CFRelease(CFTypeRef object) { [checked(object, "CFRelease") release]; }

extern "C" CFTypeRef CFMakeCollectable(CFTypeRef object) { return object; }
