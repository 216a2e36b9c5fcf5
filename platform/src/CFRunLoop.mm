#import <Foundation/Foundation.h>
#include <CoreFoundation/CFRunLoop.h>

extern "C" {

const CFAllocatorRef kCFAllocatorDefault = nullptr;
const CFStringRef kCFRunLoopDefaultMode = (CFStringRef)NSDefaultRunLoopMode;

CFRunLoopRef CFRunLoopGetCurrent(void) { return (CFRunLoopRef)[NSRunLoop currentRunLoop]; }

SInt32 CFRunLoopRunInMode(CFStringRef mode, CFTimeInterval seconds, Boolean) {
    NSDate* limit = [NSDate dateWithTimeIntervalSinceNow:seconds];
    BOOL ran = [[NSRunLoop currentRunLoop] runMode:(NSString*)mode beforeDate:limit];
    return ran ? kCFRunLoopRunTimedOut : kCFRunLoopRunFinished;
}

}  // extern "C"
