#import <UIKit/UIKit.h>
#include "sim/Application.h"
#include "sim/CallRecorder.h"
#include "sim/Notifications.h"
#include "SimText.h"

NSString* const UIApplicationLaunchOptionsRemoteNotificationKey = @"UIApplicationLaunchOptionsRemoteNotificationKey";
NSString* const UIApplicationLaunchOptionsLocalNotificationKey = @"UIApplicationLaunchOptionsLocalNotificationKey";

static BOOL s_openURLAnswer = YES;
static UIInterfaceOrientation s_orientation = UIInterfaceOrientationPortrait;
static std::vector<std::string> s_openedURLs;

// The OS side of the notification services; lives until the process ends.
static NSMutableArray* s_scheduled = nil;
static NSMutableArray* s_presented = nil;
static NSInteger s_badge = 0;
static UIUserNotificationSettings* s_settings = nil;

static NSMutableArray* scheduled() {
    if (s_scheduled == nil) s_scheduled = [[NSMutableArray alloc] init];
    return s_scheduled;
}

static NSMutableArray* presented() {
    if (s_presented == nil) s_presented = [[NSMutableArray alloc] init];
    return s_presented;
}

@implementation UIApplication

+ (UIApplication*)sharedApplication {
    static UIApplication* shared = nil;
    if (shared == nil) shared = [[UIApplication alloc] init];
    return shared;
}

- (id<UIApplicationDelegate>)delegate { return _delegate; }
- (void)setDelegate:(id<UIApplicationDelegate>)delegate { _delegate = delegate; }

- (BOOL)openURL:(NSURL*)url {
    std::string text = url ? [[url absoluteString] UTF8String] : "";
    s_openedURLs.push_back(text);
    sim::CallRecorder::record("UIApplication openURL " + text);
    return s_openURLAnswer;
}

- (UIInterfaceOrientation)statusBarOrientation { return s_orientation; }

- (NSInteger)applicationIconBadgeNumber { return s_badge; }

- (void)setApplicationIconBadgeNumber:(NSInteger)number {
    s_badge = number;
    sim::CallRecorder::record("UIApplication setApplicationIconBadgeNumber " + std::to_string((long)number));
}

- (void)registerUserNotificationSettings:(UIUserNotificationSettings*)settings {
    [settings retain];
    [s_settings release];
    s_settings = settings;
    sim::CallRecorder::record("UIApplication registerUserNotificationSettings " +
                              std::to_string((unsigned long)[settings types]));
}

- (UIUserNotificationSettings*)currentUserNotificationSettings { return s_settings; }

- (void)scheduleLocalNotification:(UILocalNotification*)notification {
    if (notification == nil) return;
    UILocalNotification* copy = [notification copy];
    [scheduled() addObject:copy];
    [copy release];
    sim::CallRecorder::record("UIApplication scheduleLocalNotification " + sim::utf8([notification alertBody]));
}

- (NSArray*)scheduledLocalNotifications { return [NSArray arrayWithArray:scheduled()]; }

- (void)cancelLocalNotification:(UILocalNotification*)notification {
    if (notification == nil) return;
    sim::CallRecorder::record("UIApplication cancelLocalNotification " + sim::utf8([notification alertBody]));
    NSUInteger index = [scheduled() indexOfObject:notification];
    if (index != NSNotFound) [scheduled() removeObjectAtIndex:index];
}

- (void)cancelAllLocalNotifications {
    sim::CallRecorder::record("UIApplication cancelAllLocalNotifications");
    [scheduled() removeAllObjects];
}

- (void)presentLocalNotificationNow:(UILocalNotification*)notification {
    if (notification == nil) return;
    sim::CallRecorder::record("UIApplication presentLocalNotificationNow " + sim::utf8([notification alertBody]));
    UILocalNotification* copy = [notification copy];
    [presented() addObject:copy];
    [copy release];
    if ([_delegate respondsToSelector:@selector(application:didReceiveLocalNotification:)])
        [_delegate application:self didReceiveLocalNotification:notification];
}

@end

@implementation UIResponder
@end

@implementation UIWindow
- (UIViewController*)rootViewController { return _rootViewController; }
- (void)setRootViewController:(UIViewController*)controller {
    [controller retain];
    [_rootViewController release];
    _rootViewController = controller;
}
- (void)dealloc {
    [_rootViewController release];
    [super dealloc];
}
@end

namespace sim {

void setOpenURLAnswer(bool answer) { s_openURLAnswer = answer ? YES : NO; }
std::vector<std::string> openedURLs() { return s_openedURLs; }
void setStatusBarOrientation(long orientation) { s_orientation = (UIInterfaceOrientation)orientation; }
void resetApplication() {
    s_openURLAnswer = YES;
    s_orientation = UIInterfaceOrientationPortrait;
    s_openedURLs.clear();
    [[UIApplication sharedApplication] setDelegate:nil];
}

static LocalNotification snapshot(UILocalNotification* notification) {
    LocalNotification n;
    NSDate* fireDate = [notification fireDate];
    n.hasFireDate = fireDate != nil;
    n.fireDate = fireDate ? [fireDate timeIntervalSince1970] : 0;
    n.timeZone = utf8([[notification timeZone] name]);
    n.body = utf8([notification alertBody]);
    n.soundName = utf8([notification soundName]);
    n.badge = (long)[notification applicationIconBadgeNumber];
    n.repeatInterval = (unsigned long)[notification repeatInterval];
    n.userInfo = describe([notification userInfo]);
    return n;
}

static std::vector<LocalNotification> describeAll(NSArray* notifications) {
    std::vector<LocalNotification> all;
    for (UILocalNotification* notification in notifications) all.push_back(snapshot(notification));
    return all;
}

std::vector<LocalNotification> scheduledNotifications() { return describeAll(scheduled()); }
std::vector<LocalNotification> presentedNotifications() { return describeAll(presented()); }
long iconBadgeNumber() { return (long)s_badge; }
int registeredNotificationTypes() { return s_settings ? (int)[s_settings types] : -1; }

void resetNotifications() {
    [scheduled() removeAllObjects];
    [presented() removeAllObjects];
    s_badge = 0;
    [s_settings release];
    s_settings = nil;
}

}  // namespace sim
