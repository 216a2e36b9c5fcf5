// A game's application delegate for tests and the sample: its window holds a root view controller.
#pragma once
#import <UIKit/UIKit.h>

@interface SimAppDelegate : NSObject <UIApplicationDelegate> {
    UIWindow* m_window;
}
- (UIWindow*)window;
@end
