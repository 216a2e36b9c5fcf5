#import <UIKit/UIKit.h>
#include "sim/Device.h"

static CGFloat s_scale = 2.0;
static CGRect s_bounds = CGRectMake(0, 0, 375, 667);

@implementation UIScreen

+ (UIScreen*)mainScreen {
    static UIScreen* screen = nil;
    if (screen == nil) screen = [[UIScreen alloc] init];
    return screen;
}

- (CGFloat)scale { return s_scale; }
- (CGRect)bounds { return s_bounds; }

@end

namespace sim {

void setMainScreen(double scale, double width, double height) {
    s_scale = scale;
    s_bounds = CGRectMake(0, 0, width, height);
}

}  // namespace sim
