#import "engine/ios/KorvantaIOSAppDelegate.h"
#include <CoreFoundation/CoreFoundation.h>
#include "engine/DeviceInfo.h"
#include "engine/app/ApplicationServices.h"
#include "engine/app/TarvApp.h"
#include "engine/app/TarvAppHandler.h"
#include "engine/io/tarv_file.h"

using velmar::TarvApp;

namespace {

// The application while it exists; null before the launch and once the game has deleted it.
TarvApp* live(TarvApp* app, const std::weak_ptr<const void>& lifetime) { return lifetime.expired() ? nullptr : app; }

TarvAppHandler* handlerOf(TarvApp* app) { return app ? app->getHandler() : nullptr; }

// Sets the state, then tells the handler (when there is an event and a handler).
void changeState(TarvApp* app, APP_STATE state, void (TarvAppHandler::*event)(TarvApp*)) {
    if (app == nullptr) return;
    app->setApplicationState(state);
    if (TarvAppHandler* handler = handlerOf(app)) (handler->*event)(app);
}

// The payload goes to the handler with one reference, which it keeps by answering true.
void deliverRemoteNotification(TarvApp* app, NSDictionary* payload, bool atLaunch) {
    TarvAppHandler* handler = handlerOf(app);
    if (handler == nullptr) return;
    if (payload != nil) CFRetain(payload);
    if (!handler->onRemoteNotification(app, payload, atLaunch) && payload != nil)
        [(id)CFMakeCollectable(payload) autorelease];
}

// The id under "DataParam"; 0 without user info, without the entry, or when it is not a number.
int dataParamOf(UILocalNotification* notification) {
    NSString* key = [NSString stringWithUTF8String:velmar::ApplicationServices::DATA_PARAM_KEY];
    id value = [[notification userInfo] objectForKey:key];
    return [value respondsToSelector:@selector(intValue)] ? [value intValue] : 0;
}

}  // namespace

@implementation KorvantaIOSAppDelegate

@synthesize window = _window;

- (void)dealloc {
    [[NSNotificationCenter defaultCenter] removeObserver:self];
    [_window release];
    [super dealloc];
}

- (void)applicationDidFinishLaunching:(UIApplication*)app {
    if (launched) return;  // both launch entry points may be called, each more than once
    launched = YES;
    [[UIDevice currentDevice] beginGeneratingDeviceOrientationNotifications];
    velmar::tarv_file_init();
    velmar::DeviceInfo::initData();
    velmar::ApplicationArguments arguments;
    [self parseArguments:&arguments];
    application = new TarvApp(&arguments);
    applicationLifetime = application->lifetime();
    [self installGameInApplication:application];

    NSNotificationCenter* center = [NSNotificationCenter defaultCenter];
    [center addObserver:self selector:@selector(deviceBatteryLevelDidChange:)
                   name:UIDeviceBatteryLevelDidChangeNotification object:nil];
    [center addObserver:self selector:@selector(deviceBatteryStateDidChange:)
                   name:UIDeviceBatteryStateDidChangeNotification object:nil];
    [center addObserver:self selector:@selector(deviceOrientationDidChange:)
                   name:UIDeviceOrientationDidChangeNotification object:nil];
    [center addObserver:self selector:@selector(deviceProximityStateDidChange:)
                   name:UIDeviceProximityStateDidChangeNotification object:nil];
}

- (BOOL)application:(UIApplication*)app didFinishLaunchingWithOptions:(NSDictionary*)launchOptions {
    if (launched) return YES;  // what a launch delivers is delivered by that launch alone
    [self applicationDidFinishLaunching:app];
    NSArray* keys = [launchOptions allKeys];
    if ([keys containsObject:UIApplicationLaunchOptionsRemoteNotificationKey])
        deliverRemoteNotification(live(application, applicationLifetime),
                                  [launchOptions objectForKey:UIApplicationLaunchOptionsRemoteNotificationKey], true);
    if ([keys containsObject:UIApplicationLaunchOptionsLocalNotificationKey]) {
        TarvApp* running = live(application, applicationLifetime);  // the handler may have deleted it
        if (TarvAppHandler* handler = handlerOf(running))
            handler->onLocalNotification(
                running, dataParamOf([launchOptions objectForKey:UIApplicationLaunchOptionsLocalNotificationKey]), false);
    }
    return YES;
}

- (void)parseArguments:(velmar::ApplicationArguments*)arguments {
    NSArray* all = [[NSProcessInfo processInfo] arguments];
    const NSUInteger pairs = [all count] < 1 ? 0 : ([all count] - 1) / 2;
    for (NSUInteger i = 0; i < pairs; ++i) {
        const char* name = [[all objectAtIndex:2 * i + 1] cStringUsingEncoding:NSUTF8StringEncoding];
        const char* value = [[all objectAtIndex:2 * i + 2] cStringUsingEncoding:NSUTF8StringEncoding];
        arguments->setApplicationVariable(name, boost::shared_ptr<velmar::ApplicationVariable>(
                                                    new velmar::ApplicationVariable(value)));
    }
}

- (void)installGameInApplication:(TarvApp*)app {
}

- (void)applicationDidBecomeActive:(UIApplication*)app {
    changeState(live(application, applicationLifetime), APP_STATE_ACTIVE, &TarvAppHandler::onBecomeActive);
}

- (void)applicationWillResignActive:(UIApplication*)app {
    changeState(live(application, applicationLifetime), APP_STATE_INACTIVE, &TarvAppHandler::onResignActive);
}

- (void)applicationDidEnterBackground:(UIApplication*)app {
    changeState(live(application, applicationLifetime), APP_STATE_INACTIVE, &TarvAppHandler::onEnterBackground);
}

- (void)applicationWillEnterForeground:(UIApplication*)app {
    changeState(live(application, applicationLifetime), APP_STATE_ACTIVE, &TarvAppHandler::onEnterForeground);
}

- (void)applicationWillTerminate:(UIApplication*)app {
    if (TarvApp* running = live(application, applicationLifetime)) running->setApplicationState(APP_STATE_TERMINATING);
}

- (void)applicationSignificantTimeChange:(UIApplication*)app {
}

- (BOOL)application:(UIApplication*)app handleOpenURL:(NSURL*)url {
    TarvApp* running = live(application, applicationLifetime);
    if (running == nullptr) return NO;
    return running->handleLatestURLRequest([[url absoluteString] cStringUsingEncoding:NSUTF8StringEncoding]);
}

- (BOOL)application:(UIApplication*)app
              openURL:(NSURL*)url
    sourceApplication:(NSString*)sourceApplication
           annotation:(id)annotation {
    return [self application:app handleOpenURL:url];
}

- (void)application:(UIApplication*)app didReceiveRemoteNotification:(NSDictionary*)userInfo {
    deliverRemoteNotification(live(application, applicationLifetime), userInfo, false);
}

- (void)application:(UIApplication*)app didRegisterForRemoteNotificationsWithDeviceToken:(NSData*)deviceToken {
    TarvApp* running = live(application, applicationLifetime);
    TarvAppHandler* handler = handlerOf(running);
    if (handler == nullptr || deviceToken == nil) return;
    CFRetain(deviceToken);
    handler->onRemoteNotificationsRegistered(running, deviceToken);
}

- (void)application:(UIApplication*)app didFailToRegisterForRemoteNotificationsWithError:(NSError*)error {
    NSLog(@"Failed to register for remote notifications: %@", [error description]);
}

- (void)application:(UIApplication*)app didReceiveLocalNotification:(UILocalNotification*)notification {
    TarvApp* running = live(application, applicationLifetime);
    if (TarvAppHandler* handler = handlerOf(running)) handler->onLocalNotification(running, dataParamOf(notification), true);
}

- (void)deviceOrientationDidChange:(NSNotification*)notification {
    TarvApp* running = live(application, applicationLifetime);
    if (TarvAppHandler* handler = handlerOf(running)) handler->onOrientationChanged(running);
}

- (void)deviceBatteryLevelDidChange:(NSNotification*)notification {
}

- (void)deviceBatteryStateDidChange:(NSNotification*)notification {
}

- (void)deviceProximityStateDidChange:(NSNotification*)notification {
}

- (void)deviceAVAudioSessionRouteChange:(NSNotification*)notification {
}

- (void)deviceAudioSessionDidChangeInterruptionType:(NSNotification*)notification {
}

@end
