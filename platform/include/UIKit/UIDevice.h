#pragma once
#import <Foundation/Foundation.h>

// The simulated device: its system version is set by sim::setSystemVersion ("9.3" by default).
@interface UIDevice : NSObject
+ (UIDevice*)currentDevice;
- (NSString*)systemVersion;
@end
