// Bridge between PlayHavenAd and the cross-promotion client: the delegate of the content requests
// it sends. Reports to the ads hub with type 4 (cross promotion).
#pragma once
#import <Foundation/Foundation.h>
#import <PlayHaven/PlayHaven.h>

@interface PlayHavenIOS : NSObject <PlayHavenContentRequestDelegate> {
    BOOL m_isShown;
    BOOL m_isBusy;
    NSString* m_token;          // retained
    NSString* m_secret;         // retained
    NSString* m_CurrentZoneId;  // retained: the placement last shown; nil after start-up
    NSMutableArray* m_requests; // the content requests sent or preloaded and not dismissed yet
}

// Sends an app-open request, then keeps the token and secret and forgets the current placement.
- (void)startUp:(NSString*)token withKey:(NSString*)secret;
// Forgets the token, secret and placement; the running content requests no longer call the bridge.
- (void)shutdown;
// Sends a content request for the placement, its overlay shown at once; it becomes the current one.
- (void)showAdForZoneID:(NSString*)placement;
// Preloads a content request for the placement; the current placement stays.
- (void)preloadAdForZoneID:(NSString*)placement;
- (BOOL)isBusy;
- (BOOL)isShown;
// Whether the system version is 7.0 or more.
+ (BOOL)canUse;
@end
