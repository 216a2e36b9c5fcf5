// Simulated interstitial client of the MoPub service: one shared interstitial controller per ad
// unit id, which loads a full-screen ad and presents it over a view controller.
// Every operation records one line into sim::CallRecorder ("MoPub <operation> <ad unit> ...");
// plain reads of adUnitId, keywords and delegate are not recorded.
#pragma once
#import <UIKit/UIKit.h>

@class MoPubInterstitialController;

// Callbacks of a controller, delivered on the calling thread to its delegate.
@protocol MoPubInterstitialControllerDelegate <NSObject>
- (void)interstitialDidLoadAd:(MoPubInterstitialController*)interstitial;
- (void)interstitialDidFailToLoadAd:(MoPubInterstitialController*)interstitial;
- (void)interstitialWillAppear:(MoPubInterstitialController*)interstitial;
- (void)interstitialWillDisappear:(MoPubInterstitialController*)interstitial;
@end

@interface MoPubInterstitialController : NSObject {
    NSString* _adUnitId;
    NSString* _keywords;
    id<MoPubInterstitialControllerDelegate> _delegate;
}
// The shared controller of the ad unit, created on the first ask; the same one until it is removed.
+ (MoPubInterstitialController*)interstitialAdControllerForAdUnitId:(NSString*)adUnitId;
// Every shared controller, in the order they were created.
+ (NSMutableArray*)sharedInterstitialAdControllers;
// Forgets the shared controller: the next ask for its unit creates a new one.
+ (void)removeSharedInterstitialAdController:(MoPubInterstitialController*)controller;

- (NSString*)adUnitId;
- (NSString*)keywords;
- (void)setKeywords:(NSString*)keywords;
- (id<MoPubInterstitialControllerDelegate>)delegate;
- (void)setDelegate:(id<MoPubInterstitialControllerDelegate>)delegate;  // not retained
- (void)loadAd;    // asks for an ad; the answer comes as did-load or did-fail (sim::mopub::finishLoad)
- (BOOL)ready;     // whether a loaded ad waits to be shown
// Presents the ready ad over the controller: will-appear at once; nothing when no ad is ready
// or no view controller is given.
- (void)showFromViewController:(UIViewController*)controller;
@end
