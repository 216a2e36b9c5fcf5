#import <UIKit/UIKit.h>
#include <CoreFoundation/CoreFoundation.h>
#include "engine/ios/ApplicationServicesIOS.h"
#include "engine/ios/NSStringUtil.h"
#include "engine/wstring.h"

namespace velmar {

static NSString* dataParamKey() { return [NSString stringWithUTF8String:ApplicationServices::DATA_PARAM_KEY]; }

// Only a number under the key is an id of ours: other code may use the key differently.
static bool carriesDataParam(UILocalNotification* notification, int dataParam) {
    id value = [[notification userInfo] objectForKey:dataParamKey()];
    return [value isKindOfClass:[NSNumber class]] && [value intValue] == dataParam;
}

void ApplicationServicesIOS::setIconBadgeNumber(int number) {
    [[UIApplication sharedApplication] setApplicationIconBadgeNumber:number];
}

void ApplicationServicesIOS::setEnablePushNotifications(unsigned char enable) {
    UIUserNotificationType types = enable ? (UIUserNotificationTypeBadge | UIUserNotificationTypeSound |
                                             UIUserNotificationTypeAlert)
                                          : UIUserNotificationTypeNone;
    [[UIApplication sharedApplication]
        registerUserNotificationSettings:[UIUserNotificationSettings settingsForTypes:types categories:nil]];
}

void ApplicationServicesIOS::scheudleLocalNotification(const wchar_t* text, int badge, int delaySeconds,
                                                       int dataParam) {
    UILocalNotification* notification = [[UILocalNotification alloc] init];
    if (notification == nil) return;
    String body(text ? text : L"");
    // [NSDate date] reads this same clock; the reminders measure their delays by it too.
    NSDate* now = [NSDate dateWithTimeIntervalSinceReferenceDate:CFAbsoluteTimeGetCurrent()];
    [notification setFireDate:[now dateByAddingTimeInterval:(NSTimeInterval)delaySeconds]];
    [notification setTimeZone:[NSTimeZone defaultTimeZone]];
    [notification setRepeatInterval:0];
    [notification setSoundName:nil];
    [notification setAlertBody:NSStringUtil::convertWStringToNSString(&body)];
    [notification setApplicationIconBadgeNumber:badge];
    [notification setUserInfo:[NSDictionary dictionaryWithObject:[NSNumber numberWithInt:dataParam]
                                                          forKey:dataParamKey()]];
    [[UIApplication sharedApplication] scheduleLocalNotification:notification];
    [notification release];
}

void ApplicationServicesIOS::cancelLocalNotificationWithDataParam(int dataParam) {
    UIApplication* application = [UIApplication sharedApplication];
    // A snapshot, so cancelling never disturbs the walk.
    NSMutableArray* snapshot = [[NSMutableArray alloc] initWithArray:[application scheduledLocalNotifications]];
    for (UILocalNotification* notification in snapshot)
        if (carriesDataParam(notification, dataParam)) [application cancelLocalNotification:notification];
    [snapshot release];
}

void ApplicationServicesIOS::cancelAllLocalNotifications() {
    [[UIApplication sharedApplication] cancelAllLocalNotifications];
}

int ApplicationServicesIOS::getNumberOfLocalNotifications() {
    return (int)[[[UIApplication sharedApplication] scheduledLocalNotifications] count];
}

void ApplicationServicesIOS::triggerNextLocallNotifications() {
    UIApplication* application = [UIApplication sharedApplication];
    UILocalNotification* next = nil;
    NSDate* nextDate = nil;
    for (UILocalNotification* notification in [application scheduledLocalNotifications]) {
        // Without a fire date a notification is due at once.
        NSDate* date = [notification fireDate] ? [notification fireDate] : [NSDate distantPast];
        if (next == nil || [date compare:nextDate] == NSOrderedAscending) {
            next = notification;
            nextDate = date;
        }
    }
    if (next == nil) return;
    [next retain];
    [application cancelLocalNotification:next];
    [application presentLocalNotificationNow:next];
    [next release];
}

}  // namespace velmar
