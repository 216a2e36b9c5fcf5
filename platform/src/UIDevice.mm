#import <UIKit/UIKit.h>
#include "sim/Device.h"

static std::string s_systemVersion = "9.3";

@implementation UIDevice

+ (UIDevice*)currentDevice {
    static UIDevice* device = nil;
    if (device == nil) device = [[UIDevice alloc] init];
    return device;
}

- (NSString*)systemVersion { return [NSString stringWithUTF8String:s_systemVersion.c_str()]; }

@end

namespace sim {

void setSystemVersion(const std::string& version) { s_systemVersion = version; }
void resetDevice() { s_systemVersion = "9.3"; }

}  // namespace sim
