// Simulated install-attribution client (Tune service). Every call is recorded as one line
// "Tune <call> <arguments>" in sim::CallRecorder; nothing reaches the network.
#pragma once
#import <Foundation/Foundation.h>

@interface Tune : NSObject
+ (void)initializeWithAdvertiserId:(NSString*)advertiserId conversionKey:(NSString*)conversionKey;
+ (void)setAdvertisingIdentifier:(NSUUID*)identifier trackingEnabled:(BOOL)enabled;
+ (void)setExistingUser:(BOOL)existingUser;
+ (void)measureSession;
@end
