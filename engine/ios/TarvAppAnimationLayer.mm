#import "engine/ios/TarvAppAnimationLayer.h"
#include "engine/app/TarvApp.h"

@implementation TarvAppAnimationLayer

- (id)init {
    if ((self = [super init])) [self setNeedsDisplayOnBoundsChange:YES];
    return self;
}

- (void)setApp:(velmar::TarvApp*)application {
    app = application;
    appLifetime = application != nullptr ? application->lifetime() : std::weak_ptr<const void>();
}

- (void)update {
    if (appLifetime.expired()) return;  // none set, or the game deleted it
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    app->_tick();
    [pool release];
}

@end
