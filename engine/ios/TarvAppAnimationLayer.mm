#import "engine/ios/TarvAppAnimationLayer.h"
#include "engine/app/TarvApp.h"

@implementation TarvAppAnimationLayer

- (id)init {
    if ((self = [super init])) [self setNeedsDisplayOnBoundsChange:YES];
    return self;
}

- (void)setApp:(velmar::TarvApp*)application {
    app = application;
}

- (void)update {
    if (app == nullptr) return;
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    app->_tick();
    [pool release];
}

@end
