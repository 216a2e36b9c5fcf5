#pragma once
#import <Foundation/Foundation.h>

typedef NS_ENUM(NSInteger, UIUserInterfaceIdiom) {
    UIUserInterfaceIdiomUnspecified = -1,
    UIUserInterfaceIdiomPhone = 0,
    UIUserInterfaceIdiomPad = 1,
};

// The simulated device: system version and idiom are set through sim/Device.h.
@interface UIDevice : NSObject
+ (UIDevice*)currentDevice;
- (NSString*)systemVersion;
- (UIUserInterfaceIdiom)userInterfaceIdiom;
@end
