// The whole SDK as a game uses it, through the public facades only, with the simulated platform
// playing the outside services and the operating system.
#import <UIKit/UIKit.h>
#import "sim/AppDelegate.h"
#import "AdsRecorders.h"
#import "sdk/KorvantaAnalytics.h"
#import "sdk/KorvantaSDK.h"
#import "sdk/ads/KorvantaAds.h"
#include "SdkSessionFixture.h"
#include "sdk/CKorvantaAnalytics.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sdk/services/AdColonyAd.h"
#include "sdk/services/MoPub.h"
#include "sim/AdColony.h"
#include "sim/CallRecorder.h"
#include "sim/Clock.h"
#include "sim/MoPub.h"
#include "sim/TimeZone.h"

// The game's application delegate: its window holds the root view controller that
namespace {

using sdktest::Events;

class EndToEnd : public sdktest::SdkSessionFixture {
protected:
    // The video client's delegate bridge outlives a shutdown until another takes its place. One is
    // made before the tests count live objects, so each test ends with one again.
    static void SetUpTestSuite() {
        AdColonyAd::setup("colony-app", {}, 0);
        AdColonyAd::shutdown();
        sim::adcolony::reset();
    }
    void SetUp() override {
        SdkSessionFixture::SetUp();
        sim::setTimeZone("UTC");
        sim::setClock(1709629200);  // 2024-03-05 09:00:00 UTC
        m_game = [[SimAppDelegate alloc] init];
        [[UIApplication sharedApplication] setDelegate:m_game];
    }
    void TearDown() override {
        MoPub::shutDown();
        AdColonyAd::shutdown();
        for (const std::string& zone : sim::adcolony::unfinishedAttempts()) sim::adcolony::finishAttempt(zone, false);
        sim::mopub::reset();
        sim::adcolony::reset();
        SdkSessionFixture::TearDown();  // also forgets the application delegate
        [m_game release];
        sim::useRealClock();
        sim::resetTimeZone();
    }
    SimAppDelegate* m_game = nil;
};

}  // namespace

TEST_F(EndToEnd, AGameSessionWithEveryKindOfAd) {
    Events events;
    sdktest::RecordingListener listener("c++", events);
    RecordingDelegate* delegate = [[[RecordingDelegate alloc] initWithName:"objc" events:&events] autorelease];
    CKorvantaAds::addListener(&listener);
    [KorvantaAds addDelegate:delegate];

    // Start: both data files in the bundle; the mediation service confirms the session.
    ASSERT_EQ(startWith(sdktest::completeKeystone(), true,
                        sdktest::reminderBytes({{1, 1930, 7, "Your crops are ready"}})),
              Korvanta::ERROR_NONE);
    sim::fuse::startSession();

    // Analytics events from both facades.
    EXPECT_TRUE(CKorvantaAnalytics::logEvent("level_start"));
    EXPECT_TRUE(CKorvantaAnalytics::logEventWithList("level_end", 2, "level", "3", "score", "1200"));
    EXPECT_TRUE([KorvantaAnalytics logEvent:@"shop_open" withParameters:[NSDictionary dictionaryWithObject:@"gems" forKey:@"tab"]]);

    // A video ad that is ready.
    Korvanta::Error error = Korvanta::ERROR_NONE;
    const CKorvantaAdDef video(Korvanta::VIDEO_FULLSCREEN);
    sim::fuse::setReady("zone-video", true);
    EXPECT_TRUE(CKorvantaAds::showAd(video, &error));
    EXPECT_FALSE(CKorvantaAds::areAdsDone());
    sim::fuse::closeAd();
    EXPECT_TRUE(CKorvantaAds::areAdsDone());

    // A rewarded ad watched to the end.
    KorvantaAdDef* rewarded = [KorvantaAdDef defWithAdId:Korvanta::REWARDED_VIDEO];
    sim::fuse::setReady("zone-reward", true);
    sim::fuse::setRewarded("zone-reward", true);
    EXPECT_TRUE([KorvantaAds showAd:rewarded]);
    sim::fuse::completeReward(25);
    sim::fuse::closeAd();

    // A video ad queued until its zone loads.
    CKorvantaAds::loadAndShowAd(video, &error);
    EXPECT_EQ(error, Korvanta::ERROR_AD_NOT_AVAILABLE);
    sim::fuse::answerLoad(true);
    sim::fuse::closeAd();

    // An interstitial of the game's own ad unit.
    MoPub::setupAdUnits("casual,farm", 1, "unit-inter");
    sim::mopub::setReady("unit-inter", true);
    EXPECT_TRUE(MoPub::showInterstitial("unit-inter"));
    sim::mopub::dismiss("unit-inter");

    // A video-zone ad with its reward.
    AdColonyAd::setup("colony-app", {"colony-zone"}, 0);
    sim::adcolony::setZoneStatus("colony-zone", 2);
    EXPECT_TRUE(AdColonyAd::isAdAvailable("colony-zone"));
    AdColonyAd::showVideo("colony-zone");
    sim::adcolony::reward(true, "coins", 10, "colony-zone");
    sim::adcolony::finishAttempt("colony-zone", true);

    EXPECT_EQ(sim::mopub::presenter("unit-inter"), [[m_game window] rootViewController]);

    // Pause hands the reminder to the OS; resume takes it back; stop hands it over for good.
    [KorvantaSDK pauseSession];
    const std::vector<sim::LocalNotification> paused = sim::scheduledNotifications();
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0].body, "Your crops are ready");
    EXPECT_DOUBLE_EQ(paused[0].fireDate, 1709629200 + 86400 + 10 * 3600 + 30 * 60);  // tomorrow 19:30
    EXPECT_EQ(paused[0].userInfo, (std::map<std::string, std::string>{{"DataParam", "7"}}));
    [KorvantaSDK resumeSession];
    EXPECT_TRUE(sim::scheduledNotifications().empty());
    [KorvantaSDK stopSession];
    ASSERT_EQ(sim::scheduledNotifications().size(), 1u);
    EXPECT_DOUBLE_EQ(sim::scheduledNotifications()[0].fireDate, paused[0].fireDate);
    EXPECT_FALSE(KorvantaSDKCore::getInstance()->sessionStarted());
    [KorvantaAds removeDelegate:delegate];
    CKorvantaAds::removeListener(&listener);

    // Every listener and delegate call: C++ listeners first, then the Objective-C delegates.
    const Events reports = {
        "c++ shown 1 zone-video",          "objc shown 1 zone-video",           // the ready video
        "c++ hidden 1 zone-video",         "objc hidden 1 zone-video",
        "c++ shown 1 zone-video",          "objc shown 1 zone-video",           // the rewarded video
        "c++ reward zone-reward 25",       "objc reward zone-reward 25",
        "c++ hidden 1 zone-video",         "objc hidden 1 zone-video",
        "c++ available 2 zone-video yes",  "objc available 2 zone-video yes",   // the queued video
        "c++ shown 1 zone-video",          "objc shown 1 zone-video",
        "c++ hidden 1 zone-video",         "objc hidden 1 zone-video",
        "c++ shown 3 zone-static",         "objc shown 3 zone-static",          // the interstitial
        "c++ hidden 3 zone-static",        "objc hidden 3 zone-static",
        "c++ shown 1 zone-video",          "objc shown 1 zone-video",           // the video-zone ad
        "c++ reward colony-zone 10",       "objc reward colony-zone 10",
        "c++ hidden 1 zone-video",         "objc hidden 1 zone-video",
    };
    EXPECT_EQ(events, reports);

    // Every call that a client or the OS received.
    const std::vector<std::string> calls = {
        "Flurry startSession flurry-key",  // start
        "Fuse startSession fuse-app",
        "PlayHaven open ph-token ph-secret",
        "Tune initialize adv-1234 conv-5678",
        std::string("Tune setAdvertisingIdentifier ") + sim::DEFAULT_ADVERTISING_IDENTIFIER + " 1",
        "Tune setExistingUser 0",
        "Tune measureSession",
        "UserVoice installConfig feedback.example.com 42",
        "Flurry logEvent level_start",  // analytics
        "Flurry logEvent level_end {level=3, score=1200}",
        "Flurry logEvent shop_open {tab=gems}",
        "Fuse isAdAvailableForZoneID zone-video",  // the ready video
        "Fuse showAdForZoneID zone-video",
        "Fuse isAdAvailableForZoneID zone-reward",  // the rewarded video
        "Fuse zoneHasRewarded zone-reward",
        "Fuse showAdForZoneID zone-reward",
        "Fuse isAdAvailableForZoneID zone-video",  // the queued video
        "Fuse isAdAvailableForZoneID zone-video",
        "Fuse preloadAdForZoneID zone-video",
        "Fuse isAdAvailableForZoneID zone-video",
        "Fuse showAdForZoneID zone-video",
        "MoPub interstitialAdControllerForAdUnitId unit-inter",  // the interstitial
        "MoPub setKeywords unit-inter casual,farm",
        "MoPub setDelegate unit-inter set",
        "MoPub interstitialAdControllerForAdUnitId unit-inter",
        "MoPub ready unit-inter",
        "MoPub showFromViewController unit-inter",
        "AdColony configure colony-app colony-zone quiet",  // the video-zone ad
        "AdColony zoneStatusForZone colony-zone",
        "AdColony playVideoAdForZone colony-zone",
        "UIApplication scheduleLocalNotification Your crops are ready",  // pause
        "PlayHaven open ph-token ph-secret",  // resume
        "UIApplication cancelLocalNotification Your crops are ready",
        "Fuse endSession",  // stop
        "UIApplication scheduleLocalNotification Your crops are ready",
    };
    EXPECT_EQ(sim::CallRecorder::calls(), calls);

    const std::vector<sim::AnalyticsEvent> received = sim::analyticsEvents();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_FALSE(received[0].hasParameters);
    EXPECT_EQ(received[1].parameters, (std::map<std::string, std::string>{{"level", "3"}, {"score", "1200"}}));
    EXPECT_EQ(received[2].parameters, (std::map<std::string, std::string>{{"tab", "gems"}}));
    EXPECT_TRUE(logLines("Korvanta Error: ").empty());
    EXPECT_EQ(logLines("Korvanta Info: Schedule Notifications").size(), 2u);  // pause and stop
}
