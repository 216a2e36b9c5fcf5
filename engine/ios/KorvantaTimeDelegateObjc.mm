#import "engine/ios/KorvantaTimeDelegateObjc.h"

@implementation KorvantaTimeDelegateObjc

- (id)initWithApplication:(velmar::TarvApp*)app {
    if ((self = [super init])) application = app;
    return self;
}

- (void)tick:(id)sender {
}

@end
