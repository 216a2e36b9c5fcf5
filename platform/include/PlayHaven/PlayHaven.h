// Simulated cross-promotion client (PlayHaven service). An app-open request is recorded and done
// at once. A content request, once sent or preloaded, runs (kept alive by the client) until its
// content is dismissed; tests fire its callbacks through sim/PlayHaven.h. Every call is recorded
// as one line "PlayHaven <call> <arguments>" in sim::CallRecorder; nothing reaches the network.
#pragma once
#import <Foundation/Foundation.h>

@class PlayHavenContentRequest;

// The content (overlay) a request displays.
@interface PlayHavenContent : NSObject
@end

@protocol PlayHavenContentRequestDelegate <NSObject>
- (void)request:(PlayHavenContentRequest*)request contentDidDisplay:(PlayHavenContent*)content;
- (void)request:(PlayHavenContentRequest*)request contentDidDismissWithType:(NSString*)type;
@end

@interface PlayHavenOpenRequest : NSObject {
    NSString* _token;
    NSString* _secret;
}
+ (PlayHavenOpenRequest*)requestForApp:(NSString*)token secret:(NSString*)secret;  // autoreleased
- (void)send;
@end

@interface PlayHavenContentRequest : NSObject {
    NSString* _token;
    NSString* _secret;
    NSString* _placement;
    id<PlayHavenContentRequestDelegate> _delegate;  // not retained
    BOOL _showsOverlayImmediately;
}
// Autoreleased; the delegate is not retained.
+ (PlayHavenContentRequest*)requestForApp:(NSString*)token
                                   secret:(NSString*)secret
                                placement:(NSString*)placement
                                 delegate:(id<PlayHavenContentRequestDelegate>)delegate;
- (NSString*)token;
- (NSString*)secret;
- (NSString*)placement;
- (id<PlayHavenContentRequestDelegate>)delegate;
- (void)setDelegate:(id<PlayHavenContentRequestDelegate>)delegate;  // not retained; nil stops the callbacks
- (BOOL)showsOverlayImmediately;
- (void)setShowsOverlayImmediately:(BOOL)shows;  // NO by default
- (void)send;     // runs the request: its content shows once the service delivers it
- (void)preload;  // runs the request: its content is fetched and waits
@end
