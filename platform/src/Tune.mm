#import <Tune/Tune.h>
#include "sim/CallRecorder.h"
#include "SimText.h"

@implementation Tune

+ (void)initializeWithAdvertiserId:(NSString*)advertiserId conversionKey:(NSString*)conversionKey {
    sim::CallRecorder::record("Tune initialize " + sim::utf8(advertiserId) + " " + sim::utf8(conversionKey));
}

+ (void)setAdvertisingIdentifier:(NSUUID*)identifier trackingEnabled:(BOOL)enabled {
    sim::CallRecorder::record("Tune setAdvertisingIdentifier " + sim::utf8([identifier UUIDString]) +
                              (enabled ? " 1" : " 0"));
}

+ (void)setExistingUser:(BOOL)existingUser {
    sim::CallRecorder::record(existingUser ? "Tune setExistingUser 1" : "Tune setExistingUser 0");
}

+ (void)measureSession { sim::CallRecorder::record("Tune measureSession"); }

@end
