#import <UIKit/UIKit.h>
#include "sim/Device.h"
#include "SimLocale.h"

NSString* const UIDeviceOrientationDidChangeNotification = @"UIDeviceOrientationDidChangeNotification";
NSString* const UIDeviceBatteryStateDidChangeNotification = @"UIDeviceBatteryStateDidChangeNotification";
NSString* const UIDeviceBatteryLevelDidChangeNotification = @"UIDeviceBatteryLevelDidChangeNotification";
NSString* const UIDeviceProximityStateDidChangeNotification = @"UIDeviceProximityStateDidChangeNotification";

static std::string s_systemVersion = "9.3";
static UIUserInterfaceIdiom s_idiom = UIUserInterfaceIdiomPhone;
static UIDeviceOrientation s_orientation = UIDeviceOrientationUnknown;
static int s_orientationListeners = 0;  // begin calls not yet ended

@implementation UIDevice

+ (UIDevice*)currentDevice {
    static UIDevice* device = nil;
    if (device == nil) device = [[UIDevice alloc] init];
    return device;
}

- (NSString*)systemVersion { return [NSString stringWithUTF8String:s_systemVersion.c_str()]; }

- (UIUserInterfaceIdiom)userInterfaceIdiom { return s_idiom; }

- (UIDeviceOrientation)orientation { return s_orientation; }
- (void)beginGeneratingDeviceOrientationNotifications { ++s_orientationListeners; }
- (void)endGeneratingDeviceOrientationNotifications {
    if (s_orientationListeners > 0) --s_orientationListeners;
}
- (BOOL)isGeneratingDeviceOrientationNotifications { return s_orientationListeners > 0; }

@end

namespace sim {

void setSystemVersion(const std::string& version) { s_systemVersion = version; }
void setUserInterfaceIdiom(long idiom) { s_idiom = (UIUserInterfaceIdiom)idiom; }

void setDeviceOrientation(int orientation) {
    if (orientation == s_orientation) return;
    s_orientation = static_cast<UIDeviceOrientation>(orientation);
    if (s_orientationListeners > 0)
        [[NSNotificationCenter defaultCenter] postNotificationName:UIDeviceOrientationDidChangeNotification
                                                            object:[UIDevice currentDevice]];
}

void resetDevice() {
    s_systemVersion = "9.3";
    s_idiom = UIUserInterfaceIdiomPhone;
    setHardwareModel("iPhone7,2");
    setMainScreen(2.0, 375, 667);
    resetLocale();
    s_orientation = UIDeviceOrientationUnknown;
    s_orientationListeners = 0;
}

}  // namespace sim
