// What a game's Objective-C object implements to hear about ads; every method is sent, so
// every delegate implements all five. Definitions and rewards are valid only during the call.
#pragma once
#import <Foundation/Foundation.h>
#import "sdk/ads/KorvantaAdDef.h"

@protocol KorvantaAdsDelegate
- (void)adShown:(KorvantaAdDef*)def;
- (void)adFailedToDisplay:(KorvantaAdDef*)def;
- (void)adHidden:(KorvantaAdDef*)def;
- (void)adAvailabilityUpdated:(KorvantaAdDef*)def andAvailability:(BOOL)available;
- (void)rewardedAdCompleted:(NSString*)zoneId withReward:(KorvantaAdRewardDef*)reward;
@end
