// Objective-C ad definitions and rewards. A definition holds its own copy of the zone id.
#pragma once
#import <Foundation/Foundation.h>

@interface KorvantaAdDef : NSObject {
@public
    NSString* zoneId;  // retained; nil when the type has no zone
    int type;          // a Korvanta::AdType value
}
// A new autoreleased definition made by initWithAdId:.
+ (KorvantaAdDef*)defWithAdId:(int)type;
// Takes the type's zone from the session core's keystone; without one, zoneId stays nil and
// error 2 goes to the debug log.
- (id)initWithAdId:(int)type;
// The given zone and type, without reading the keystone.
- (id)initWithZoneId:(NSString*)zone andAdType:(int)type;
@end

// The reward of a completed rewarded ad, handed to delegates by pointer for the call only.
class KorvantaAdRewardDef {
public:
    explicit KorvantaAdRewardDef(unsigned long amount) : amount(amount) {}
    unsigned long amount;
};
