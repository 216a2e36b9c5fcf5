// The game's Objective-C door to analytics: events go to every started analytics service;
// monetization events reach none. Each answers YES.
#pragma once
#import <Foundation/Foundation.h>

@interface KorvantaAnalytics : NSObject
+ (BOOL)logEvent:(NSString*)name;
+ (BOOL)logEvent:(NSString*)name withParameters:(NSDictionary*)params;  // an empty dictionary: the plain event
+ (BOOL)logMonetization:(NSUInteger)amount;                              // the amount cut to 32 bits
+ (BOOL)logMonetization:(NSUInteger)amount withParameters:(NSDictionary*)params;
@end
