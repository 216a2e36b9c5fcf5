#import "sdk/services/PlayHavenIOS.h"
#import <UIKit/UIKit.h>
#include "sdk/ads/AdsNotificationManager.h"

@implementation PlayHavenIOS

- (id)init {
    if ((self = [super init])) m_requests = [[NSMutableArray alloc] init];
    return self;
}

// A request made with this bridge as its delegate, kept so the bridge can detach from it.
- (PlayHavenContentRequest*)requestForPlacement:(NSString*)placement {
    PlayHavenContentRequest* request = [PlayHavenContentRequest requestForApp:m_token
                                                                       secret:m_secret
                                                                    placement:placement
                                                                     delegate:self];
    [m_requests addObject:request];
    return request;
}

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
    for (PlayHavenContentRequest* request in m_requests) [request setDelegate:nil];
    [m_requests removeAllObjects];
    [m_token release];
    m_token = nil;
    [m_secret release];
    m_secret = nil;
    [m_CurrentZoneId release];
    m_CurrentZoneId = nil;
}

- (void)showAdForZoneID:(NSString*)placement {
    PlayHavenContentRequest* request = [self requestForPlacement:placement];
    [request setShowsOverlayImmediately:YES];
    [request send];
    [placement retain];
    [m_CurrentZoneId release];
    m_CurrentZoneId = placement;
}

- (void)preloadAdForZoneID:(NSString*)placement {
    [[self requestForPlacement:placement] preload];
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
    [m_requests removeObjectIdenticalTo:request];  // the request ends with this callback
    velmar::AdsNotificationManager::notifyAdHidden(Korvanta::CROSS_PROMOTION, [m_CurrentZoneId UTF8String]);
    m_isShown = NO;
    m_isBusy = NO;
    [self release];
}

- (void)dealloc {
    [m_requests release];
    [m_token release];
    [m_secret release];
    [m_CurrentZoneId release];
    [super dealloc];
}

@end
