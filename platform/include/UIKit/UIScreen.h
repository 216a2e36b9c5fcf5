#pragma once
#import <Foundation/Foundation.h>
#include <CoreGraphics/CoreGraphics.h>

// The simulated main screen: scale and bounds (in points) are set by sim::setMainScreen.
@interface UIScreen : NSObject
+ (UIScreen*)mainScreen;
- (CGFloat)scale;
- (CGRect)bounds;
@end
