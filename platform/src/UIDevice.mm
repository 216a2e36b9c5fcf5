#import <UIKit/UIKit.h>
#include "sim/Device.h"
#include "SimLocale.h"

static std::string s_systemVersion = "9.3";
static UIUserInterfaceIdiom s_idiom = UIUserInterfaceIdiomPhone;

@implementation UIDevice

+ (UIDevice*)currentDevice {
    static UIDevice* device = nil;
    if (device == nil) device = [[UIDevice alloc] init];
    return device;
}

- (NSString*)systemVersion { return [NSString stringWithUTF8String:s_systemVersion.c_str()]; }

- (UIUserInterfaceIdiom)userInterfaceIdiom { return s_idiom; }

@end

namespace sim {

void setSystemVersion(const std::string& version) { s_systemVersion = version; }
void setUserInterfaceIdiom(long idiom) { s_idiom = (UIUserInterfaceIdiom)idiom; }

void resetDevice() {
    s_systemVersion = "9.3";
    s_idiom = UIUserInterfaceIdiomPhone;
    setHardwareModel("iPhone7,2");
    setMainScreen(2.0, 375, 667);
    resetLocale();
}

}  // namespace sim
