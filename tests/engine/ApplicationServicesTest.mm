#import <UIKit/UIKit.h>
#include <gtest/gtest.h>
#include "engine/app/ApplicationServices.h"
#include "engine/ios/ApplicationServicesIOS.h"
#include "sim/CallRecorder.h"
#include "sim/Clock.h"
#include "sim/Notifications.h"
#include "sim/TimeZone.h"

using velmar::ApplicationServices;
using velmar::ApplicationServicesIOS;

@interface NotificationReceiver : NSObject <UIApplicationDelegate> {
@public
    NSMutableArray* received;
}
@end

@implementation NotificationReceiver
- (id)init {
    if ((self = [super init])) received = [[NSMutableArray alloc] init];
    return self;
}
- (void)dealloc {
    [received release];
    [super dealloc];
}
- (void)application:(UIApplication*)application didReceiveLocalNotification:(UILocalNotification*)notification {
    [received addObject:[notification alertBody]];
}
@end

namespace {

const std::time_t NOW = 1709630100;  // 2024-03-05 09:15:00 UTC

class ApplicationServicesTest : public testing::Test {
protected:
    void SetUp() override {
        sim::resetNotifications();
        sim::setClock(NOW);
        sim::setTimeZone("UTC");
    }
    void TearDown() override {
        sim::resetNotifications();
        sim::useRealClock();
        sim::resetTimeZone();
        [[UIApplication sharedApplication] setDelegate:nil];
    }

    ApplicationServices* services() { return ApplicationServices::getInstance(); }

    // Schedules a notification as other code of the app might, bypassing the services.
    void scheduleForeign(NSString* body, NSDictionary* userInfo) {
        UILocalNotification* notification = [[[UILocalNotification alloc] init] autorelease];
        [notification setAlertBody:body];
        [notification setUserInfo:userInfo];
        [[UIApplication sharedApplication] scheduleLocalNotification:notification];
    }

    std::vector<std::string> scheduledBodies() {
        std::vector<std::string> bodies;
        for (const sim::LocalNotification& n : sim::scheduledNotifications()) bodies.push_back(n.body);
        return bodies;
    }
};

TEST_F(ApplicationServicesTest, GetInstanceAnswersOneIOSObject) {
    ApplicationServices* first = ApplicationServices::getInstance();
    EXPECT_EQ(first, ApplicationServices::getInstance());
    EXPECT_EQ(first, ApplicationServices::instance);
    EXPECT_NE(dynamic_cast<ApplicationServicesIOS*>(first), nullptr);
}

TEST_F(ApplicationServicesTest, SchedulesSilentOneShotNotificationWithIdUnderDataParam) {
    // A zone unlike the machine's: GNUstep names "UTC" after its offset once it knows the system zone.
    sim::setTimeZone("Asia/Tokyo");
    services()->scheudleLocalNotification(L"Come back", -3, 90, 7);

    std::vector<sim::LocalNotification> scheduled = sim::scheduledNotifications();
    ASSERT_EQ(scheduled.size(), 1u);
    const sim::LocalNotification& n = scheduled[0];
    EXPECT_EQ(n.body, "Come back");
    EXPECT_EQ(n.badge, -3);
    EXPECT_EQ(n.soundName, "");
    EXPECT_EQ(n.repeatInterval, 0u);
    EXPECT_TRUE(n.hasFireDate);
    EXPECT_DOUBLE_EQ(n.fireDate, NOW + 90.0);
    EXPECT_EQ(n.timeZone, "Asia/Tokyo");
    EXPECT_EQ(n.userInfo, (std::map<std::string, std::string>{{"DataParam", "7"}}));
    id value = [[[[[UIApplication sharedApplication] scheduledLocalNotifications] objectAtIndex:0] userInfo]
        objectForKey:@"DataParam"];
    EXPECT_TRUE([value isKindOfClass:[NSNumber class]]);
    EXPECT_EQ(services()->getNumberOfLocalNotifications(), 1);
    EXPECT_EQ(sim::CallRecorder::calls(),
              std::vector<std::string>{"UIApplication scheduleLocalNotification Come back"});
}

TEST_F(ApplicationServicesTest, FireDateFollowsDelayAndTextMayBeNullOrNonAscii) {
    services()->scheudleLocalNotification(L"now", 0, 0, 1);
    services()->scheudleLocalNotification(L"past", 0, -60, 2);
    services()->scheudleLocalNotification(nullptr, 0, 5, 3);
    services()->scheudleLocalNotification(L"\uB2E4\uC2DC \uC640\uC694 \U0001F600", 0, 5, 4);

    std::vector<sim::LocalNotification> scheduled = sim::scheduledNotifications();
    ASSERT_EQ(scheduled.size(), 4u);
    EXPECT_DOUBLE_EQ(scheduled[0].fireDate, NOW);
    EXPECT_DOUBLE_EQ(scheduled[1].fireDate, NOW - 60.0);
    EXPECT_EQ(scheduled[2].body, "");
    EXPECT_EQ(scheduled[3].body, "\xEB\x8B\xA4\xEC\x8B\x9C \xEC\x99\x80\xEC\x9A\x94 \xF0\x9F\x98\x80");
}

TEST_F(ApplicationServicesTest, CancelByIdRemovesEveryNotificationCarryingIt) {
    services()->scheudleLocalNotification(L"a", 0, 10, 5);
    services()->scheudleLocalNotification(L"b", 0, 20, 6);
    services()->scheudleLocalNotification(L"c", 0, 30, 5);

    services()->cancelLocalNotificationWithDataParam(5);
    EXPECT_EQ(scheduledBodies(), std::vector<std::string>{"b"});
    services()->cancelLocalNotificationWithDataParam(99);
    EXPECT_EQ(services()->getNumberOfLocalNotifications(), 1);
}

TEST_F(ApplicationServicesTest, CancelByIdLeavesNotificationsWithoutANumberUnderTheKey) {
    scheduleForeign(@"no user info", nil);
    scheduleForeign(@"no key", [NSDictionary dictionaryWithObject:@"x" forKey:@"other"]);
    scheduleForeign(@"text under key", [NSDictionary dictionaryWithObject:@"0" forKey:@"DataParam"]);
    scheduleForeign(@"array under key", [NSDictionary dictionaryWithObject:[NSArray array] forKey:@"DataParam"]);
    services()->scheudleLocalNotification(L"ours", 0, 10, 0);

    services()->cancelLocalNotificationWithDataParam(0);
    EXPECT_EQ(scheduledBodies(), (std::vector<std::string>{"no user info", "no key", "text under key",
                                                           "array under key"}));
}

TEST_F(ApplicationServicesTest, CancelAllRemovesEveryNotificationWhateverItsId) {
    scheduleForeign(@"foreign", nil);
    services()->scheudleLocalNotification(L"ours", 0, 10, 1);
    services()->cancelAllLocalNotifications();
    EXPECT_EQ(services()->getNumberOfLocalNotifications(), 0);
}

TEST_F(ApplicationServicesTest, BadgeAndNotificationSettingsReachTheApplication) {
    services()->setIconBadgeNumber(-2);
    EXPECT_EQ(sim::iconBadgeNumber(), -2);

    const struct { unsigned char enable; int types; } cases[] = {{1, 7}, {255, 7}, {0, 0}};
    for (const auto& c : cases) {
        services()->setEnablePushNotifications(c.enable);
        EXPECT_EQ(sim::registeredNotificationTypes(), c.types) << int(c.enable);
        EXPECT_EQ([[[UIApplication sharedApplication] currentUserNotificationSettings] categories], nil);
    }
}

TEST_F(ApplicationServicesTest, TriggerPresentsTheEarliestOnceAndTakesItOffTheSchedule) {
    NotificationReceiver* receiver = [[[NotificationReceiver alloc] init] autorelease];
    [[UIApplication sharedApplication] setDelegate:receiver];
    services()->scheudleLocalNotification(L"late", 0, 300, 1);
    services()->scheudleLocalNotification(L"first", 0, 60, 2);
    services()->scheudleLocalNotification(L"second", 0, 60, 3);
    ApplicationServicesIOS* ios = static_cast<ApplicationServicesIOS*>(services());

    ios->triggerNextLocallNotifications();
    ios->triggerNextLocallNotifications();
    EXPECT_EQ(scheduledBodies(), std::vector<std::string>{"late"});
    std::vector<sim::LocalNotification> presented = sim::presentedNotifications();
    ASSERT_EQ(presented.size(), 2u);
    EXPECT_EQ(presented[0].body, "first");
    EXPECT_EQ(presented[1].body, "second");
    ASSERT_EQ([receiver->received count], 2u);
    EXPECT_TRUE([[receiver->received objectAtIndex:0] isEqualToString:@"first"]);

    ios->triggerNextLocallNotifications();
    ios->triggerNextLocallNotifications();  // nothing left: nothing happens
    EXPECT_EQ(services()->getNumberOfLocalNotifications(), 0);
    EXPECT_EQ(sim::presentedNotifications().size(), 3u);
}

}  // namespace
