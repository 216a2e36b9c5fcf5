#import "sdk/services/PlayHavenIOS.h"
#import <UIKit/UIKit.h>
#include "sdk/ads/AdsNotificationManager.h"

@implementation PlayHavenIOS

- (void)startUp:(NSString*)token withKey:(NSString*)secret {
    [[PlayHavenOpenRequest requestForApp:token secret:secret] send];
    [token retain];
    [m_token release];
    m_token = token;
    [secret retain];
    [m_secret release];
    m_secret = secret;
    [m_CurrentZoneId release];
    m_CurrentZoneId = nil;
}

- (void)shutdown {
    // The client keeps running requests alive past the bridge: they must not call it once it is gone.
    [PlayHavenContentRequest removeDelegateFromAllRequests:self];
    [m_token release];
    m_token = nil;
    [m_secret release];
    m_secret = nil;
    [m_CurrentZoneId release];
    m_CurrentZoneId = nil;
}

- (void)showAdForZoneID:(NSString*)placement {
    PlayHavenContentRequest* request = [PlayHavenContentRequest requestForApp:m_token
                                                                       secret:m_secret
                                                                    placement:placement
                                                                     delegate:self];
    [request setShowsOverlayImmediately:YES];
    [request send];
    [placement retain];
    [m_CurrentZoneId release];
    m_CurrentZoneId = placement;
}

- (void)preloadAdForZoneID:(NSString*)placement {
    [[PlayHavenContentRequest requestForApp:m_token secret:m_secret placement:placement delegate:self] preload];
}

- (BOOL)isBusy { return m_isBusy; }
- (BOOL)isShown { return m_isShown; }

+ (BOOL)canUse { return [[[UIDevice currentDevice] systemVersion] floatValue] >= 7.0f; }

- (void)request:(PlayHavenContentRequest*)request contentDidDisplay:(PlayHavenContent*)content {
    // A listener may shut the adapter down while it hears the report: stay alive until done.
    [self retain];
    velmar::AdsNotificationManager::notifyAdShown(Korvanta::CROSS_PROMOTION, [m_CurrentZoneId UTF8String]);
    m_isShown = YES;
    m_isBusy = YES;
    [self release];
}

- (void)request:(PlayHavenContentRequest*)request contentDidDismissWithType:(NSString*)type {
    [self retain];
    velmar::AdsNotificationManager::notifyAdHidden(Korvanta::CROSS_PROMOTION, [m_CurrentZoneId UTF8String]);
    m_isShown = NO;
    m_isBusy = NO;
    [self release];
}

- (void)dealloc {
    [m_token release];
    [m_secret release];
    [m_CurrentZoneId release];
    [super dealloc];
}

@end
