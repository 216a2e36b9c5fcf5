#pragma once
#import <UIKit/UIResponder.h>

// The simulated view controller: a plain responder. Simulated clients present their full-screen
// content over one and record that they did; nothing is drawn.
@interface UIViewController : UIResponder
@end
