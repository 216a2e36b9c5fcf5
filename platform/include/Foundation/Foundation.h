// Foundation is GNUstep Base; this header adds the iOS Foundation pieces GNUstep lacks.
#pragma once
#include_next <Foundation/Foundation.h>
#import <Foundation/NSFileSystemAdditions.h>
#import <Foundation/NSURLSession.h>
