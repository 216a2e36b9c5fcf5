// Bridge between AdColonyAd and the video client: the client's delegate and the delegate of each
// ad it plays. Reports to the ads hub with type 1 (video fullscreen).
#pragma once
#import <Foundation/Foundation.h>
#import <AdColony/AdColony.h>

@interface AdColonyIOS : NSObject <AdColonyClientDelegate, AdColonyAdDelegate> {
    BOOL m_isShown;
    BOOL m_isBusy;
    BOOL m_isDetached;
}

// Configures the client with the app id, zones and logging flag, this bridge as its delegate.
- (void)startUp:(NSString*)appId zoneIDs:(NSArray*)zoneIds logging:(BOOL)logging;
// Stores the age, as decimal text, under the client's user-age metadata key.
- (void)setAge:(int)age;
// Plays a video of the zone, then reports it shown and becomes busy.
- (void)showVideo:(NSString*)zoneId;
// NO below iOS 7; otherwise whether the zone status is 2 or 3.
- (BOOL)isAdAvailable:(NSString*)zoneId;
// YES below iOS 7; otherwise whether the zone status is 1.
- (BOOL)isAdDisabled:(NSString*)zoneId;
- (BOOL)isBusy;
- (BOOL)isShown;
// Whether the system version is 7.0 or more.
+ (BOOL)canUse;
// The client cannot forget its delegate: from now on the bridge ignores the client's calls.
// Called by the adapter before it releases the bridge.
- (void)detach;

@end
