#import <QuartzCore/QuartzCore.h>

@implementation CALayer
- (BOOL)needsDisplayOnBoundsChange { return _needsDisplayOnBoundsChange; }
- (void)setNeedsDisplayOnBoundsChange:(BOOL)needsDisplay { _needsDisplayOnBoundsChange = needsDisplay; }
@end
