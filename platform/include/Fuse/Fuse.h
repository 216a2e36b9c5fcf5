// Simulated mediation ad client of the Fuse service: one session per process, started with the
// app id and a delegate; zones are loaded, asked about and shown by their id.
// Every operation records one line into sim::CallRecorder ("Fuse <operation> <argument>").
#pragma once
#import <Foundation/Foundation.h>

// The reward of a completed rewarded ad.
@interface FuseRewardInfo : NSObject {
    NSNumber* _rewardAmount;
}
- (id)initWithAmount:(NSNumber*)amount;
- (NSNumber*)rewardAmount;
@end

// Callbacks of the session, delivered on the calling thread to the delegate of the latest start.
@protocol FuseDelegate <NSObject>
- (void)sessionStartReceived;
- (void)sessionLoginError:(NSError*)error;
- (void)adWillClose;
// The answer to a load: available is a BOOL NSNumber, valid when error is nil or has code 0.
- (void)adAvailabilityResponse:(NSNumber*)available error:(NSError*)error;
- (void)rewardedAdCompleteWithObject:(FuseRewardInfo*)reward;
- (void)adFailedToDisplay;
@end

@interface FuseSDK : NSObject
// Starts (or starts again) the session; the delegate is kept without being retained.
+ (void)startSession:(NSString*)appId delegate:(id<FuseDelegate>)delegate withOptions:(NSDictionary*)options;
// Ends the session: the delegate is forgotten and hears nothing more.
+ (void)endSession;
// Shows the zone's ready ad (the ad is used up); nothing appears when none is ready.
+ (void)showAdForZoneID:(NSString*)zoneId options:(NSDictionary*)options;
// Asks for an ad of the zone; exactly one availability answer follows (sim::fuse::answerLoad).
+ (void)preloadAdForZoneID:(NSString*)zoneId;
+ (BOOL)isAdAvailableForZoneID:(NSString*)zoneId;  // whether an ad of the zone is ready
+ (BOOL)zoneHasRewarded:(NSString*)zoneId;         // whether the zone's ads carry a reward
@end
