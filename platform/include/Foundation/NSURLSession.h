// Simulated NSURLSession: the shared session's data tasks. GNUstep Base has none. A started task
// is recorded for tests (sim/URLSession.h) and never reaches the network.
#pragma once
#import <Foundation/NSObject.h>
#import <Foundation/NSURLRequest.h>

@interface NSURLSessionTask : NSObject {
    NSURLRequest* _originalRequest;
}
- (NSURLRequest*)originalRequest;
// Records the request's method, address and body and records "NSURLSessionTask resume <method> <url>".
- (void)resume;
@end

@interface NSURLSessionDataTask : NSURLSessionTask
@end

@interface NSURLSession : NSObject
+ (NSURLSession*)sharedSession;
// A new suspended task for the request (autoreleased); nil when sim::setGivesDataTasks(false).
- (NSURLSessionDataTask*)dataTaskWithRequest:(NSURLRequest*)request;
@end
