// The Objective-C half of the application's timer hook: the target a platform timer would tick.
#pragma once
#import <Foundation/Foundation.h>

namespace velmar {
class TarvApp;
}

@interface KorvantaTimeDelegateObjc : NSObject {
    velmar::TarvApp* application;  // not owned
}
- (id)initWithApplication:(velmar::TarvApp*)app;
- (void)tick:(id)sender;  // does nothing
@end
