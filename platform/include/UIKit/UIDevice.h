#pragma once
#import <Foundation/Foundation.h>

typedef NS_ENUM(NSInteger, UIUserInterfaceIdiom) {
    UIUserInterfaceIdiomUnspecified = -1,
    UIUserInterfaceIdiomPhone = 0,
    UIUserInterfaceIdiomPad = 1,
};

typedef NS_ENUM(NSInteger, UIDeviceOrientation) {
    UIDeviceOrientationUnknown,
    UIDeviceOrientationPortrait,
    UIDeviceOrientationPortraitUpsideDown,
    UIDeviceOrientationLandscapeLeft,
    UIDeviceOrientationLandscapeRight,
    UIDeviceOrientationFaceUp,
    UIDeviceOrientationFaceDown,
};

// Posted by the device (the notification's object) on the default notification center.
extern NSString* const UIDeviceOrientationDidChangeNotification;
extern NSString* const UIDeviceBatteryStateDidChangeNotification;
extern NSString* const UIDeviceBatteryLevelDidChangeNotification;
extern NSString* const UIDeviceProximityStateDidChangeNotification;

// The simulated device: system version, idiom and physical orientation are set through
// sim/Device.h.
@interface UIDevice : NSObject
+ (UIDevice*)currentDevice;
- (NSString*)systemVersion;
- (UIUserInterfaceIdiom)userInterfaceIdiom;

- (UIDeviceOrientation)orientation;
// Counted: orientation changes are posted while begin calls outnumber end calls.
- (void)beginGeneratingDeviceOrientationNotifications;
- (void)endGeneratingDeviceOrientationNotifications;
- (BOOL)isGeneratingDeviceOrientationNotifications;
@end
