// Simulated SystemConfiguration network reachability. A target answers the flags that tests
// set for its host name or address (sim/Reachability.h); a change of those flags calls the
// target's callback on each run loop it is scheduled on, once that run loop runs in the mode.
#pragma once
#include <CoreFoundation/CoreFoundation.h>
#include <sys/socket.h>

typedef const struct __SCNetworkReachability* SCNetworkReachabilityRef;  // released with CFRelease
typedef uint32_t SCNetworkReachabilityFlags;

enum {
    kSCNetworkReachabilityFlagsTransientConnection = 1u << 0,
    kSCNetworkReachabilityFlagsReachable = 1u << 1,
    kSCNetworkReachabilityFlagsConnectionRequired = 1u << 2,
    kSCNetworkReachabilityFlagsConnectionOnTraffic = 1u << 3,
    kSCNetworkReachabilityFlagsInterventionRequired = 1u << 4,
    kSCNetworkReachabilityFlagsConnectionOnDemand = 1u << 5,
    kSCNetworkReachabilityFlagsIsLocalAddress = 1u << 16,
    kSCNetworkReachabilityFlagsIsDirect = 1u << 17,
    kSCNetworkReachabilityFlagsIsWWAN = 1u << 18
};

typedef void (*SCNetworkReachabilityCallBack)(SCNetworkReachabilityRef target,
                                              SCNetworkReachabilityFlags flags, void* info);

typedef struct {
    CFIndex version;  // 0
    void* info;       // handed to the callback
    const void* (*retain)(const void* info);
    void (*release)(const void* info);
    CFStringRef (*copyDescription)(const void* info);
} SCNetworkReachabilityContext;

#ifdef __cplusplus
extern "C" {
#endif
// A new target for a host name; null for a null name.
SCNetworkReachabilityRef SCNetworkReachabilityCreateWithName(CFAllocatorRef allocator, const char* nodename);
// A new target for an IPv4 address; null for a null address or another family.
SCNetworkReachabilityRef SCNetworkReachabilityCreateWithAddress(CFAllocatorRef allocator,
                                                                const struct sockaddr* address);
// The target's flags; false when they cannot be read.
Boolean SCNetworkReachabilityGetFlags(SCNetworkReachabilityRef target, SCNetworkReachabilityFlags* flags);
// Sets the callback and its context (copied); a null callback removes it.
Boolean SCNetworkReachabilitySetCallback(SCNetworkReachabilityRef target, SCNetworkReachabilityCallBack callout,
                                         SCNetworkReachabilityContext* context);
// Delivers changes on the run loop in the mode; false when it cannot be scheduled.
Boolean SCNetworkReachabilityScheduleWithRunLoop(SCNetworkReachabilityRef target, CFRunLoopRef runLoop,
                                                 CFStringRef runLoopMode);
// Stops delivering on that run loop in that mode; false when it was not scheduled there.
Boolean SCNetworkReachabilityUnscheduleFromRunLoop(SCNetworkReachabilityRef target, CFRunLoopRef runLoop,
                                                   CFStringRef runLoopMode);
#ifdef __cplusplus
}
#endif
