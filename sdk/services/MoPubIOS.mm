#import "sdk/services/MoPubIOS.h"
#include "sdk/ads/AdsNotificationManager.h"

namespace {

const char* textOf(NSString* string) {
    const char* text = [string UTF8String];
    return text ? text : "";
}

// What an interstitial is presented over: the root view controller of the application's window.
UIViewController* rootViewController() {
    id<UIApplicationDelegate> delegate = [[UIApplication sharedApplication] delegate];
    if (![delegate respondsToSelector:@selector(window)]) return nil;
    return [[delegate window] rootViewController];
}

}  // namespace

@implementation MoPubIOS

@synthesize interstitial = _interstitial;

- (void)dealloc {
    [_interstitial release];
    [super dealloc];
}

- (void)setupAdUnits:(NSString*)keywords adUnitIds:(NSArray*)adUnitIds {
    for (NSString* adUnitId in adUnitIds) {
        MoPubInterstitialController* controller =
            [MoPubInterstitialController interstitialAdControllerForAdUnitId:adUnitId];
        [controller setKeywords:keywords];
        [controller setDelegate:self];
    }
}

- (void)preFetchInterstitial:(NSString*)adUnitId showOnLoad:(BOOL)showOnLoad {
    MoPubInterstitialController* controller =
        [MoPubInterstitialController interstitialAdControllerForAdUnitId:adUnitId];
    self.interstitial = showOnLoad ? controller : nil;
    [controller loadAd];
    m_isBusy = showOnLoad;
    m_ShownResult = NO;
}

- (BOOL)isAdAvailable:(NSString*)adUnitId {
    return [[MoPubInterstitialController interstitialAdControllerForAdUnitId:adUnitId] ready];
}

- (BOOL)showInterstitial:(NSString*)adUnitId {
    m_isBusy = NO;
    m_ShownResult = NO;
    MoPubInterstitialController* controller =
        [MoPubInterstitialController interstitialAdControllerForAdUnitId:adUnitId];
    self.interstitial = controller;
    if (![controller ready]) return NO;
    // With nothing to present over, answering yes would leave the adapter busy for good.
    UIViewController* presenter = rootViewController();
    if (presenter == nil) return NO;
    m_isBusy = YES;
    m_ShownResult = YES;
    // Will-appear reaches the listeners from inside the presentation, and one of them may shut
    // the adapter down and free this bridge: nothing here touches it after presenting.
    [controller showFromViewController:presenter];
    return YES;
}

- (BOOL)isBusy { return m_isBusy; }
- (BOOL)shownResult { return m_ShownResult; }

- (void)shutDown {
    NSArray* controllers =
        [[[MoPubInterstitialController sharedInterstitialAdControllers] copy] autorelease];
    for (MoPubInterstitialController* controller in controllers)
        [MoPubInterstitialController removeSharedInterstitialAdController:controller];
}

- (void)detach {
    for (MoPubInterstitialController* controller in
         [MoPubInterstitialController sharedInterstitialAdControllers])
        if ([controller delegate] == self) [controller setDelegate:nil];
}

- (void)interstitialDidLoadAd:(MoPubInterstitialController*)interstitial {
    if (_interstitial != nil) {
        [self showInterstitial:[interstitial adUnitId]];
    } else {
        m_isBusy = NO;
        m_ShownResult = NO;
    }
}

- (void)interstitialDidFailToLoadAd:(MoPubInterstitialController*)interstitial {
    m_isBusy = NO;
}

- (void)interstitialWillAppear:(MoPubInterstitialController*)interstitial {
    m_isBusy = YES;
    self.interstitial = nil;
    velmar::AdsNotificationManager::notifyAdShown(Korvanta::STATIC_FULLSCREEN,
                                                  textOf([interstitial adUnitId]));
}

- (void)interstitialWillDisappear:(MoPubInterstitialController*)interstitial {
    m_isBusy = NO;
    velmar::AdsNotificationManager::notifyAdHidden(Korvanta::STATIC_FULLSCREEN,
                                                   textOf([interstitial adUnitId]));
}

@end
