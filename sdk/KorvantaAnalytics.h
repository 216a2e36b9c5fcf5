// The game's Objective-C door to analytics: events go to every started analytics service;
// monetization events reach none. An event whose name is nil or has no UTF-8 form is not logged.
// Each answers YES.
#pragma once
#import <Foundation/Foundation.h>

@interface KorvantaAnalytics : NSObject
+ (BOOL)logEvent:(NSString*)name;
+ (BOOL)logEvent:(NSString*)name withParameters:(NSDictionary*)params;  // an empty dictionary: the plain event
+ (BOOL)logMonetization:(NSUInteger)amount;                              // the amount cut to 32 bits
+ (BOOL)logMonetization:(NSUInteger)amount withParameters:(NSDictionary*)params;
@end
