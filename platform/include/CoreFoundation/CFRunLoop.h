// Simulated CFRunLoop: a thread's run loop is its Foundation run loop (NSRunLoop), as on iOS,
// and a mode name is the same string in both.
#pragma once
#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFDate.h>
#include <stdint.h>

// The basic CoreFoundation types the run loop and its clients use.
typedef unsigned char Boolean;
typedef int32_t SInt32;
typedef long CFIndex;
typedef const struct __CFString* CFStringRef;  // an NSString
typedef const struct __CFAllocator* CFAllocatorRef;

typedef struct __CFRunLoop* CFRunLoopRef;  // an NSRunLoop

// Results of CFRunLoopRunInMode.
enum {
    kCFRunLoopRunFinished = 1,
    kCFRunLoopRunStopped = 2,
    kCFRunLoopRunTimedOut = 3,
    kCFRunLoopRunHandledSource = 4
};

#ifdef __cplusplus
extern "C" {
#endif
extern const CFAllocatorRef kCFAllocatorDefault;  // the default allocator (null)
extern const CFStringRef kCFRunLoopDefaultMode;   // the same string as NSDefaultRunLoopMode

CFRunLoopRef CFRunLoopGetCurrent(void);  // the calling thread's run loop
// Runs the calling thread's run loop once in the mode, handling everything waiting there, for
// at most the seconds given: tests use it to have callbacks scheduled on this run loop delivered.
// Answers kCFRunLoopRunFinished when the run loop has nothing in that mode, else kCFRunLoopRunTimedOut.
SInt32 CFRunLoopRunInMode(CFStringRef mode, CFTimeInterval seconds, Boolean returnAfterSourceHandled);
#ifdef __cplusplus
}
#endif
