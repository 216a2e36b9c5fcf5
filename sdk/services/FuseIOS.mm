#import "sdk/services/FuseIOS.h"
#import <UIKit/UIKit.h>
#include "sdk/ads/AdsNotificationManager.h"

namespace {

// The hub needs a text for every report; a zone never set reads as empty.
const char* textOf(NSString* zone) { return zone ? [zone UTF8String] : ""; }

}  // namespace

@implementation FuseIOS

+ (BOOL)canUse { return [[[UIDevice currentDevice] systemVersion] floatValue] >= 7.0f; }

- (id)init {
    if ((self = [super init])) m_CueuedPreloads = [[NSMutableArray alloc] init];
    return self;
}

- (void)dealloc {
    [m_CueuedPreloads release];
    [m_CurrentZoneId release];
    [m_CurrentlyLoadingZoneId release];
    [super dealloc];
}

- (void)startUp:(NSString*)appId {
    [FuseSDK startSession:appId delegate:self withOptions:nil];
    [m_CurrentZoneId release];
    m_CurrentZoneId = nil;
    [m_CurrentlyLoadingZoneId release];
    m_CurrentlyLoadingZoneId = nil;
    m_isPreloadingAd = NO;
}

- (void)shutdown { [FuseSDK endSession]; }

- (void)showAdForZoneID:(NSString*)zoneId {
    // Listeners of the shown report may stop the session, which releases this bridge.
    [self retain];
    [zoneId retain];
    [FuseSDK showAdForZoneID:zoneId options:nil];
    velmar::AdsNotificationManager::notifyAdShown(Korvanta::VIDEO_FULLSCREEN, textOf(zoneId));
    m_isShown = NO;
    m_isBusy = YES;
    [m_CurrentZoneId release];
    m_CurrentZoneId = zoneId;
    [self release];
}

- (void)preloadAdForZoneID:(NSString*)zoneId {
    if (m_isSetup && !m_isPreloadingAd) {
        m_isPreloadingAd = YES;
        [zoneId retain];
        [m_CurrentlyLoadingZoneId release];
        m_CurrentlyLoadingZoneId = zoneId;
        [FuseSDK preloadAdForZoneID:zoneId];
    } else if (![m_CueuedPreloads containsObject:zoneId]) {
        [m_CueuedPreloads addObject:zoneId];
    }
}

- (BOOL)isAdAvailableForZoneID:(NSString*)zoneId { return [FuseSDK isAdAvailableForZoneID:zoneId]; }
- (BOOL)isBusy { return m_isBusy; }
- (BOOL)isShown { return m_isShown; }

// Starts the oldest queued load when the client can take one.
- (void)startNextQueuedLoad {
    if ([m_CueuedPreloads count] == 0 || !m_isSetup || m_isPreloadingAd) return;
    NSString* zone = [[m_CueuedPreloads objectAtIndex:0] retain];
    [m_CueuedPreloads removeObjectAtIndex:0];
    [self preloadAdForZoneID:zone];
    [zone release];
}

- (void)sessionStartReceived {
    m_isSetup = YES;
    [self startNextQueuedLoad];
}

- (void)sessionLoginError:(NSError*)error {
    (void)error;
}

- (void)adWillClose {
    [self retain];
    m_isShown = NO;
    m_isBusy = NO;
    velmar::AdsNotificationManager::notifyAdHidden(Korvanta::VIDEO_FULLSCREEN, textOf(m_CurrentZoneId));
    [self release];
}

- (void)adAvailabilityResponse:(NSNumber*)available error:(NSError*)error {
    [self retain];
    // Only the answer to a load of ours in flight is reported; its zone goes with it, so a later
    // stray answer finds none to report under.
    NSString* answeredZone = nil;
    if (m_isPreloadingAd) {
        answeredZone = m_CurrentlyLoadingZoneId;  // the reference passes to answeredZone
        m_CurrentlyLoadingZoneId = nil;
    }
    m_isPreloadingAd = NO;
    [self startNextQueuedLoad];
    const bool isAvailable = [available boolValue];
    if ([error code] == 0 && answeredZone != nil)
        velmar::AdsNotificationManager::notifyAdAvailabilityUpdated(Korvanta::REWARDED_VIDEO, textOf(answeredZone),
                                                                    isAvailable);
    [answeredZone release];
    [self release];
}

- (void)rewardedAdCompleteWithObject:(FuseRewardInfo*)reward {
    [self retain];
    m_isShown = NO;
    m_isBusy = NO;
    const uint32_t amount = static_cast<uint32_t>([[reward rewardAmount] intValue]);
    velmar::AdsNotificationManager::notifyRewardAdCompleted(textOf(m_CurrentZoneId), amount);
    [self release];
}

- (void)adFailedToDisplay {
    [self retain];
    // The ad never appeared, so no close will follow: the bridge is free again.
    m_isShown = NO;
    m_isBusy = NO;
    velmar::AdsNotificationManager::notifyAdFailedToDisplay(Korvanta::VIDEO_FULLSCREEN, textOf(m_CurrentZoneId));
    [self release];
}

@end
