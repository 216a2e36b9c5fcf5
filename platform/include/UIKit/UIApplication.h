#pragma once
#import <UIKit/UIResponder.h>

typedef NS_ENUM(NSInteger, UIInterfaceOrientation) {
    UIInterfaceOrientationUnknown = 0,
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeRight = 3,
    UIInterfaceOrientationLandscapeLeft = 4,
};

@class UIApplication;
@class UIWindow;
@class UILocalNotification;
@class UIUserNotificationSettings;

// Keys of the launch options handed to application:didFinishLaunchingWithOptions:.
extern NSString* const UIApplicationLaunchOptionsRemoteNotificationKey;  // the payload (NSDictionary)
extern NSString* const UIApplicationLaunchOptionsLocalNotificationKey;   // the UILocalNotification

// What the OS tells the app; tests play the OS and call these directly.
@protocol UIApplicationDelegate <NSObject>
@optional
- (void)applicationDidFinishLaunching:(UIApplication*)application;
- (BOOL)application:(UIApplication*)application didFinishLaunchingWithOptions:(NSDictionary*)launchOptions;
- (void)applicationDidBecomeActive:(UIApplication*)application;
- (void)applicationWillResignActive:(UIApplication*)application;
- (void)applicationDidEnterBackground:(UIApplication*)application;
- (void)applicationWillEnterForeground:(UIApplication*)application;
- (void)applicationWillTerminate:(UIApplication*)application;
- (void)applicationSignificantTimeChange:(UIApplication*)application;
- (BOOL)application:(UIApplication*)application handleOpenURL:(NSURL*)url;
- (BOOL)application:(UIApplication*)application
              openURL:(NSURL*)url
    sourceApplication:(NSString*)sourceApplication
           annotation:(id)annotation;
- (void)application:(UIApplication*)application didReceiveRemoteNotification:(NSDictionary*)userInfo;
- (void)application:(UIApplication*)application didRegisterForRemoteNotificationsWithDeviceToken:(NSData*)deviceToken;
- (void)application:(UIApplication*)application didFailToRegisterForRemoteNotificationsWithError:(NSError*)error;
// A local notification delivered while the app runs (here: presentLocalNotificationNow:).
- (void)application:(UIApplication*)application didReceiveLocalNotification:(UILocalNotification*)notification;
@property (nonatomic, retain) UIWindow* window;
@end

// The simulated application object: created on first use, never destroyed. Every call below
// records one line "UIApplication <call> <argument>" (sim/CallRecorder.h); sim/Notifications.h
// reads back the OS side of the notification calls.
@interface UIApplication : UIResponder {
    id<UIApplicationDelegate> _delegate;
}
+ (UIApplication*)sharedApplication;
- (id<UIApplicationDelegate>)delegate;
- (void)setDelegate:(id<UIApplicationDelegate>)delegate;  // not retained, as on iOS
// Records "UIApplication openURL <url>" and answers what sim::setOpenURLAnswer set (YES by default).
- (BOOL)openURL:(NSURL*)url;
// What sim::setStatusBarOrientation set (portrait by default).
- (UIInterfaceOrientation)statusBarOrientation;

- (NSInteger)applicationIconBadgeNumber;
- (void)setApplicationIconBadgeNumber:(NSInteger)number;              // records the number
- (void)registerUserNotificationSettings:(UIUserNotificationSettings*)settings;  // records the types
- (UIUserNotificationSettings*)currentUserNotificationSettings;     // nil until registered

- (void)scheduleLocalNotification:(UILocalNotification*)notification;  // keeps a copy; records the body
- (NSArray*)scheduledLocalNotifications;                               // in schedule order
- (void)cancelLocalNotification:(UILocalNotification*)notification;    // the first scheduled one equal to it
- (void)cancelAllLocalNotifications;
// Delivers at once: kept in the presented list and handed to the delegate's
// application:didReceiveLocalNotification: when it implements it.
- (void)presentLocalNotificationNow:(UILocalNotification*)notification;
@end
