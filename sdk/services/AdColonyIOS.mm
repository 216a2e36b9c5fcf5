#import "sdk/services/AdColonyIOS.h"
#import <UIKit/UIKit.h>
#include "sdk/ads/AdsNotificationManager.h"

// The bridge the client names as its delegate. The client has no call that forgets a delegate,
// so that bridge is kept alive here until another bridge takes its place.
static AdColonyIOS* s_clientDelegate = nil;

static const char* textOf(NSString* string) {
    const char* text = [string UTF8String];
    return text ? text : "";
}

@implementation AdColonyIOS

+ (BOOL)canUse {
    return [[[UIDevice currentDevice] systemVersion] floatValue] >= 7.0f;
}

- (void)startUp:(NSString*)appId zoneIDs:(NSArray*)zoneIds logging:(BOOL)logging {
    [AdColonyClient configureWithAppID:appId zoneIDs:zoneIds delegate:self logging:logging];
    [self retain];
    [s_clientDelegate release];
    s_clientDelegate = self;
}

- (void)setAge:(int)age {
    [AdColonyClient setUserMetadata:AdColonyUserMetadataAgeKey
                          withValue:[NSString stringWithFormat:@"%d", age]];
}

- (void)showVideo:(NSString*)zoneId {
    // The client names this bridge as the ad's delegate until the attempt finishes.
    [self retain];
    [AdColonyClient playVideoAdForZone:zoneId withDelegate:self];
    velmar::AdsNotificationManager::notifyAdShown(Korvanta::VIDEO_FULLSCREEN, textOf(zoneId));
    m_isShown = NO;
    m_isBusy = YES;
}

- (BOOL)isAdAvailable:(NSString*)zoneId {
    if (![AdColonyIOS canUse]) return NO;
    int status = [AdColonyClient zoneStatusForZone:zoneId];
    return status == 2 || status == 3;
}

- (BOOL)isAdDisabled:(NSString*)zoneId {
    if (![AdColonyIOS canUse]) return YES;
    return [AdColonyClient zoneStatusForZone:zoneId] == 1;
}

- (BOOL)isBusy { return m_isBusy; }
- (BOOL)isShown { return m_isShown; }

- (void)detach { m_isDetached = YES; }

- (void)onAdColonyAdAttemptFinished:(BOOL)shown inZone:(NSString*)zoneID {
    if (!m_isDetached) {
        m_isShown = NO;
        m_isBusy = NO;
        velmar::AdsNotificationManager::notifyAdHidden(Korvanta::VIDEO_FULLSCREEN, textOf(zoneID));
    }
    [self release];  // the reference taken when the ad was played
}

- (void)onAdColonyRewardResult:(BOOL)success currencyName:(NSString*)currencyName
                currencyAmount:(int)amount inZone:(NSString*)zoneID {
    if (m_isDetached) return;
    m_isShown = NO;
    m_isBusy = NO;
    if (success && zoneID != nil)
        velmar::AdsNotificationManager::notifyRewardAdCompleted([zoneID UTF8String],
                                                                 static_cast<unsigned int>(amount));
}

- (void)onAdColonyAdAvailabilityChange:(BOOL)available inZone:(NSString*)zoneID {
    if (m_isDetached || zoneID == nil) return;
    velmar::AdsNotificationManager::notifyAdAvailabilityUpdated(Korvanta::VIDEO_FULLSCREEN,
                                                                [zoneID UTF8String], available);
}

@end
