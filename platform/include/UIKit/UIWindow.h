/*
 * Simulated window: a responder that only holds its root view controller, retained when set.
 */
#pragma once
#import <UIKit/UIResponder.h>

@class UIViewController;

@interface UIWindow : UIResponder {
    UIViewController* _rootViewController;
}
- (UIViewController*)rootViewController;
- (void)setRootViewController:(UIViewController*)controller;  // retains it
@end
