// A layer whose update ticks the application once; the game creates it and drives update from
// its display loop.
#pragma once
#import <QuartzCore/QuartzCore.h>

namespace velmar {
class TarvApp;
}

@interface TarvAppAnimationLayer : CALayer {
    velmar::TarvApp* app;  // not owned
}
- (id)init;                           // redraws when its bounds change
- (void)setApp:(velmar::TarvApp*)app; // the application to tick
- (void)update;                       // one tick inside its own autorelease pool; nothing without an application
@end
