// Bridge between MoPub and the interstitial client: the delegate of each configured unit's shared
// controller. Reports will-appear and will-disappear to the ads hub as static fullscreen ads.
#pragma once
#import <UIKit/UIKit.h>
#import <MoPub/MoPub.h>

@interface MoPubIOS : UIViewController <MoPubInterstitialControllerDelegate> {
    BOOL m_isBusy;
    BOOL m_ShownResult;
    MoPubInterstitialController* _interstitial;
}

// The controller waiting to be shown: set by a show-on-load request or a show, nil once it appears.
@property (strong, nonatomic) MoPubInterstitialController* interstitial;

// Gives each unit's shared controller, in order, the keywords and this bridge as delegate.
- (void)setupAdUnits:(NSString*)keywords adUnitIds:(NSArray*)adUnitIds;
// Has the unit's controller load; with showOnLoad the ad is shown when the client reports it loaded.
- (void)preFetchInterstitial:(NSString*)adUnitId showOnLoad:(BOOL)showOnLoad;
// The ready answer of the unit's shared controller.
- (BOOL)isAdAvailable:(NSString*)adUnitId;
// Presents the unit's ready interstitial over the application's root view controller; NO (both
// flags cleared) when it is not ready or there is no root view controller.
- (BOOL)showInterstitial:(NSString*)adUnitId;
- (BOOL)isBusy;
- (BOOL)shownResult;
// Removes every shared controller from the client.
- (void)shutDown;
// Clears the delegate of every shared controller that names this bridge; called before the
// bridge is released, because the client's controllers outlive it.
- (void)detach;

@end
