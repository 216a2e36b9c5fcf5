// Simulated AdSupport: the advertising identifier and the tracking flag, set by tests
// through sim/AdSupport.h.
#pragma once
#import <Foundation/Foundation.h>

@interface ASIdentifierManager : NSObject
+ (ASIdentifierManager*)sharedManager;
- (NSUUID*)advertisingIdentifier;          // the identifier set by sim::setAdvertisingIdentifier
- (BOOL)isAdvertisingTrackingEnabled;      // YES unless sim::setAdvertisingTrackingEnabled(false)
@end
