// Sample host program: plays a game that uses the Korvanta SDK. It writes its own keystone and
// reminder data with the engine's file API into the data folder given as its argument (the
// simulated Documents and bundle folders live there), starts a session through the C++ facade,
// logs analytics events, shows a video and a rewarded ad with the simulated mediation service
// answering, an interstitial (MoPub) and a video-zone ad (AdColony), pauses (printing the
// reminders handed to the OS), resumes and stops; then starts and stops a session through the
// Objective-C facade. Finally it runs the engine's application shell the way a game does: its
// own application delegate installs a game handler, which receives the launch, the life-cycle
// calls, a touch gesture through its input handler and the ticks of the animation layer. Every
// listener and handler call is printed; the SDK's log lines go to standard error.
// The simulated clock and time zone are fixed, so the output is the same on every run.
#import <Foundation/Foundation.h>
#import "sim/AppDelegate.h"
#import <UIKit/UIKit.h>
#import "sdk/KorvantaAnalytics.h"
#import "sdk/KorvantaSDK.h"
#import "sdk/ads/KorvantaAds.h"
#include "engine/StringUtil.h"
#include "engine/app/InputManager.h"
#include "engine/app/TarvApp.h"
#include "engine/app/TarvAppHandler.h"
#include "engine/app/TouchInputManager.h"
#import "engine/ios/KorvantaIOSAppDelegate.h"
#import "engine/ios/TarvAppAnimationLayer.h"
#include "engine/io/tarv_file.h"
#include "sdk/CKorvantaAnalytics.h"
#include "sdk/CKorvantaSDK.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sdk/services/AdColonyAd.h"
#include "sdk/services/MoPub.h"
#include "sim/AdColony.h"
#include "sim/AnalyticsClients.h"
#include "sim/Clock.h"
#include "sim/Folders.h"
#include "sim/Fuse.h"
#include "sim/Log.h"
#include "sim/MoPub.h"
#include "sim/Notifications.h"
#include "sim/TimeZone.h"
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

const char* zoneOf(const char* zone) { return zone ? zone : "(none)"; }

class PrintingListener : public CKorvantaAdsListener {
public:
    void adShown(const CKorvantaAdDef& def) override { print("adShown", def); }
    void adFailedToDisplay(const CKorvantaAdDef& def) override { print("adFailedToDisplay", def); }
    void adHidden(const CKorvantaAdDef& def) override { print("adHidden", def); }
    void adAvailabilityUpdated(const CKorvantaAdDef& def, bool available) override {
        std::printf("[C++ listener] adAvailabilityUpdated type %d zone %s: %s\n", def.type, zoneOf(def.zoneId),
                    available ? "available" : "not available");
    }
    void rewardedAdCompleted(const char* zoneId, const CKorvantaAdRewardDef& reward) override {
        std::printf("[C++ listener] rewardedAdCompleted zone %s, reward %u\n", zoneOf(zoneId), reward.amount);
    }

private:
    static void print(const char* call, const CKorvantaAdDef& def) {
        std::printf("[C++ listener] %s type %d zone %s\n", call, def.type, zoneOf(def.zoneId));
    }
};

// The keystone as the game's build would ship it: each key string's hash, then its value.
bool writeKeystone(const char* name) {
    const char* const entries[][2] = {
        {"flurry.apikey", "FLURRY-SAMPLE-KEY"},      {"ph.token", "sample-token"},
        {"ph.secret", "sample-secret"},              {"fuse.appid", "sample-fuse-app"},
        {"fuse.videofullscreen", "zone-video"},      {"fuse.rewardedvideo", "zone-rewarded"},
        {"fuse.staticfullscreen", "zone-static"},    {"url.eula", "https://example.com/eula"},
        {"url.privacy", "https://example.com/privacy"},
    };
    velmar::_tarv_file_t* file = velmar::tarv_file_safe_open(name, 1);
    if (file == nullptr) return false;
    velmar::tarv_file_write_u16(file, sizeof(entries) / sizeof(entries[0]));
    for (const auto& entry : entries) {
        velmar::tarv_file_write_u32(file, velmar::StringUtil::hashString(entry[0]));
        velmar::tarv_file_write_cstr(file, entry[1]);
    }
    const bool written = !velmar::tarv_file_eof(file);
    velmar::tarv_file_close(file);
    return written;
}

// One reminder: tomorrow at 19:30.
bool writeReminders(const char* name) {
    velmar::_tarv_file_t* file = velmar::tarv_file_safe_open(name, 1);
    if (file == nullptr) return false;
    velmar::tarv_file_write_s32(file, 1);
    velmar::tarv_file_write_s32(file, 1);     // days ahead
    velmar::tarv_file_write_s32(file, 1930);  // time of day, HHMM
    velmar::tarv_file_write_s32(file, 7);     // notification id
    velmar::tarv_file_write_cstr(file, "Your crops are ready to harvest!");
    const bool written = !velmar::tarv_file_eof(file);
    velmar::tarv_file_close(file);
    return written;
}

void step(const char* text) { std::printf("\n== %s\n", text); }

// What the analytics clients received since the last call.
void printAnalyticsEvents() {
    static size_t printed = 0;
    const std::vector<sim::AnalyticsEvent> events = sim::analyticsEvents();
    for (; printed < events.size(); ++printed) {
        const sim::AnalyticsEvent& event = events[printed];
        std::printf("[%s client] event %s", event.service.c_str(), event.name.c_str());
        for (const auto& parameter : event.parameters)
            std::printf(" %s=%s", parameter.first.c_str(), parameter.second.c_str());
        std::printf("\n");
    }
}

// The local notifications that the OS holds now.
void printScheduledNotifications() {
    const std::vector<sim::LocalNotification> scheduled = sim::scheduledNotifications();
    std::printf("OS holds %zu scheduled notification(s)\n", scheduled.size());
    for (const sim::LocalNotification& notification : scheduled) {
        const std::time_t fire = static_cast<std::time_t>(notification.fireDate);
        char when[32];
        std::strftime(when, sizeof(when), "%Y-%m-%d %H:%M:%S", std::gmtime(&fire));
        const auto id = notification.userInfo.find("DataParam");
        std::printf("  \"%s\" fires %s UTC, DataParam %s\n", notification.body.c_str(), when,
                    id == notification.userInfo.end() ? "(none)" : id->second.c_str());
    }
}

// The game's play-field button: takes touches inside its square and reports them.
class PlayButton : public velmar::InputHandler {
public:
    PlayButton() : InputHandler(1) {}
    bool onPressed(velmar::InputManager*, const velmar::Point2& p, unsigned long, unsigned long) override {
        return report("pressed", p);
    }
    bool onReleased(velmar::InputManager*, const velmar::Point2& p, unsigned long, unsigned long) override {
        return report("released", p);
    }
    bool onDragging(velmar::InputManager*, const velmar::Point2& p, unsigned long) override { return report("dragging", p); }
    bool onDragStart(velmar::InputManager*, const velmar::Point2& p, unsigned long) override { return report("drag start", p); }
    bool onDragCompleted(velmar::InputManager*, const velmar::Point2& p, unsigned long) override {
        return report("drag completed", p);
    }
    bool containsPoint(velmar::InputManager*, const velmar::Point2& p) override {
        return p.x >= 0 && p.x < 200 && p.y >= 0 && p.y < 200;
    }
    bool onScrollWheel(velmar::InputManager*, float, float, float) override { return true; }

private:
    static bool report(const char* event, const velmar::Point2& p) {
        std::printf("[game] play button %s at (%.0f, %.0f)\n", event, p.x, p.y);
        return false;  // taken: nothing behind the button sees it
    }
};

// The game's application handler: prints each call; owns the game's input while it lives.
class SampleGame : public TarvAppHandler {
public:
    ~SampleGame() override {
        delete m_input;
        std::printf("[game] handler deleted\n");
    }
    void onInitialize(velmar::TarvApp* app, double time) override {
        std::printf("[game] onInitialize at %.0f, mode %d\n", time, app->getMode());
        m_input = new velmar::InputManager();
        m_input->addInputHandler(&m_button);
    }
    void onEnterBackground(velmar::TarvApp*) override { std::printf("[game] onEnterBackground\n"); }
    void onEnterForeground(velmar::TarvApp*) override { std::printf("[game] onEnterForeground\n"); }
    void onDestroy(velmar::TarvApp*) override { std::printf("[game] onDestroy\n"); }
    void onTick(velmar::TarvApp* app, float step) override {
        std::printf("[game] onTick %.2f s at %.0f\n", step, app->getLastTickTime());
    }
    void onOrientationChanged(velmar::TarvApp*) override { std::printf("[game] onOrientationChanged\n"); }
    void onLocalNotification(velmar::TarvApp*, int dataParam, bool whileRunning) override {
        std::printf("[game] onLocalNotification id %d, %s\n", dataParam, whileRunning ? "while running" : "at launch");
    }
    void onRemoteNotificationsRegistered(velmar::TarvApp*, NSData* token) override { [token release]; }
    bool onRemoteNotification(velmar::TarvApp*, NSDictionary*, bool) override { return false; }
    void onBecomeActive(velmar::TarvApp*) override { std::printf("[game] onBecomeActive\n"); }
    void onResignActive(velmar::TarvApp*) override { std::printf("[game] onResignActive\n"); }

private:
    velmar::InputManager* m_input = nullptr;
    PlayButton m_button;
};

}  // namespace

// The game's application delegate: the engine's delegate with the game installed at launch.
@interface SampleGameDelegate : KorvantaIOSAppDelegate
@end

@implementation SampleGameDelegate
- (void)installGameInApplication:(velmar::TarvApp*)app {
    app->setHandler(new SampleGame());
}
@end

@interface PrintingDelegate : NSObject <KorvantaAdsDelegate>
@end

@implementation PrintingDelegate
- (void)adShown:(KorvantaAdDef*)def {
    std::printf("[ObjC delegate] adShown: type %d zone %s\n", def->type, zoneOf([def->zoneId UTF8String]));
}
- (void)adFailedToDisplay:(KorvantaAdDef*)def {
    std::printf("[ObjC delegate] adFailedToDisplay: type %d zone %s\n", def->type, zoneOf([def->zoneId UTF8String]));
}
- (void)adHidden:(KorvantaAdDef*)def {
    std::printf("[ObjC delegate] adHidden: type %d zone %s\n", def->type, zoneOf([def->zoneId UTF8String]));
}
- (void)adAvailabilityUpdated:(KorvantaAdDef*)def andAvailability:(BOOL)available {
    std::printf("[ObjC delegate] adAvailabilityUpdated: type %d zone %s: %s\n", def->type,
                zoneOf([def->zoneId UTF8String]), available ? "available" : "not available");
}
- (void)rewardedAdCompleted:(NSString*)zoneId withReward:(KorvantaAdRewardDef*)reward {
    std::printf("[ObjC delegate] rewardedAdCompleted: zone %s, reward %lu\n", zoneOf([zoneId UTF8String]),
                reward->amount);
}
@end

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    sim::Log::setEcho(true);

    // The app's sandbox lives in the data folder, never in the real home.
    const std::filesystem::path data = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(data / "Documents");
    std::filesystem::create_directories(data / "Sample.app");
    sim::setDocumentsFolder((data / "Documents").string());
    sim::setBundleFolder((data / "Sample.app").string());
    sim::setTimeZone("UTC");
    sim::setClock(1709629200);  // Tuesday 2024-03-05 09:00:00 UTC
    SimAppDelegate* appDelegate = [[SimAppDelegate alloc] init];
    [[UIApplication sharedApplication] setDelegate:appDelegate];

    step("Writing the sample data files into Documents/config/");
    velmar::tarv_file_init();
    if (!writeKeystone("config/Debug.keystone") || !writeReminders("config/LocalNotificationData.localNotif")) {
        std::fprintf(stderr, "could not write the sample data files under %s\n", data.c_str());
        return 1;
    }
    CKorvantaSDK::sendKeystoneFilePath((velmar::tarv_ios_save_path + "config/").c_str());

    PrintingListener listener;
    PrintingDelegate* delegate = [[PrintingDelegate alloc] init];
    CKorvantaAds::addListener(&listener);
    [KorvantaAds addDelegate:delegate];

    step("Starting a debug session through CKorvantaSDK");
    Korvanta::Error error = Korvanta::ERROR_NONE;
    CKorvantaSDK::startSession(true, &error);
    std::printf("startSession: error %d (%s)\n", error, CKorvantaSDK::getStringForError(error));
    sim::fuse::startSession();  // the mediation service confirms the session

    step("Analytics events through CKorvantaAnalytics and KorvantaAnalytics");
    CKorvantaAnalytics::logEvent("level_start");
    CKorvantaAnalytics::logEventWithList("level_complete", 2, "level", "3", "stars", "2");
    [KorvantaAnalytics logEvent:@"shop_opened" withParameters:[NSDictionary dictionaryWithObject:@"gems" forKey:@"tab"]];
    printAnalyticsEvents();

    step("Video ad: loaded on request, played once the service has it");
    const CKorvantaAdDef video(Korvanta::VIDEO_FULLSCREEN);
    error = Korvanta::ERROR_NONE;
    CKorvantaAds::loadAndShowAd(video, &error);
    std::printf("loadAndShowAd: nothing ready yet, queued (error %d)\n", error);
    sim::fuse::answerLoad(true);  // the service has an ad for the zone: the queued ad plays
    std::printf("ads done while the video plays: %s\n", CKorvantaAds::areAdsDone() ? "yes" : "no");
    sim::fuse::closeAd();
    std::printf("ads done after it closed: %s\n", CKorvantaAds::areAdsDone() ? "yes" : "no");

    step("Rewarded ad through KorvantaAds");
    KorvantaAdDef* rewarded = [KorvantaAdDef defWithAdId:Korvanta::REWARDED_VIDEO];
    [KorvantaAds loadAd:rewarded];
    sim::fuse::setRewarded("zone-rewarded", true);
    sim::fuse::answerLoad(true);  // the service has a rewarded ad for the zone
    std::printf("showAd: %s\n", [KorvantaAds showAd:rewarded] ? "YES" : "NO");
    sim::fuse::completeReward(25);  // the player watched it to the end
    sim::fuse::closeAd();

    step("Interstitial through MoPub (the game's own ad unit)");
    MoPub::setupAdUnits("casual,farm", 1, "sample-unit");
    sim::mopub::setReady("sample-unit", true);  // the service has loaded the interstitial
    std::printf("showInterstitial: %s\n", MoPub::showInterstitial("sample-unit") ? "shown" : "not shown");
    std::printf("presented over the root view controller: %s\n",
                sim::mopub::presenter("sample-unit") == [[appDelegate window] rootViewController] ? "yes" : "no");
    sim::mopub::dismiss("sample-unit");  // the player closes it
    MoPub::shutDown();

    step("Video-zone ad through AdColonyAd");
    AdColonyAd::setup("sample-colony-app", {"colony-zone"}, 0);
    sim::adcolony::setZoneStatus("colony-zone", 2);  // an ad is ready in the zone
    std::printf("isAdAvailable: %s\n", AdColonyAd::isAdAvailable("colony-zone") ? "yes" : "no");
    AdColonyAd::showVideo("colony-zone");
    sim::adcolony::reward(true, "coins", 10, "colony-zone");
    sim::adcolony::finishAttempt("colony-zone", true);
    AdColonyAd::shutdown();

    step("Pause: the reminders go to the OS");
    CKorvantaSDK::pauseSession();
    printScheduledNotifications();
    step("Resume: the reminders are taken back");
    CKorvantaSDK::resumeSession();
    printScheduledNotifications();
    step("Stop: the reminders go to the OS for good");
    CKorvantaSDK::stopSession();
    printScheduledNotifications();
    CKorvantaAnalytics::logEvent("after_stop");
    printAnalyticsEvents();
    std::printf("events after the stop reach no client\n");

    step("A second run through KorvantaSDK (not the SDK's first launch any more)");
    [KorvantaSDK startSession:YES firstLaunch:NO];
    std::printf("EULA opened: %s\n", [KorvantaSDK showEULA] ? "YES" : "NO");
    [KorvantaSDK pauseSession];
    [KorvantaSDK resumeSession];
    [KorvantaSDK stopSession];

    step("The game on the engine's application shell");
    {
        // Launched from the reminder the OS showed; the process got no "mode" argument.
        UILocalNotification* reminder = [[[UILocalNotification alloc] init] autorelease];
        [reminder setUserInfo:[NSDictionary dictionaryWithObject:[NSNumber numberWithInt:7] forKey:@"DataParam"]];
        SampleGameDelegate* game = [[SampleGameDelegate alloc] init];
        UIApplication* os = [UIApplication sharedApplication];
        [game application:os
            didFinishLaunchingWithOptions:[NSDictionary dictionaryWithObject:reminder
                                                                       forKey:UIApplicationLaunchOptionsLocalNotificationKey]];
        [game applicationDidBecomeActive:os];
        velmar::TarvApp* app = velmar::TarvApp::instance();

        // The view hands in a press, two moves and the lift of one finger on the button.
        velmar::TouchInputManager* touches = app->getTouchInputManager();
        velmar::TarvTouchEvent touch{40, 60, 1, 1, 0.0};
        touches->touchesBegan(&touch, 1, nullptr);
        touch.x = 50;
        touches->touchesMoved(&touch, 1, nullptr);
        touch.x = 70;
        touches->touchesMoved(&touch, 1, nullptr);
        touches->touchesEnded(&touch, 1, nullptr);

        // The display loop ticks the game through the animation layer, a second apart.
        TarvAppAnimationLayer* layer = [[TarvAppAnimationLayer alloc] init];
        [layer setApp:app];
        [layer update];
        sim::advanceClock(1);
        [layer update];

        [game applicationWillResignActive:os];
        [game applicationDidEnterBackground:os];
        [layer update];
        std::printf("a tick in the background does not advance the game\n");
        [game applicationWillEnterForeground:os];
        [game applicationDidBecomeActive:os];
        [game applicationWillTerminate:os];
        [layer release];
        delete app;  // the process would end here; the sample takes the game down itself
        [game release];
    }

    [KorvantaAds removeDelegate:delegate];
    CKorvantaAds::removeListener(&listener);
    [delegate release];
    [[UIApplication sharedApplication] setDelegate:nil];
    [appDelegate release];
    [pool drain];
    return 0;
}
