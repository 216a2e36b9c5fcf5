// A network reachability probe over SystemConfiguration: a host name, an address, the internet
// (the default route) or the link-local Wi-Fi network.
#pragma once
#import <Foundation/Foundation.h>
#include <SystemConfiguration/SystemConfiguration.h>
#include <netinet/in.h>

// Posted on the default notification center, with the probe whose target changed as the object,
// on each change while the probe's notifier runs.
extern NSString* const kNetworkReachabilityChangedNotification;

@interface KorvantaReachabilityDelegate : NSObject {
    BOOL localWiFiRef;                           // a probe of the link-local network
    SCNetworkReachabilityRef reachabilityRef;    // owned
    CFRunLoopRef scheduledRunLoop;               // retained while the notifier runs; null otherwise
}

// Each answers a new autoreleased probe, or nil when SystemConfiguration makes no target
// (a nil host name, one with no UTF-8 form or a null address included).
+ (KorvantaReachabilityDelegate*)reachabilityWithHostName:(NSString*)hostName;
+ (KorvantaReachabilityDelegate*)reachabilityWithAddress:(const struct sockaddr_in*)hostAddress;
+ (KorvantaReachabilityDelegate*)reachabilityForInternetConnection;  // 0.0.0.0
+ (KorvantaReachabilityDelegate*)reachabilityForLocalWiFi;           // 169.254.0.0

// Delivers changes on the calling thread's run loop in the default mode; NO when the callback
// cannot be set or the target cannot be scheduled. A running notifier is stopped first.
- (BOOL)startNotifier;
// Unschedules from the run loop the notifier was started on and removes the callback.
- (void)stopNotifier;
- (int)currentReachabilityStatus;   // 0 not reachable (or flags unreadable), 1 Wi-Fi or wired, 2 cellular
- (BOOL)connectionRequired;         // NO when the flags cannot be read
- (int)localWiFiStatusForFlags:(uint32_t)flags;  // 1 when reachable and direct, else 0
- (int)networkStatusForFlags:(uint32_t)flags;    // 0, 1 or 2 as for currentReachabilityStatus
@end
