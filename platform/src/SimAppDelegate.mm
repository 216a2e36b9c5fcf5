#import "sim/AppDelegate.h"

@implementation SimAppDelegate
- (id)init {
    if ((self = [super init])) {
        m_window = [[UIWindow alloc] init];
        UIViewController* root = [[UIViewController alloc] init];
        [m_window setRootViewController:root];
        [root release];
    }
    return self;
}
- (void)dealloc {
    [m_window release];
    [super dealloc];
}
- (UIWindow*)window { return m_window; }
@end
