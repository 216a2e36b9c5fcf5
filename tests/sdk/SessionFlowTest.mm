// The session core's wiring as a game sees it through the facades: which clients and OS services
// a start, pause, resume and stop reach, in which order, and what they leave scheduled.
#import <UIKit/UIKit.h>
#import "sdk/KorvantaSDK.h"
#include "SdkSessionFixture.h"
#include "sdk/CKorvantaAnalytics.h"
#include "sdk/analytics/Analytics.h"
#include "sim/CallRecorder.h"
#include "sim/Clock.h"
#include "sim/TimeZone.h"
#include <filesystem>
#include <map>

using sdktest::Reminder;

namespace {

typedef std::vector<std::string> Calls;
typedef std::map<std::string, std::string> UserInfo;

const std::time_t NOW = 1709629200;  // 2024-03-05 09:00:00 UTC

// Tomorrow at 19:30 and today at 10:00, seen from 09:00:00.
const std::vector<Reminder> REMINDERS = {{1, 1930, 7, "Your crops are ready"}, {0, 1000, 8, "Daily bonus"}};
const double CROPS_FIRE = NOW + 86400 + 10 * 3600 + 30 * 60;
const double BONUS_FIRE = NOW + 3600;

const Calls SCHEDULE_BOTH = {"UIApplication scheduleLocalNotification Your crops are ready",
                             "UIApplication scheduleLocalNotification Daily bonus"};
const Calls CANCEL_BOTH = {"UIApplication cancelLocalNotification Your crops are ready",
                           "UIApplication cancelLocalNotification Daily bonus"};

// Puts a notification in the OS as an earlier run of the app (or another part of it) left it.
void scheduleInOS(const char* body, NSNumber* dataParam) {
    UILocalNotification* notification = [[[UILocalNotification alloc] init] autorelease];
    [notification setAlertBody:[NSString stringWithUTF8String:body]];
    if (dataParam != nil) [notification setUserInfo:[NSDictionary dictionaryWithObject:dataParam forKey:@"DataParam"]];
    [[UIApplication sharedApplication] scheduleLocalNotification:notification];
}

std::vector<std::string> scheduledBodies() {
    std::vector<std::string> bodies;
    for (const sim::LocalNotification& n : sim::scheduledNotifications()) bodies.push_back(n.body);
    return bodies;
}

Calls callsOf(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class SessionFlow : public sdktest::SdkSessionFixture {
protected:
    void SetUp() override {
        SdkSessionFixture::SetUp();
        sim::setTimeZone("UTC");
        sim::setClock(NOW);
    }
    void TearDown() override {
        SdkSessionFixture::TearDown();
        sim::useRealClock();
        sim::resetTimeZone();
    }

    Korvanta::Error startComplete() {
        return startWith(sdktest::completeKeystone(), true, sdktest::reminderBytes(REMINDERS));
    }
};

}  // namespace

TEST_F(SessionFlow, StartDrivesTheComponentsInOrderAndCancelsOnlyItsLeftoverReminders) {
    scheduleInOS("left from the last run", [NSNumber numberWithInt:8]);
    scheduleInOS("another id", [NSNumber numberWithInt:99]);
    scheduleInOS("no id", nil);
    sim::CallRecorder::clear();

    EXPECT_EQ(startComplete(), Korvanta::ERROR_NONE);

    const Calls expected = {
        "Flurry startSession flurry-key",
        "Fuse startSession fuse-app",
        "PlayHaven open ph-token ph-secret",
        "UIApplication cancelLocalNotification left from the last run",
        "Tune initialize adv-1234 conv-5678",
        std::string("Tune setAdvertisingIdentifier ") + sim::DEFAULT_ADVERTISING_IDENTIFIER + " 1",
        "Tune setExistingUser 0",  // the game's first launch on a fresh install: a new user
        "Tune measureSession",
        "UserVoice installConfig feedback.example.com 42",
    };
    EXPECT_EQ(sim::CallRecorder::calls(), expected);
    EXPECT_EQ(scheduledBodies(), (std::vector<std::string>{"another id", "no id"}));
    EXPECT_EQ(sim::userVoiceForumId(), 42);
}

TEST_F(SessionFlow, PauseSchedulesTheRemindersAndResumeCancelsThemAndSetsCrossPromotionUpAgain) {
    startComplete();
    // The game also reports to Localytics and makes it the primary service, whose client shows
    // the session's life cycle (the Flurry client follows the app by itself).
    velmar::Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, "localytics-key", 0);
    scheduleInOS("another id", [NSNumber numberWithInt:99]);
    sim::CallRecorder::clear();
    sim::Log::clear();

    [KorvantaSDK pauseSession];
    EXPECT_EQ(sim::CallRecorder::calls(),
              callsOf({{"Localytics closeSession", "Localytics upload"}, SCHEDULE_BOTH}));
    const std::vector<sim::LocalNotification> scheduled = sim::scheduledNotifications();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[1].body, "Your crops are ready");
    EXPECT_DOUBLE_EQ(scheduled[1].fireDate, CROPS_FIRE);
    EXPECT_EQ(scheduled[1].userInfo, (UserInfo{{"DataParam", "7"}}));
    EXPECT_EQ(scheduled[1].badge, 0);
    EXPECT_EQ(scheduled[2].body, "Daily bonus");
    EXPECT_DOUBLE_EQ(scheduled[2].fireDate, BONUS_FIRE);
    EXPECT_EQ(scheduled[2].userInfo, (UserInfo{{"DataParam", "8"}}));
    EXPECT_EQ(logLines("Korvanta Info: "),
              (std::vector<std::string>{
                  "Korvanta Info: Schedule Notifications",
                  "Korvanta Info: Notification: Your crops are ready [Days Till Show: 1] [Time: 19:30] "
                  "SecondsTillShow: 124200",
                  "Korvanta Info: Notification: Daily bonus [Days Till Show: 0] [Time: 10:0] SecondsTillShow: 3600"}));

    sim::CallRecorder::clear();
    [KorvantaSDK resumeSession];
    EXPECT_EQ(sim::CallRecorder::calls(),
              callsOf({{"Localytics openSession", "Localytics upload", "PlayHaven open ph-token ph-secret"},
                       CANCEL_BOTH}));
    EXPECT_EQ(scheduledBodies(), std::vector<std::string>{"another id"});
    EXPECT_EQ(KorvantaSDKCore::getInstance()->getState(), KorvantaSDKCore::STATE_RUNNING);
}

TEST_F(SessionFlow, StopSchedulesFromRunningOnlyThenUnloadsAndStopsAnalytics) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "stop from paused" : "stop from running");
        startComplete();
        if (paused) CKorvantaSDK::pauseSession();
        sim::CallRecorder::clear();

        CKorvantaSDK::stopSession();
        EXPECT_EQ(sim::CallRecorder::matching("UIApplication "), paused ? Calls{} : SCHEDULE_BOTH);
        EXPECT_EQ(scheduledBodies(), (std::vector<std::string>{"Your crops are ready", "Daily bonus"}));
        EXPECT_EQ(sim::CallRecorder::matching("Fuse endSession").size(), 1u);
        EXPECT_EQ(sim::playHavenRunningRequests(), 0u);  // cross-promotion shut down
        EXPECT_EQ(velmar::Analytics::getAnalytics(), velmar::ANALYTICS_NONE);
        CKorvantaAnalytics::logEvent("after stop");
        EXPECT_TRUE(sim::analyticsEvents().empty());

        // The reminders are gone from memory: a start whose data file lists none cancels nothing,
        // and a pause schedules nothing; the OS keeps what the stop left it.
        sim::CallRecorder::clear();
        startWith(sdktest::completeKeystone(), true, sdktest::emptyReminderBytes());
        CKorvantaSDK::pauseSession();
        EXPECT_TRUE(sim::CallRecorder::matching("UIApplication ").empty());
        EXPECT_EQ(sim::scheduledNotifications().size(), 2u);
        CKorvantaSDK::stopSession();
        sim::resetNotifications();
    }
}

TEST_F(SessionFlow, StartWithoutKeystoneStartsNoComponentButCancelsTheLeftoverReminders) {
    scheduleInOS("left from the last run", [NSNumber numberWithInt:8]);
    scheduleInOS("another id", [NSNumber numberWithInt:99]);
    sdktest::reminderBytes(REMINDERS).writeTo(inBundle("LocalNotificationData.localNotif"));
    sim::CallRecorder::clear();
    Korvanta::Error error = -1;
    CKorvantaSDK::startSession(true, &error);
    EXPECT_EQ(error, Korvanta::ERROR_KEYSTONE_MISSING);
    EXPECT_TRUE(sim::Log::contains("KorvantaSDKCore::initializeComponents has a null keystone"));
    EXPECT_EQ(sim::CallRecorder::calls(), Calls{"UIApplication cancelLocalNotification left from the last run"});
    EXPECT_EQ(scheduledBodies(), std::vector<std::string>{"another id"});
    EXPECT_TRUE(KorvantaSDKCore::getInstance()->sessionStarted());

    // Without a keystone, resume sets no cross-promotion up; the reminders are still driven.
    sim::CallRecorder::clear();
    CKorvantaSDK::pauseSession();
    CKorvantaSDK::resumeSession();
    EXPECT_EQ(sim::CallRecorder::calls(), callsOf({SCHEDULE_BOTH, CANCEL_BOTH}));
}

// Each launch reads the reminder data file and each pause or stop hands its reminders to the OS;
// whether the launches found a keystone or not, each reminder is scheduled once after a stop.
TEST_F(SessionFlow, EachReminderIsScheduledOnceHoweverOftenTheSessionRestarts) {
    const struct {
        bool newProcess;  // a fresh core, holding no keystone from an earlier start
        bool keystone;    // the keystone file is there
        bool paused;      // paused, resumed and paused again before the stop
    } launches[] = {
        {false, false, false}, {false, false, false}, {false, false, true}, {false, false, false},
        {true, true, false},   {false, false, true},  {true, false, true},  {true, true, true},
        {true, false, false},
    };
    sdktest::reminderBytes(REMINDERS).writeTo(inBundle("LocalNotificationData.localNotif"));
    for (size_t i = 0; i < sizeof(launches) / sizeof(launches[0]); ++i) {
        SCOPED_TRACE(i);
        if (launches[i].newProcess) {
            delete KorvantaSDKCore::s_Instance;
            KorvantaSDKCore::s_Instance = nullptr;
        }
        std::filesystem::remove(inBundle("Debug.keystone"));
        if (launches[i].keystone)
            sdktest::keystoneBytes(sdktest::completeKeystone()).writeTo(inBundle("Debug.keystone"));
        testing::internal::CaptureStdout();  // the keystone dump
        CKorvantaSDK::startSession(true, nullptr);
        testing::internal::GetCapturedStdout();
        if (launches[i].paused) {
            CKorvantaSDK::pauseSession();
            CKorvantaSDK::resumeSession();
            CKorvantaSDK::pauseSession();
        }
        CKorvantaSDK::stopSession();
        EXPECT_EQ(scheduledBodies(), (std::vector<std::string>{"Your crops are ready", "Daily bonus"}));
    }
}
