#import <Foundation/Foundation.h>
#include <CoreFoundation/CoreFoundation.h>
#include "engine/TarvTime.h"

std::string getCurrentDatStringApple() {
    // Its own pool: callers need none, and the texts made here do not outlive the call.
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    NSDateFormatter* formatter = [[[NSDateFormatter alloc] init] autorelease];
    [formatter setDateFormat:@"yyyy-MM-dd"];
    // [NSDate date]: the same wall clock as time().
    NSDate* now = [NSDate dateWithTimeIntervalSinceReferenceDate:CFAbsoluteTimeGetCurrent()];
    const char* text = [[formatter stringFromDate:now] UTF8String];
    std::string date = text ? text : "";
    [pool drain];
    return date;
}
