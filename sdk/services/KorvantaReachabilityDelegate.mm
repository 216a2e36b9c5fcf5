#import "sdk/services/KorvantaReachabilityDelegate.h"
#include "sdk/Utf8Text.h"
#include <arpa/inet.h>
#include <cstring>
#include <sys/socket.h>

NSString* const kNetworkReachabilityChangedNotification = @"kNetworkReachabilityChangedNotification";

namespace {

enum { NOT_REACHABLE = 0, REACHABLE_VIA_WIFI = 1, REACHABLE_VIA_WWAN = 2 };

// 169.254.0.0, the link-local network number.
const uint32_t LINK_LOCAL_NETWORK = 0xA9FE0000u;

// BSD socket addresses carry their own length (sin_len); others, such as Linux, have none.
template <typename Address>
auto setLength(Address& address, int) -> decltype(address.sin_len = sizeof(Address), void()) {
    address.sin_len = sizeof(Address);
}
template <typename Address>
void setLength(Address&, long) {}

sockaddr_in ipv4Address(uint32_t hostOrderAddress) {
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    setLength(address, 0);
    address.sin_family = AF_INET;
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(hostOrderAddress);
    return address;
}

void ReachabilityCallback(SCNetworkReachabilityRef, SCNetworkReachabilityFlags, void* info) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    [[NSNotificationCenter defaultCenter] postNotificationName:kNetworkReachabilityChangedNotification
                                                        object:(KorvantaReachabilityDelegate*)info];
    [pool release];
}

}  // namespace

@implementation KorvantaReachabilityDelegate

+ (KorvantaReachabilityDelegate*)probeForTarget:(SCNetworkReachabilityRef)target {
    if (target == NULL) return nil;
    KorvantaReachabilityDelegate* probe = [[[self alloc] init] autorelease];
    probe->reachabilityRef = target;
    return probe;
}

+ (KorvantaReachabilityDelegate*)reachabilityWithHostName:(NSString*)hostName {
    const char* name = Korvanta::utf8Text(hostName);
    if (name == nullptr) return nil;
    return [self probeForTarget:SCNetworkReachabilityCreateWithName(NULL, name)];
}

+ (KorvantaReachabilityDelegate*)reachabilityWithAddress:(const struct sockaddr_in*)hostAddress {
    if (hostAddress == NULL) return nil;
    return [self probeForTarget:SCNetworkReachabilityCreateWithAddress(
                                    kCFAllocatorDefault, reinterpret_cast<const struct sockaddr*>(hostAddress))];
}

+ (KorvantaReachabilityDelegate*)reachabilityForInternetConnection {
    sockaddr_in zeroAddress = ipv4Address(INADDR_ANY);
    return [self reachabilityWithAddress:&zeroAddress];
}

+ (KorvantaReachabilityDelegate*)reachabilityForLocalWiFi {
    sockaddr_in linkLocal = ipv4Address(LINK_LOCAL_NETWORK);
    KorvantaReachabilityDelegate* probe = [self reachabilityWithAddress:&linkLocal];
    if (probe != nil) probe->localWiFiRef = YES;
    return probe;
}

- (BOOL)startNotifier {
    [self stopNotifier];
    SCNetworkReachabilityContext context = {0, self, NULL, NULL, NULL};
    if (!SCNetworkReachabilitySetCallback(reachabilityRef, ReachabilityCallback, &context)) return NO;
    CFRunLoopRef runLoop = CFRunLoopGetCurrent();
    if (!SCNetworkReachabilityScheduleWithRunLoop(reachabilityRef, runLoop, kCFRunLoopDefaultMode)) {
        SCNetworkReachabilitySetCallback(reachabilityRef, NULL, NULL);
        return NO;
    }
    // Kept so that stopping, from whichever thread, unschedules from this very run loop.
    scheduledRunLoop = (CFRunLoopRef)CFRetain(runLoop);
    return YES;
}

- (void)stopNotifier {
    if (scheduledRunLoop == NULL) return;
    SCNetworkReachabilityUnscheduleFromRunLoop(reachabilityRef, scheduledRunLoop, kCFRunLoopDefaultMode);
    SCNetworkReachabilitySetCallback(reachabilityRef, NULL, NULL);
    CFRelease(scheduledRunLoop);
    scheduledRunLoop = NULL;
}

- (int)currentReachabilityStatus {
    SCNetworkReachabilityFlags flags = 0;
    if (!SCNetworkReachabilityGetFlags(reachabilityRef, &flags)) return NOT_REACHABLE;
    return localWiFiRef ? [self localWiFiStatusForFlags:flags] : [self networkStatusForFlags:flags];
}

- (BOOL)connectionRequired {
    SCNetworkReachabilityFlags flags = 0;
    if (!SCNetworkReachabilityGetFlags(reachabilityRef, &flags)) return NO;
    return (flags & kSCNetworkReachabilityFlagsConnectionRequired) != 0;
}

- (int)localWiFiStatusForFlags:(uint32_t)flags {
    const uint32_t needed = kSCNetworkReachabilityFlagsReachable | kSCNetworkReachabilityFlagsIsDirect;
    return (flags & needed) == needed ? REACHABLE_VIA_WIFI : NOT_REACHABLE;
}

- (int)networkStatusForFlags:(uint32_t)flags {
    if ((flags & kSCNetworkReachabilityFlagsReachable) == 0) return NOT_REACHABLE;
    // A cellular path counts as cellular even while its connection still has to be made.
    if (flags & kSCNetworkReachabilityFlagsIsWWAN) return REACHABLE_VIA_WWAN;
    if ((flags & kSCNetworkReachabilityFlagsConnectionRequired) == 0) return REACHABLE_VIA_WIFI;
    // A connection made on demand or on traffic, without the user's intervention, is as good as made.
    const uint32_t automatic = kSCNetworkReachabilityFlagsConnectionOnDemand | kSCNetworkReachabilityFlagsConnectionOnTraffic;
    if ((flags & automatic) && (flags & kSCNetworkReachabilityFlagsInterventionRequired) == 0)
        return REACHABLE_VIA_WIFI;
    return NOT_REACHABLE;
}

- (void)dealloc {
    [self stopNotifier];
    if (reachabilityRef) CFRelease(reachabilityRef);
    [super dealloc];
}

@end
