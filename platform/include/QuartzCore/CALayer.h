#pragma once
#import <Foundation/Foundation.h>

// The simulated layer: it draws nothing and only keeps the flags the system sets on it.
@interface CALayer : NSObject {
    BOOL _needsDisplayOnBoundsChange;
}
- (BOOL)needsDisplayOnBoundsChange;  // NO for a new layer
- (void)setNeedsDisplayOnBoundsChange:(BOOL)needsDisplay;
@end
