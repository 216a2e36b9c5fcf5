// Simulated QuartzCore: only the classes the system uses.
#pragma once
#import <QuartzCore/CALayer.h>
