/*
 * Empty base class for the simulated application, window and view controller.
 */
#pragma once
#import <Foundation/Foundation.h>

@interface UIResponder : NSObject
@end
