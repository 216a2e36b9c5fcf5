#import <UIKit/UIKit.h>
#include <gtest/gtest.h>
#include "AppRecorders.h"
#include "engine/DeviceInfo.h"
#include "engine/app/ApplicationArguments.h"
#include "engine/app/URLDelegate.h"
#include "engine/io/tarv_file.h"
#import "engine/ios/KorvantaIOSAppDelegate.h"
#import "engine/ios/TarvAppAnimationLayer.h"
#include "sim/Clock.h"
#include "sim/Device.h"
#include "sim/Log.h"
#include "sim/Notifications.h"
#include "sim/ProcessInfo.h"
#include "support/TestFolders.h"

using apptest::Journal;
using apptest::RecordingHandler;
using velmar::TarvApp;

// The game's delegate: installs a recording handler (when given a journal), a view and a window.
// Told to, it launches again from inside the launch, through the entry point with options.
@interface GameDelegate : KorvantaIOSAppDelegate {
@public
    Journal* journal;
    RecordingHandler* handler;
    NSDictionary* relaunchOptions;  // not retained
    BOOL quitOnLaunch;              // the handler deletes the application on the launch's remote notification
}
@end

@implementation GameDelegate
- (void)installGameInApplication:(TarvApp*)app {
    if (journal == nullptr) return;
    journal->push_back("install");
    handler = new RecordingHandler(*journal);
    if (quitOnLaunch) handler->quitOn = "onRemoteNotification launch";
    app->setHandler(handler);
    app->setView(new apptest::RecordingView(*journal));
    app->setWindow(new apptest::RecordingWindow(*journal));
    if (relaunchOptions != nil)
        [self application:[UIApplication sharedApplication] didFinishLaunchingWithOptions:relaunchOptions];
}
@end

namespace {

const std::time_t NOW = 1709630100;

NSDictionary* userInfo(id dataParam) {
    return dataParam ? [NSDictionary dictionaryWithObject:dataParam forKey:@"DataParam"] : nil;
}

UILocalNotification* localNotification(NSDictionary* info) {
    UILocalNotification* notification = [[[UILocalNotification alloc] init] autorelease];
    [notification setAlertBody:@"Crops ready"];
    [notification setUserInfo:info];
    return notification;
}

class AppDelegateTest : public testing::Test {
protected:
    void SetUp() override {
        sim::setClock(NOW);
        sim::setProcessArguments({"Game"});
        delegate = [[GameDelegate alloc] init];
        delegate->journal = &journal;
    }
    void TearDown() override {
        delete TarvApp::instance();
        [delegate release];
        sim::resetProcessArguments();
        sim::resetDevice();
        sim::resetNotifications();
        sim::useRealClock();
        velmar::DeviceInfo::destroyData();
    }

    TarvApp* launch(NSDictionary* options = nil) {
        EXPECT_TRUE([delegate application:[UIApplication sharedApplication] didFinishLaunchingWithOptions:options]);
        return TarvApp::instance();
    }
    UIApplication* os() { return [UIApplication sharedApplication]; }

    testsupport::TestFolders folders;
    Journal journal;
    GameDelegate* delegate = nil;
};

TEST_F(AppDelegateTest, LaunchArgumentsArePairedAfterTheProgramsName) {
    struct {
        std::vector<std::string> arguments;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {{"Game"}, {}},
        {{"Game", "mode"}, {}},
        {{"Game", "mode", "debug", "level"}, {{"mode", "debug"}}},
        {{"Game", "mode", "debug", "mode", "production"}, {{"mode", "production"}}},
        {{"Game", "-mode", "demo", "level", "3"}, {{"-mode", "demo"}, {"level", "3"}}},
        {{"Game", "名前", "café", "niveau", "ü"}, {{"名前", "café"}, {"niveau", "ü"}}},  // UTF-8 both ways
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        sim::setProcessArguments(c.arguments);
        velmar::ApplicationArguments arguments;
        [delegate parseArguments:&arguments];
        EXPECT_EQ(arguments.size(), c.expected.size());
        for (const auto& entry : c.expected) {
            ASSERT_TRUE(arguments.getApplicationVariable(entry.first.c_str())) << entry.first;
            EXPECT_EQ(arguments.getApplicationVariable(entry.first.c_str())->getStringValue(), entry.second);
        }
    }
}

TEST_F(AppDelegateTest, LaunchPreparesTheEngineAndCreatesTheApplicationFromTheArguments) {
    sim::setProcessArguments({"Game", "mode", "demo"});
    TarvApp* app = launch();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->getMode(), 2);
    EXPECT_EQ(velmar::tarv_ios_save_path, folders.documents() + "/");
    EXPECT_EQ(velmar::DeviceInfo::getOrientedScreenWidth(), 1334.0f);  // the simulated iPhone 6
    EXPECT_TRUE([[UIDevice currentDevice] isGeneratingDeviceOrientationNotifications]);
    EXPECT_EQ(journal, (Journal{"install", "handler onInitialize"}));
    EXPECT_EQ(delegate->handler->initializeTime, static_cast<double>(NOW));

    // The second entry point finds the application made: no second one, no second initialisation.
    [delegate applicationDidFinishLaunching:os()];
    EXPECT_EQ(TarvApp::instance(), app);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AppDelegateTest, LifeCycleEventsSetTheStateThenReachTheHandler) {
    TarvApp* app = launch();
    struct {
        SEL event;
        APP_STATE state;
        const char* call;  // null: no handler call
    } steps[] = {
        {@selector(applicationDidBecomeActive:), APP_STATE_ACTIVE, "handler onBecomeActive"},
        {@selector(applicationWillResignActive:), APP_STATE_INACTIVE, "handler onResignActive"},
        {@selector(applicationDidEnterBackground:), APP_STATE_INACTIVE, "handler onEnterBackground"},
        {@selector(applicationWillEnterForeground:), APP_STATE_ACTIVE, "handler onEnterForeground"},
        {@selector(applicationSignificantTimeChange:), static_cast<APP_STATE>(-1), nullptr},  // unchanged
        {@selector(applicationWillTerminate:), APP_STATE_TERMINATING, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(sel_getName(step.event));
        journal.clear();
        app->setApplicationState(static_cast<APP_STATE>(-1));
        [delegate performSelector:step.event withObject:os()];
        EXPECT_EQ(app->getApplicationState(), step.state);
        EXPECT_EQ(journal, step.call ? Journal{step.call} : Journal{});
        if (step.call) EXPECT_EQ(delegate->handler->stateSeen, step.state);  // set before the handler hears
    }
    journal.clear();
    app->_tick();  // terminating: the game does not advance
    EXPECT_TRUE(journal.empty());
}

TEST_F(AppDelegateTest, LaunchNotificationsReachTheHandlerAfterItsInitialisation) {
    NSDictionary* payload = [NSDictionary dictionaryWithObject:@"sale" forKey:@"topic"];
    struct {
        const char* name;
        NSDictionary* options;
        Journal expected;
    } cases[] = {
        {"local notification with an id",
         [NSDictionary dictionaryWithObject:localNotification(userInfo([NSNumber numberWithInt:42]))
                                     forKey:UIApplicationLaunchOptionsLocalNotificationKey],
         {"handler onLocalNotification 42 launch"}},
        {"local notification without user info",
         [NSDictionary dictionaryWithObject:localNotification(nil) forKey:UIApplicationLaunchOptionsLocalNotificationKey],
         {"handler onLocalNotification 0 launch"}},
        {"local notification whose id is a text",
         [NSDictionary dictionaryWithObject:localNotification(userInfo(@"42"))
                                     forKey:UIApplicationLaunchOptionsLocalNotificationKey],
         {"handler onLocalNotification 42 launch"}},
        {"local notification whose id is not a number",
         [NSDictionary dictionaryWithObject:localNotification(userInfo([NSArray array]))
                                     forKey:UIApplicationLaunchOptionsLocalNotificationKey],
         {"handler onLocalNotification 0 launch"}},
        {"remote notification, then local",
         [NSDictionary dictionaryWithObjectsAndKeys:payload, UIApplicationLaunchOptionsRemoteNotificationKey,
                                                    localNotification(userInfo([NSNumber numberWithInt:-7])),
                                                    UIApplicationLaunchOptionsLocalNotificationKey, nil],
         {"handler onRemoteNotification launch", "handler onLocalNotification -7 launch"}},
        {"nothing to tell", [NSDictionary dictionary], {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delete TarvApp::instance();
        [delegate release];
        delegate = [[GameDelegate alloc] init];
        delegate->journal = &journal;
        journal.clear();
        launch(c.options);
        Journal expected{"install", "handler onInitialize"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(AppDelegateTest, TheLaunchWithWhatItDeliversRunsOnceWhicheverEntryPointsAreCalled) {
    NSDictionary* payload = [[NSDictionary alloc] initWithObjectsAndKeys:@"sale", @"topic", nil];
    const Journal once{"install", "handler onInitialize", "handler onRemoteNotification launch",
                       "handler onLocalNotification 42 launch"};
    enum { TWICE_WITH_OPTIONS, WITHOUT_OPTIONS_FIRST, AGAIN_FROM_INSIDE };
    for (int order : {TWICE_WITH_OPTIONS, WITHOUT_OPTIONS_FIRST, AGAIN_FROM_INSIDE}) {
        SCOPED_TRACE(order);
        delete TarvApp::instance();
        [delegate release];
        delegate = [[GameDelegate alloc] init];
        delegate->journal = &journal;
        journal.clear();
        NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
        NSDictionary* options = [NSDictionary
            dictionaryWithObjectsAndKeys:payload, UIApplicationLaunchOptionsRemoteNotificationKey,
                                         localNotification(userInfo([NSNumber numberWithInt:42])),
                                         UIApplicationLaunchOptionsLocalNotificationKey, nil];
        if (order == WITHOUT_OPTIONS_FIRST) {
            [delegate applicationDidFinishLaunching:os()];
            TarvApp* app = launch(options);  // the launch ran: its options are not delivered now
            EXPECT_EQ(journal, (Journal{"install", "handler onInitialize"}));
            EXPECT_EQ(TarvApp::instance(), app);
        } else {
            if (order == AGAIN_FROM_INSIDE) delegate->relaunchOptions = options;
            TarvApp* app = launch(options);
            EXPECT_TRUE([delegate application:os() didFinishLaunchingWithOptions:options]);
            [delegate applicationDidFinishLaunching:os()];
            EXPECT_EQ(TarvApp::instance(), app);
            EXPECT_EQ(journal, once);
        }
        delegate->relaunchOptions = nil;
        [pool drain];
        EXPECT_EQ([payload retainCount], 1u);  // each delivery's reference came back
    }
    [payload release];
}

TEST_F(AppDelegateTest, ARemotePayloadIsKeptOnlyWhenTheHandlerSaysSo) {
    launch();
    NSDictionary* payload = [[NSDictionary alloc] initWithObjectsAndKeys:@"sale", @"topic", nil];
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        delegate->handler->keepPayloads = keep;
        NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
        [delegate application:os() didReceiveRemoteNotification:payload];
        [pool drain];
        EXPECT_EQ([payload retainCount], keep ? 2u : 1u);  // the handler's own reference when it kept it
    }
    [delegate application:os() didReceiveRemoteNotification:nil];
    EXPECT_EQ(journal.back(), "handler onRemoteNotification nil running");

    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    NSDictionary* atLaunch = [[NSDictionary alloc] initWithObjectsAndKeys:@"gift", @"topic", nil];
    delete TarvApp::instance();
    [delegate release];
    delegate = [[GameDelegate alloc] init];  // not told to install a handler
    launch([NSDictionary dictionaryWithObject:atLaunch forKey:UIApplicationLaunchOptionsRemoteNotificationKey]);
    [delegate application:os() didReceiveRemoteNotification:atLaunch];
    [pool drain];
    EXPECT_EQ([atLaunch retainCount], 1u);  // without a handler nothing is retained
    [atLaunch release];
    delete TarvApp::instance();  // the handler gives back the payload it kept
    EXPECT_EQ([payload retainCount], 1u);
    [payload release];
}

TEST_F(AppDelegateTest, ThePushTokenIsRetainedOnceForTheHandler) {
    NSData* token = [[NSData alloc] initWithBytes:"\x01\x02" length:2];
    [delegate application:os() didRegisterForRemoteNotificationsWithDeviceToken:token];  // not launched
    launch();
    [delegate application:os() didRegisterForRemoteNotificationsWithDeviceToken:nil];
    [delegate application:os() didRegisterForRemoteNotificationsWithDeviceToken:token];
    EXPECT_EQ(journal.back(), "handler onRemoteNotificationsRegistered");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "handler onRemoteNotificationsRegistered"), 1);
    EXPECT_EQ([token retainCount], 2u);
    delete TarvApp::instance();
    EXPECT_EQ([token retainCount], 1u);
    [token release];
}

TEST_F(AppDelegateTest, AFailedPushRegistrationIsOnlyLogged) {
    launch();
    journal.clear();
    NSError* error = [NSError errorWithDomain:@"push" code:3 userInfo:nil];
    [delegate application:os() didFailToRegisterForRemoteNotificationsWithError:error];
    EXPECT_TRUE(sim::Log::contains("Failed to register for remote notifications: " +
                                   std::string([[error description] UTF8String])));
    EXPECT_TRUE(journal.empty());
}

TEST_F(AppDelegateTest, LocalNotificationsWhileRunningCarryTheirIdOrZero) {
    launch();
    [os() setDelegate:delegate];
    journal.clear();
    [os() presentLocalNotificationNow:localNotification(userInfo([NSNumber numberWithInt:42]))];
    [os() presentLocalNotificationNow:localNotification(nil)];
    [os() presentLocalNotificationNow:localNotification([NSDictionary dictionaryWithObject:@"x" forKey:@"other"])];
    [os() presentLocalNotificationNow:localNotification(userInfo([NSArray array]))];
    [os() presentLocalNotificationNow:localNotification(userInfo(@"-5"))];  // a text answers intValue too
    [os() setDelegate:nil];
    EXPECT_EQ(journal, (Journal{"handler onLocalNotification 42 running", "handler onLocalNotification 0 running",
                                "handler onLocalNotification 0 running", "handler onLocalNotification 0 running",
                                "handler onLocalNotification -5 running"}));
}

class RecordingURLDelegate : public URLDelegate {
public:
    bool handleURLRequest(const char* url) override {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

TEST_F(AppDelegateTest, URLRequestsGoToTheApplicationsOneShotDelegate) {
    NSURL* url = [NSURL URLWithString:@"farmgame://gift/open?id=%C3%A9"];
    EXPECT_FALSE([delegate application:os() handleOpenURL:url]);  // not launched yet
    TarvApp* app = launch();
    RecordingURLDelegate urlDelegate;
    app->setLatestURLRequestDelegate(&urlDelegate);
    EXPECT_TRUE([delegate application:os() handleOpenURL:url]);
    EXPECT_FALSE([delegate application:os() openURL:url sourceApplication:@"com.example.mail" annotation:nil]);
    app->setLatestURLRequestDelegate(&urlDelegate);
    EXPECT_FALSE([delegate application:os() handleOpenURL:nil]);
    EXPECT_TRUE([delegate application:os() openURL:url sourceApplication:@"com.example.mail" annotation:nil]);
    EXPECT_EQ(urlDelegate.urls, (std::vector<std::string>{"farmgame://gift/open?id=%C3%A9", "farmgame://gift/open?id=%C3%A9"}));
}

// A game that quits: its handler deletes the application from a life-cycle call, from a tick of
// the animation layer, or from the remote notification it was launched with (the local one that
// came with it is then not delivered). From then on neither the delegate nor the layer touches
// it (the sanitizer sees to that), and an application the game makes later is not the delegate's:
// no event reaches it. The layer ticks the later one once it is given it.
TEST_F(AppDelegateTest, AfterTheGameDeletedTheApplicationTheDelegateAndTheLayerLeaveItAlone) {
    for (const std::string quitOn : {"onEnterBackground", "onTick", "onRemoteNotification launch"}) {
        SCOPED_TRACE(quitOn);
        delete TarvApp::instance();
        [delegate release];
        delegate = [[GameDelegate alloc] init];
        delegate->journal = &journal;
        NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
        TarvAppAnimationLayer* layer = [[TarvAppAnimationLayer alloc] init];
        journal.clear();
        Journal expected{"install", "handler onInitialize", "handler " + quitOn, "handler onDestroy", "~handler",
                         "~window", "~view"};
        if (quitOn == "onRemoteNotification launch") {
            delegate->quitOnLaunch = YES;
            launch([NSDictionary
                dictionaryWithObjectsAndKeys:[NSDictionary dictionaryWithObject:@"sale" forKey:@"topic"],
                                             UIApplicationLaunchOptionsRemoteNotificationKey,
                                             localNotification(userInfo([NSNumber numberWithInt:42])),
                                             UIApplicationLaunchOptionsLocalNotificationKey, nil]);
        } else {
            [layer setApp:launch()];
            delegate->handler->quitOn = quitOn;
            if (quitOn == "onTick")
                [layer update];
            else
                [delegate applicationDidEnterBackground:os()];
        }
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(TarvApp::instance(), nullptr);

        TarvApp* later = new TarvApp();
        later->setHandler(new RecordingHandler(journal, "later"));
        RecordingURLDelegate urlDelegate;
        later->setLatestURLRequestDelegate(&urlDelegate);
        NSDictionary* payload = [NSDictionary dictionaryWithObject:@"sale" forKey:@"topic"];
        NSData* token = [NSData dataWithBytes:"\x01" length:1];
        journal.clear();
        [delegate applicationWillTerminate:os()];
        for (SEL event : {@selector(applicationDidBecomeActive:), @selector(applicationWillResignActive:),
                          @selector(applicationDidEnterBackground:), @selector(applicationWillEnterForeground:)})
            [delegate performSelector:event withObject:os()];
        EXPECT_FALSE([delegate application:os() handleOpenURL:[NSURL URLWithString:@"farmgame://gift"]]);
        [delegate application:os() didReceiveRemoteNotification:payload];
        [delegate application:os() didRegisterForRemoteNotificationsWithDeviceToken:token];
        [delegate application:os() didReceiveLocalNotification:localNotification(nil)];
        sim::setDeviceOrientation(UIDeviceOrientationLandscapeLeft);
        [layer update];
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(urlDelegate.urls.empty());
        EXPECT_EQ(later->getApplicationState(), APP_STATE_ACTIVE);
        EXPECT_EQ([payload retainCount], 1u);
        EXPECT_EQ([token retainCount], 1u);

        [layer setApp:later];
        [layer update];
        EXPECT_EQ(journal, (Journal{"later onTick"}));
        [layer release];
        [pool drain];
        sim::resetDevice();
    }
}

// The layer answers for the application it was given, not for whatever stands at its address.
TEST_F(AppDelegateTest, TheAnimationLayerDoesNotTickALaterApplicationAtTheSameAddress) {
    alignas(TarvApp) unsigned char storage[sizeof(TarvApp)];
    TarvApp* first = new (storage) TarvApp();
    TarvAppAnimationLayer* layer = [[TarvAppAnimationLayer alloc] init];
    [layer setApp:first];
    first->~TarvApp();
    TarvApp* second = new (storage) TarvApp();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    second->setHandler(new RecordingHandler(journal));
    journal.clear();
    [layer update];
    EXPECT_TRUE(journal.empty());
    [layer setApp:second];
    [layer update];
    EXPECT_EQ(journal, (Journal{"handler onTick"}));
    [layer release];
    second->~TarvApp();
}

TEST_F(AppDelegateTest, OnlyOrientationChangesOfTheDeviceReachTheHandler) {
    launch();
    journal.clear();
    NSNotificationCenter* center = [NSNotificationCenter defaultCenter];
    UIDevice* device = [UIDevice currentDevice];
    for (NSString* name : {UIDeviceBatteryLevelDidChangeNotification, UIDeviceBatteryStateDidChangeNotification,
                           UIDeviceProximityStateDidChangeNotification})
        [center postNotificationName:name object:device];
    sim::setDeviceOrientation(UIDeviceOrientationLandscapeLeft);
    sim::setDeviceOrientation(UIDeviceOrientationLandscapeLeft);  // no change, no notification
    sim::setDeviceOrientation(UIDeviceOrientationPortrait);
    EXPECT_EQ(journal, (Journal{"handler onOrientationChanged", "handler onOrientationChanged"}));

    // A delegate that goes stops observing: the next change reaches nothing.
    [delegate release];
    delegate = nil;
    sim::setDeviceOrientation(UIDeviceOrientationLandscapeRight);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AppDelegateTest, WithoutAHandlerEventsOnlyChangeTheState) {
    delegate->journal = nullptr;
    TarvApp* app = launch([NSDictionary dictionaryWithObject:localNotification(nil)
                                                      forKey:UIApplicationLaunchOptionsLocalNotificationKey]);
    [delegate applicationDidEnterBackground:os()];
    EXPECT_EQ(app->getApplicationState(), APP_STATE_INACTIVE);
    [delegate application:os() didReceiveLocalNotification:localNotification(nil)];
    sim::setDeviceOrientation(UIDeviceOrientationPortrait);
    [delegate applicationDidBecomeActive:os()];
    EXPECT_EQ(app->getApplicationState(), APP_STATE_ACTIVE);
}

TEST_F(AppDelegateTest, TheWindowPropertyKeepsItsWindow) {
    UIWindow* window = [[UIWindow alloc] init];
    [delegate setWindow:window];
    EXPECT_EQ([delegate window], window);
    EXPECT_EQ([(id<UIApplicationDelegate>)delegate window], window);
    EXPECT_EQ([window retainCount], 2u);
    [delegate release];
    delegate = nil;
    EXPECT_EQ([window retainCount], 1u);
    [window release];
}

TEST_F(AppDelegateTest, TheAnimationLayerTicksItsApplication) {
    TarvAppAnimationLayer* layer = [[TarvAppAnimationLayer alloc] init];
    EXPECT_TRUE([layer needsDisplayOnBoundsChange]);
    [layer update];  // no application yet: nothing

    TarvApp* app = launch();
    journal.clear();
    [layer setApp:app];
    sim::advanceClock(5);
    NSObject* autoreleased = [[NSObject alloc] init];
    delegate->handler->autoreleaseOnTick = autoreleased;
    [layer update];
    EXPECT_EQ([autoreleased retainCount], 1u);  // the update's own pool took back what the tick left
    delegate->handler->autoreleaseOnTick = nil;
    [autoreleased release];
    EXPECT_EQ(journal, (Journal{"handler onTick"}));
    EXPECT_EQ(app->getLastTickTime(), static_cast<double>(NOW + 5));
    [delegate applicationWillResignActive:os()];
    journal.clear();
    [layer update];
    EXPECT_TRUE(journal.empty());
    [layer release];
}

}  // namespace
