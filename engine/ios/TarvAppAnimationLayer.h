// A layer whose update ticks the application once; the game creates it and drives update from
// its display loop. The application may be deleted meanwhile (a game that quits from its handler):
// update then does nothing until another one is set.
#pragma once
#import <QuartzCore/QuartzCore.h>
#include <memory>

namespace velmar {
class TarvApp;
}

@interface TarvAppAnimationLayer : CALayer {
    velmar::TarvApp* app;                   // not owned
    std::weak_ptr<const void> appLifetime;  // expires when it is deleted
}
- (id)init;                           // redraws when its bounds change
- (void)setApp:(velmar::TarvApp*)app; // the application to tick
- (void)update;                       // one tick inside its own autorelease pool; nothing without an application
@end
