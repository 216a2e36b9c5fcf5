// Simulated video ad client of the AdColony service: plays plain and rewarded video ads for zones.
// Every call records one line into sim::CallRecorder ("AdColony <operation> ...").
#pragma once
#import <Foundation/Foundation.h>

// Zone status answers of zoneStatusForZone:.
enum {
    AdColonyZoneStatusNoZone = 0,   // the zone was not configured
    AdColonyZoneStatusOff = 1,      // the zone is switched off
    AdColonyZoneStatusLoading = 2,  // an ad is available, more are loading
    AdColonyZoneStatusActive = 3,   // an ad is available
    AdColonyZoneStatusUnknown = 4
};

// The user metadata key under which the user's age is stored (a decimal text).
extern NSString* const AdColonyUserMetadataAgeKey;

// Callbacks to the client's delegate, delivered on the calling thread.
@protocol AdColonyClientDelegate <NSObject>
- (void)onAdColonyAdAvailabilityChange:(BOOL)available inZone:(NSString*)zoneID;
- (void)onAdColonyRewardResult:(BOOL)success currencyName:(NSString*)currencyName
                currencyAmount:(int)amount inZone:(NSString*)zoneID;
@end

// Callback to the delegate of one played ad: the play attempt is over, shown or not.
@protocol AdColonyAdDelegate <NSObject>
- (void)onAdColonyAdAttemptFinished:(BOOL)shown inZone:(NSString*)zoneID;
@end

@interface AdColonyClient : NSObject
// Configures the client; the delegate is kept, not retained, and stays until the next configure:
// the client has no call that forgets it.
+ (void)configureWithAppID:(NSString*)appID zoneIDs:(NSArray*)zoneIDs
                  delegate:(id<AdColonyClientDelegate>)delegate logging:(BOOL)logging;
+ (void)setUserMetadata:(NSString*)key withValue:(NSString*)value;
// Starts a play attempt; the ad delegate is kept, not retained, until the attempt finishes.
+ (void)playVideoAdForZone:(NSString*)zoneID withDelegate:(id<AdColonyAdDelegate>)delegate;
+ (int)zoneStatusForZone:(NSString*)zoneID;      // one of the AdColonyZoneStatus values
+ (int)rewardAmountForZone:(NSString*)zoneID;    // the virtual currency a completed ad gives
@end
