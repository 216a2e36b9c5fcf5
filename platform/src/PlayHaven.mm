#import <PlayHaven/PlayHaven.h>
#include "sim/CallRecorder.h"
#include "sim/PlayHaven.h"
#include "SimText.h"

// Content requests that run, kept alive by the client until their content is dismissed.
static NSMutableArray* s_running = nil;
static NSMutableArray* s_preloaded = nil;  // the running requests that were preloaded

static NSMutableArray* running() {
    if (s_running == nil) {
        s_running = [[NSMutableArray alloc] init];
        s_preloaded = [[NSMutableArray alloc] init];
    }
    return s_running;
}

@implementation PlayHavenContent
@end

@implementation PlayHavenOpenRequest

+ (PlayHavenOpenRequest*)requestForApp:(NSString*)token secret:(NSString*)secret {
    PlayHavenOpenRequest* request = [[[PlayHavenOpenRequest alloc] init] autorelease];
    request->_token = [token copy];
    request->_secret = [secret copy];
    return request;
}

- (void)send { sim::CallRecorder::record("PlayHaven open " + sim::utf8(_token) + " " + sim::utf8(_secret)); }

- (void)dealloc {
    [_token release];
    [_secret release];
    [super dealloc];
}

@end

@implementation PlayHavenContentRequest

+ (PlayHavenContentRequest*)requestForApp:(NSString*)token
                                   secret:(NSString*)secret
                                placement:(NSString*)placement
                                 delegate:(id<PlayHavenContentRequestDelegate>)delegate {
    PlayHavenContentRequest* request = [[[PlayHavenContentRequest alloc] init] autorelease];
    request->_token = [token copy];
    request->_secret = [secret copy];
    request->_placement = [placement copy];
    request->_delegate = delegate;
    return request;
}

- (NSString*)token { return _token; }
- (NSString*)secret { return _secret; }
- (NSString*)placement { return _placement; }
- (id<PlayHavenContentRequestDelegate>)delegate { return _delegate; }
- (void)setDelegate:(id<PlayHavenContentRequestDelegate>)delegate { _delegate = delegate; }
- (BOOL)showsOverlayImmediately { return _showsOverlayImmediately; }
- (void)setShowsOverlayImmediately:(BOOL)shows { _showsOverlayImmediately = shows; }

- (void)startPreloaded:(BOOL)preloaded {
    sim::CallRecorder::record(std::string("PlayHaven content ") + (preloaded ? "preload " : "send ") +
                              sim::utf8(_token) + " " + sim::utf8(_secret) + " " + sim::utf8(_placement) +
                              (_showsOverlayImmediately ? " overlay" : ""));
    [running() addObject:self];
    if (preloaded) [s_preloaded addObject:self];
}

- (void)send { [self startPreloaded:NO]; }
- (void)preload { [self startPreloaded:YES]; }

- (void)dealloc {
    [_token release];
    [_secret release];
    [_placement release];
    [super dealloc];
}

@end

namespace sim {

size_t playHavenRunningRequests() { return [running() count]; }

PlayHavenRequestInfo playHavenRequest(size_t index) {
    PlayHavenContentRequest* request = [running() objectAtIndex:index];
    PlayHavenRequestInfo info;
    info.token = sim::utf8([request token]);
    info.secret = sim::utf8([request secret]);
    info.placement = sim::utf8([request placement]);
    info.showsOverlayImmediately = [request showsOverlayImmediately];
    info.preloaded = [s_preloaded indexOfObjectIdenticalTo:request] != NSNotFound;
    info.hasDelegate = [request delegate] != nil;
    return info;
}

void playHavenDisplayContent(size_t index) {
    PlayHavenContentRequest* request = [[running() objectAtIndex:index] retain];
    PlayHavenContent* content = [[PlayHavenContent alloc] init];
    [[request delegate] request:request contentDidDisplay:content];
    [content release];
    [request release];
}

void playHavenDismissContent(size_t index, const std::string& kind) {
    // The request stays alive through its last callback, then the client lets it go.
    PlayHavenContentRequest* request = [[running() objectAtIndex:index] retain];
    [s_running removeObjectAtIndex:index];
    [s_preloaded removeObjectIdenticalTo:request];
    [[request delegate] request:request contentDidDismissWithType:[NSString stringWithUTF8String:kind.c_str()]];
    [request release];
}

void resetPlayHaven() {
    [running() removeAllObjects];
    [s_preloaded removeAllObjects];
}

}  // namespace sim
