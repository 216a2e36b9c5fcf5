#import <Foundation/Foundation.h>
#include "sim/CallRecorder.h"
#include "sim/URLSession.h"
#include "SimText.h"

static bool s_givesDataTasks = true;
static std::vector<sim::SentRequest> s_sent;

@interface NSURLSessionTask (Simulated)
- (id)initWithRequest:(NSURLRequest*)request;  // keeps a copy of the request
@end

@implementation NSURLSessionTask

- (id)initWithRequest:(NSURLRequest*)request {
    if ((self = [super init])) _originalRequest = [request copy];
    return self;
}

- (NSURLRequest*)originalRequest { return _originalRequest; }

- (void)resume {
    NSData* body = [_originalRequest HTTPBody];
    sim::SentRequest sent;
    sent.method = sim::utf8([_originalRequest HTTPMethod]);
    sent.url = sim::utf8([[_originalRequest URL] absoluteString]);
    sent.body.assign(static_cast<const char*>([body bytes]), [body length]);
    s_sent.push_back(sent);
    sim::CallRecorder::record("NSURLSessionTask resume " + sent.method + " " + sent.url);
}

- (void)dealloc {
    [_originalRequest release];
    [super dealloc];
}

@end

@implementation NSURLSessionDataTask
@end

@implementation NSURLSession

+ (NSURLSession*)sharedSession {
    static NSURLSession* shared = nil;
    if (shared == nil) shared = [[NSURLSession alloc] init];
    return shared;
}

- (NSURLSessionDataTask*)dataTaskWithRequest:(NSURLRequest*)request {
    sim::CallRecorder::record("NSURLSession dataTaskWithRequest " + sim::utf8([[request URL] absoluteString]));
    if (!s_givesDataTasks) return nil;
    return [[[NSURLSessionDataTask alloc] initWithRequest:request] autorelease];
}

@end

namespace sim {

void setGivesDataTasks(bool give) { s_givesDataTasks = give; }
std::vector<SentRequest> sentRequests() { return s_sent; }
void resetURLSession() {
    s_givesDataTasks = true;
    s_sent.clear();
}

}  // namespace sim
