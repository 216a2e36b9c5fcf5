// The Objective-C bridge to the mediation client: the client's session delegate. It keeps one
// zone loading at a time (the others wait in order), remembers the zone of the ad last shown and
// reports the client's callbacks to the notification hub (type 1; 2 for availability).
#pragma once
#import <Foundation/Foundation.h>
#import <Fuse/Fuse.h>

@interface FuseIOS : NSObject <FuseDelegate> {
    BOOL m_isShown;
    BOOL m_isBusy;
    BOOL m_isPreloadingAd;
    BOOL m_isSetup;
    NSString* m_CurrentZoneId;
    NSString* m_CurrentlyLoadingZoneId;
    NSMutableArray* m_CueuedPreloads;
}
+ (BOOL)canUse;  // the system version is 7.0 or more
- (void)startUp:(NSString*)appId;  // (re)starts the client's session; forgets the shown and loading zones
- (void)shutdown;                  // ends the client's session: no callback reaches this bridge again
- (void)showAdForZoneID:(NSString*)zoneId;     // shows, and reports the ad as shown at once
- (void)preloadAdForZoneID:(NSString*)zoneId;  // loads now, or queues until the session starts or the load ends
- (BOOL)isAdAvailableForZoneID:(NSString*)zoneId;
- (BOOL)isBusy;
- (BOOL)isShown;
@end
