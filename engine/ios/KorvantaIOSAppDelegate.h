// A complete UIKit application delegate that runs the engine's application shell: at launch it
// prepares the file layer and the device facts, turns the process's arguments into application
// variables and creates the TarvApp; from then on it turns the platform's life-cycle events, URL
// requests, push registration, remote and local notifications and orientation changes into state
// changes of the application and calls of the game's handler. Every handler call is made only when
// the application has a handler. The game may delete the application (a game that quits from its
// handler): from then on every event does nothing, and an application the game makes later is not
// this delegate's. The launch, with the launch options it delivers, runs once: on the first call
// of either launch entry point (later calls, also from inside the launch, do nothing). The game
// names this class as its application delegate, or derives its own to install its handler, view
// and window.
#pragma once
#import <UIKit/UIKit.h>
#include <memory>

namespace velmar {
class ApplicationArguments;
class TarvApp;
}

@interface KorvantaIOSAppDelegate : NSObject <UIApplicationDelegate> {
    velmar::TarvApp* application;                   // made at launch, never deleted here
    std::weak_ptr<const void> applicationLifetime;  // expires when the game deletes it
    BOOL launched;                                  // set as the launch begins: it runs once
    UIWindow* _window;
}
@property (nonatomic, retain) UIWindow* window;

// Pairs the process's arguments after the program's name: name, value, name, value... An
// unpaired last argument is ignored, a repeated name keeps the later value, names stand as given
// (a leading dash included); fewer than two arguments give none.
- (void)parseArguments:(velmar::ApplicationArguments*)arguments;
// Called once at launch right after the application is made, before any event reaches it: a
// game's delegate overrides it to install its handler, view and window. Does nothing here.
- (void)installGameInApplication:(velmar::TarvApp*)app;

// Device notifications, observed from launch until the delegate goes; only the orientation
// change reaches the handler.
- (void)deviceOrientationDidChange:(NSNotification*)notification;
- (void)deviceBatteryLevelDidChange:(NSNotification*)notification;
- (void)deviceBatteryStateDidChange:(NSNotification*)notification;
- (void)deviceProximityStateDidChange:(NSNotification*)notification;
- (void)deviceAVAudioSessionRouteChange:(NSNotification*)notification;
- (void)deviceAudioSessionDidChangeInterruptionType:(NSNotification*)notification;
@end
