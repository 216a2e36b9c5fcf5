// The Objective-C ads facade: the operations of CKorvantaAds for KorvantaAdDef definitions;
// errors go to the debug log instead of an out-parameter. A definition without a zone (nil
// zoneId or one with no UTF-8 form, a type outside 1 to 8) is never available: nothing is
// loaded, shown or queued.
#pragma once
#import <Foundation/Foundation.h>
#import "sdk/ads/KorvantaAdDef.h"
#import "sdk/ads/KorvantaAdsDelegate.h"

@interface KorvantaAds : NSObject
+ (BOOL)areAdsDone;                      // YES when the mediation adapter is not busy showing an ad
+ (void)loadAd:(KorvantaAdDef*)def;      // loads the definition's zone unless an ad is ready
+ (BOOL)showAd:(KorvantaAdDef*)def;      // shows when available (loading first when needed)
+ (void)loadAndShowAd:(KorvantaAdDef*)def;  // shows now, or loads and queues its zone to play once loaded
// Whether a suitable ad is ready, loading the zone when none is; NO logs error 4 (and 5 first when
// only an unrewarded ad is ready for type 2).
+ (BOOL)isAdAvailable:(KorvantaAdDef*)def;
+ (void)addDelegate:(NSObject<KorvantaAdsDelegate>*)delegate;     // not retained
+ (void)removeDelegate:(NSObject<KorvantaAdsDelegate>*)delegate;
@end
