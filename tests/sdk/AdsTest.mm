#import "AdsRecorders.h"
#import "sdk/ads/KorvantaAds.h"
#include "SdkSessionFixture.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sim/CallRecorder.h"
#include <memory>
#include <new>

using sdktest::Events;
using sdktest::RecordingListener;
using velmar::AdsNotificationManager;

namespace {

// A debug session from a keystone with a zone for every type but 8, the client's session started.
class AdsRoad : public sdktest::SdkSessionFixture {
protected:
    void SetUp() override {
        SdkSessionFixture::SetUp();
        ASSERT_EQ(startWith(sdktest::fullKeystone()), 0);
        sim::fuse::startSession();
        sim::Log::clear();
        sim::CallRecorder::clear();
    }

    static std::vector<std::string> fuseCalls() { return sim::CallRecorder::matching("Fuse "); }

    Events events;
};

}  // namespace

TEST_F(AdsRoad, DefinitionsTakeTheirZoneFromTheKeystonePerType) {
    const char* const zones[] = {nullptr, "zone-video", "zone-reward", "zone-static", "zone-cross",
                                 "zone-offers", "zone-iap", "zone-goods", nullptr, nullptr};
    const KorvantaSDKCore* core = KorvantaSDKCore::getInstance();
    for (int type = 0; type <= 9; ++type) {
        SCOPED_TRACE(type);
        sim::Log::clear();
        const CKorvantaAdDef def(static_cast<Korvanta::AdType>(type));
        EXPECT_EQ(def.type, type);
        EXPECT_EQ(sdktest::zoneText(def.zoneId), sdktest::zoneText(zones[type]));
        KorvantaAdDef* objc = [KorvantaAdDef defWithAdId:type];
        EXPECT_EQ(sdktest::zoneText([objc->zoneId UTF8String]), sdktest::zoneText(zones[type]));
        const std::vector<std::string> errors = zones[type] ? std::vector<std::string>{}
                                                            : std::vector<std::string>(2, errorLine(2));
        EXPECT_EQ(sim::Log::lines(), errors);
    }
    // The C++ definition borrows the keystone's own text.
    EXPECT_EQ(CKorvantaAdDef(Korvanta::STATIC_FULLSCREEN).zoneId,
              core->getKeystone()->getAttributeValue(KorvantaKeystone::FUSE_STATICFULLSCREEN));
    sim::Log::clear();
    KorvantaAdDef* given = [[[KorvantaAdDef alloc] initWithZoneId:@"mine" andAdType:42] autorelease];
    EXPECT_STREQ([given->zoneId UTF8String], "mine");
    EXPECT_EQ(given->type, 42);
    EXPECT_TRUE(sim::Log::lines().empty());
}

TEST_F(AdsRoad, AvailabilityAsksLoadsAndAsksAgain) {
    const CKorvantaAdDef video(Korvanta::VIDEO_FULLSCREEN);
    Korvanta::Error error = 0;
    EXPECT_FALSE(CKorvantaAds::isAdAvailable(video, &error, false));
    EXPECT_EQ(error, Korvanta::ERROR_AD_NOT_AVAILABLE);
    EXPECT_EQ(fuseCalls(), std::vector<std::string>{"Fuse isAdAvailableForZoneID zone-video"});

    sim::CallRecorder::clear();
    sim::fuse::setReadyOnLoad(true);
    error = Korvanta::ERROR_SESSION_NOT_PAUSED;  // an earlier code is kept
    EXPECT_TRUE(CKorvantaAds::isAdAvailable(video, &error, true));
    EXPECT_EQ(error, Korvanta::ERROR_SESSION_NOT_PAUSED);
    const std::vector<std::string> asked = {"Fuse isAdAvailableForZoneID zone-video", "Fuse preloadAdForZoneID zone-video",
                                            "Fuse isAdAvailableForZoneID zone-video"};
    EXPECT_EQ(fuseCalls(), asked);

    sim::fuse::setReady("zone-video", false);
    EXPECT_FALSE(CKorvantaAds::isAdAvailable(video, &error, false));
    EXPECT_EQ(error, Korvanta::ERROR_SESSION_NOT_PAUSED);
}

TEST_F(AdsRoad, RewardedAvailability) {
    const CKorvantaAdDef rewarded(Korvanta::REWARDED_VIDEO);
    const struct {
        bool ready, rewarded, load;
        bool answer;
        Korvanta::Error error;
        bool loads;
    } cases[] = {
        {true, true, false, true, 0, false},
        {true, false, true, false, Korvanta::ERROR_REWARDED_AD_NOT_AVAILABLE, false},
        {true, false, false, false, Korvanta::ERROR_AD_NOT_AVAILABLE, false},
        {false, true, true, false, Korvanta::ERROR_AD_NOT_AVAILABLE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ready) + std::to_string(c.rewarded) + std::to_string(c.load));
        sim::fuse::setReady("zone-reward", c.ready);
        sim::fuse::setRewarded("zone-reward", c.rewarded);
        sim::CallRecorder::clear();
        Korvanta::Error error = 0;
        EXPECT_EQ(CKorvantaAds::isAdAvailable(rewarded, &error, c.load), c.answer);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(sim::CallRecorder::matching("Fuse preloadAdForZoneID").size(), c.loads ? 1u : 0u);
        sim::fuse::answerLoad(false);  // frees the bridge for the next load
    }
}

TEST_F(AdsRoad, DefinitionWithoutAZoneIsNeverAvailableAndTouchesNothing) {
    for (int type : {0, 8, 9}) {
        SCOPED_TRACE(type);
        const CKorvantaAdDef def(static_cast<Korvanta::AdType>(type));
        Korvanta::Error error = 0;
        EXPECT_FALSE(CKorvantaAds::isAdAvailable(def, &error, true));
        EXPECT_EQ(error, Korvanta::ERROR_AD_NOT_AVAILABLE);
        error = 0;
        EXPECT_FALSE(CKorvantaAds::showAd(def, &error));
        EXPECT_EQ(error, Korvanta::ERROR_AD_NOT_AVAILABLE);
        CKorvantaAds::loadAd(def);
        CKorvantaAds::loadAndShowAd(def, nullptr);
        KorvantaAdDef* objc = [KorvantaAdDef defWithAdId:type];
        EXPECT_FALSE([KorvantaAds isAdAvailable:objc]);
        EXPECT_FALSE([KorvantaAds showAd:objc]);
        [KorvantaAds loadAndShowAd:objc];
    }
    // A zone the game set itself to text that is not UTF-8 counts as no zone in every call.
    CKorvantaAdDef notUtf8(Korvanta::VIDEO_FULLSCREEN);
    notUtf8.zoneId = "zone\xFF";
    Korvanta::Error error = 0;
    EXPECT_FALSE(CKorvantaAds::isAdAvailable(notUtf8, &error, true));
    EXPECT_EQ(error, Korvanta::ERROR_AD_NOT_AVAILABLE);
    error = 0;
    EXPECT_FALSE(CKorvantaAds::showAd(notUtf8, &error));
    EXPECT_EQ(error, Korvanta::ERROR_AD_NOT_AVAILABLE);
    CKorvantaAds::loadAd(notUtf8);
    CKorvantaAds::loadAndShowAd(notUtf8, nullptr);
    AdsNotificationManager::playWhenLoaded(notUtf8, nullptr);
    KorvantaAdDef* nilZone = [[[KorvantaAdDef alloc] initWithZoneId:nil andAdType:1] autorelease];
    [KorvantaAds loadAndShowAd:nilZone];
    [KorvantaAds loadAd:nilZone];
    AdsNotificationManager::playWhenLoaded(nil);
    EXPECT_TRUE(fuseCalls().empty());
    EXPECT_TRUE(AdsNotificationManager::m_CAdsToPlayWhenLoaded.empty());
}

TEST_F(AdsRoad, ShowHandsTheZoneToTheClientAndListenersHearTheVideoZone) {
    RecordingListener listener("c", events);
    CKorvantaAds::addListener(&listener);
    sim::fuse::setReady("zone-static", true);
    Korvanta::Error error = 0;
    EXPECT_TRUE(CKorvantaAds::showAd(CKorvantaAdDef(Korvanta::STATIC_FULLSCREEN), &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(sim::CallRecorder::matching("Fuse showAdForZoneID"), std::vector<std::string>{"Fuse showAdForZoneID zone-static"});
    // The bridge reports type 1, so listeners see the zone of "fuse.videofullscreen".
    EXPECT_EQ(events, Events{"c shown 1 zone-video"});
    EXPECT_FALSE(CKorvantaAds::areAdsDone());
    EXPECT_FALSE([KorvantaAds areAdsDone]);
    sim::fuse::closeAd();
    EXPECT_TRUE(CKorvantaAds::areAdsDone());
    EXPECT_TRUE([KorvantaAds areAdsDone]);
}

TEST_F(AdsRoad, LoadAndShowQueuesUntilTheFirstReportForItsZone) {
    RecordingListener listener("c", events);
    CKorvantaAds::addListener(&listener);
    const CKorvantaAdDef video(Korvanta::VIDEO_FULLSCREEN);
    Korvanta::Error error = 0;
    CKorvantaAds::loadAndShowAd(video, &error);
    EXPECT_EQ(error, Korvanta::ERROR_AD_NOT_AVAILABLE);  // reported although queued
    CKorvantaAds::loadAndShowAd(video, nullptr);
    CKorvantaAds::loadAndShowAd(CKorvantaAdDef(Korvanta::OFFERS), nullptr);
    ASSERT_EQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded.size(), 2u);  // one entry per zone text
    EXPECT_EQ(sim::fuse::pendingLoad(), "zone-video");

    sim::fuse::answerLoad(true);  // zone-video is ready now; its second load starts
    EXPECT_EQ(events, (Events{"c available 2 zone-video yes", "c shown 1 zone-video"}));
    ASSERT_EQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded.size(), 1u);
    EXPECT_STREQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded[0]->def.zoneId, "zone-offers");

    events.clear();
    sim::fuse::answerLoad(false);  // the second load asked for zone-video
    sim::fuse::answerLoad(false);  // not available: the queued offer is dropped without a show
    EXPECT_EQ(events, (Events{"c available 2 zone-video no", "c available 2 zone-offers no"}));
    EXPECT_TRUE(AdsNotificationManager::m_CAdsToPlayWhenLoaded.empty());
}

// A game that names the zone itself from a string of its own, and lets the string go.
TEST_F(AdsRoad, TheQueueKeepsItsOwnCopyOfAZoneTheGameSet) {
    RecordingListener listener("c", events);
    CKorvantaAds::addListener(&listener);
    const std::string zone = "a zone the game named itself";
    for (int copy = 0; copy < 2; ++copy) {  // the same text from two strings is one request
        auto text = std::make_unique<std::string>(zone);
        CKorvantaAdDef def(Korvanta::VIDEO_FULLSCREEN);
        def.zoneId = text->c_str();
        CKorvantaAds::loadAndShowAd(def, nullptr);
    }
    ASSERT_EQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded.size(), 1u);
    sim::fuse::answerLoad(true);
    EXPECT_EQ(events, (Events{"c available 2 " + zone + " yes", "c shown 1 zone-video"}));
    EXPECT_EQ(sim::CallRecorder::matching("Fuse showAdForZoneID"), std::vector<std::string>{"Fuse showAdForZoneID " + zone});
    EXPECT_TRUE(AdsNotificationManager::m_CAdsToPlayWhenLoaded.empty());
}

TEST_F(AdsRoad, QueueServesEveryEntryOfTheZoneInOrderAndKeepsTheOthers) {
    // Two types whose keystone texts are equal count as two entries; the client holds an ad for each.
    KorvantaSDKCore::s_Instance->stopSession();
    startWith({{"fuse.appid", "app"}, {"fuse.videofullscreen", "Z"}, {"fuse.rewardedvideo", "Z"}, {"fuse.iapoffer", "Y"}});
    RecordingListener listener("c", events);
    CKorvantaAds::addListener(&listener);
    for (Korvanta::AdType type : {Korvanta::IN_APP_PURCHASE_OFFER, Korvanta::REWARDED_VIDEO, Korvanta::VIDEO_FULLSCREEN})
        AdsNotificationManager::playWhenLoaded(CKorvantaAdDef(type), nullptr);
    sim::fuse::setAdsHeld("Z", 2);
    sim::fuse::setRewarded("Z", true);
    sim::CallRecorder::clear();
    AdsNotificationManager::notifyAdAvailabilityUpdated(Korvanta::REWARDED_VIDEO, "Z", true);
    // The rewarded entry asks for a rewarded ad, the video one for any ad: both shown, in queue order.
    std::vector<std::string> asked;
    for (const std::string& call : fuseCalls())
        if (call.find(" Z") != std::string::npos) asked.push_back(call);
    EXPECT_EQ(asked, (std::vector<std::string>{"Fuse isAdAvailableForZoneID Z", "Fuse zoneHasRewarded Z",
                                               "Fuse showAdForZoneID Z", "Fuse isAdAvailableForZoneID Z",
                                               "Fuse showAdForZoneID Z"}));
    ASSERT_EQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded.size(), 1u);
    EXPECT_STREQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded[0]->def.zoneId, "Y");
    EXPECT_EQ(events[0], "c available 2 Z yes");
}

TEST_F(AdsRoad, ListenersInRegistrationOrderThenDelegates) {
    RecordingListener first("c1", events), second("c2", events);
    RecordingDelegate* delegate = [[[RecordingDelegate alloc] initWithName:"objc" events:&events] autorelease];
    [KorvantaAds addDelegate:delegate];
    CKorvantaAds::addListener(&first);
    CKorvantaAds::addListener(&second);
    CKorvantaAds::addListener(&first);
    AdsNotificationManager::notifyAdHidden(Korvanta::CROSS_PROMOTION, "ignored");
    AdsNotificationManager::notifyAdFailedToDisplay(Korvanta::VIDEO_FULLSCREEN, nullptr);
    AdsNotificationManager::notifyAdAvailabilityUpdated(Korvanta::REWARDED_VIDEO, "zone-x", false);
    AdsNotificationManager::notifyRewardAdCompleted("zone-x", 4294967295u);
    const Events expected = {
        "c1 hidden 4 zone-cross", "c2 hidden 4 zone-cross", "objc hidden 4 zone-cross",
        "c1 failed 1 zone-video", "c2 failed 1 zone-video", "objc failed 1 zone-video",
        "c1 available 2 zone-x no", "c2 available 2 zone-x no", "objc available 2 zone-x no",
        "c1 reward zone-x 4294967295", "c2 reward zone-x 4294967295", "objc reward zone-x 4294967295",
    };
    EXPECT_EQ(events, expected);

    events.clear();
    [KorvantaAds addDelegate:delegate];
    [KorvantaAds removeDelegate:delegate];
    CKorvantaAds::removeListener(&first);
    AdsNotificationManager::notifyAdShown(Korvanta::VIDEO_FULLSCREEN, "");
    EXPECT_EQ(events, Events{"c2 shown 1 zone-video"});
    AdsNotificationManager::notifyAdAvailabilityUpdated(Korvanta::REWARDED_VIDEO, nullptr, true);  // dropped
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AdsRoad, ListenersChangingTheListsDuringAFanOutMissNothing) {
    RecordingListener a("a", events), b("b", events), c("c", events), d("d", events), late("late", events);
    RecordingDelegate* x = [[[RecordingDelegate alloc] initWithName:"x" events:&events] autorelease];
    RecordingDelegate* y = [[[RecordingDelegate alloc] initWithName:"y" events:&events] autorelease];
    for (RecordingListener* listener : {&a, &b, &c, &d}) CKorvantaAds::addListener(listener);
    [KorvantaAds addDelegate:x];
    [KorvantaAds addDelegate:y];
    a.onShown = [&] { CKorvantaAds::removeListener(&a); };              // removes itself
    b.onShown = [&] { CKorvantaAds::removeListener(&a); CKorvantaAds::addListener(&late); };
    c.onShown = [&] { CKorvantaAds::removeListener(&d); };              // removes one behind it
    [x setOnShown:[&] { [KorvantaAds removeDelegate:x]; }];
    AdsNotificationManager::notifyAdShown(Korvanta::VIDEO_FULLSCREEN, "");
    const Events expected = {"a shown 1 zone-video", "b shown 1 zone-video", "c shown 1 zone-video",
                             "late shown 1 zone-video", "x shown 1 zone-video", "y shown 1 zone-video"};
    EXPECT_EQ(events, expected);
}

// A screen pooled in one slot: removed, destroyed and replaced by a new one at the same address
// during a report. The new screen is a new registration and hears that report too.
TEST_F(AdsRoad, AListenerAddedWhereARemovedOneStoodHearsTheReport) {
    alignas(RecordingListener) unsigned char slot[sizeof(RecordingListener)];
    RecordingListener* pooled = new (slot) RecordingListener("old", events);
    RecordingListener replacer("r", events);
    CKorvantaAds::addListener(pooled);
    CKorvantaAds::addListener(&replacer);
    bool replaced = false;
    replacer.onShown = [&] {
        if (replaced) return;
        replaced = true;
        CKorvantaAds::removeListener(pooled);
        pooled->~RecordingListener();
        pooled = new (slot) RecordingListener("new", events);
        CKorvantaAds::addListener(pooled);
    };
    AdsNotificationManager::notifyAdShown(Korvanta::VIDEO_FULLSCREEN, "");
    EXPECT_EQ(events, (Events{"old shown 1 zone-video", "r shown 1 zone-video", "new shown 1 zone-video"}));
    CKorvantaAds::removeListener(pooled);
    pooled->~RecordingListener();

    // A delegate that leaves and comes back while it is called is a new registration as well.
    events.clear();
    RecordingDelegate* returning = [[[RecordingDelegate alloc] initWithName:"d" events:&events] autorelease];
    [KorvantaAds addDelegate:returning];
    int calls = 0;
    [returning setOnShown:[&] {
        if (++calls > 1) return;
        [KorvantaAds removeDelegate:returning];
        [KorvantaAds addDelegate:returning];
    }];
    AdsNotificationManager::notifyAdShown(Korvanta::VIDEO_FULLSCREEN, "");
    EXPECT_EQ(events, (Events{"r shown 1 zone-video", "d shown 1 zone-video", "d shown 1 zone-video"}));
}

TEST_F(AdsRoad, ListenerQueueingAgainFromInsideTheShowEndsTheWalk) {
    RecordingListener listener("c", events);
    CKorvantaAds::addListener(&listener);
    KorvantaAdDef* video = [KorvantaAdDef defWithAdId:Korvanta::VIDEO_FULLSCREEN];
    int shows = 0;
    // Every shown report queues the same zone again and makes it ready again.
    listener.onShown = [&] {
        ++shows;
        sim::fuse::setReady("zone-video", true);
        velmar::AdsNotificationManager::playWhenLoaded(video);
        velmar::AdsNotificationManager::playWhenLoaded(CKorvantaAdDef(Korvanta::OFFERS), nullptr);
    };
    AdsNotificationManager::playWhenLoaded(video);
    sim::fuse::setReady("zone-video", true);
    AdsNotificationManager::notifyAdAvailabilityUpdated(Korvanta::REWARDED_VIDEO, "zone-video", true);
    EXPECT_EQ(shows, 1);  // the entry queued again while its show ran is the same request
    EXPECT_TRUE(AdsNotificationManager::m_CAdsToPlayWhenLoaded.size() == 1u &&
                std::string(AdsNotificationManager::m_CAdsToPlayWhenLoaded[0]->def.zoneId) == "zone-offers");

    // A queued entry of another type for the same zone is served by the same walk, once.
    AdsNotificationManager::m_CAdsToPlayWhenLoaded.clear();
    KorvantaAdDef* sameZoneOtherType = [[[KorvantaAdDef alloc] initWithZoneId:@"zone-video" andAdType:3] autorelease];
    listener.onShown = [&] {
        ++shows;
        sim::fuse::setReady("zone-video", true);
        velmar::AdsNotificationManager::playWhenLoaded(shows % 2 ? sameZoneOtherType : video);
    };
    shows = 0;
    AdsNotificationManager::playWhenLoaded(video);
    sim::fuse::setReady("zone-video", true);
    AdsNotificationManager::notifyAdAvailabilityUpdated(Korvanta::REWARDED_VIDEO, "zone-video", true);
    // The queued video, then the static and the video queued during the walk, once per type;
    // the static queued again waits for the next report.
    EXPECT_EQ(shows, 3);
    EXPECT_EQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded.size(), 1u);
}

TEST_F(AdsRoad, ObjectiveCFacadeLogsErrorsAndQueuesTheDefinitionsOwnZone) {
    RecordingDelegate* delegate = [[[RecordingDelegate alloc] initWithName:"objc" events:&events] autorelease];
    [KorvantaAds addDelegate:delegate];
    KorvantaAdDef* rewarded = [KorvantaAdDef defWithAdId:Korvanta::REWARDED_VIDEO];
    sim::fuse::setReady("zone-reward", true);
    EXPECT_FALSE([KorvantaAds isAdAvailable:rewarded]);  // only an unrewarded ad
    EXPECT_EQ(sim::Log::lines(), (std::vector<std::string>{errorLine(5), errorLine(4)}));
    EXPECT_TRUE(sim::CallRecorder::matching("Fuse preloadAdForZoneID").empty());
    sim::fuse::setRewarded("zone-reward", true);
    EXPECT_TRUE([KorvantaAds showAd:rewarded]);
    sim::fuse::completeReward(-1);
    EXPECT_EQ(events, (Events{"objc shown 1 zone-video", "objc reward zone-reward 4294967295"}));
    EXPECT_TRUE([KorvantaAds areAdsDone]);

    events.clear();
    sim::Log::clear();
    KorvantaAdDef* own = [[[KorvantaAdDef alloc] initWithZoneId:@"own-zone" andAdType:1] autorelease];
    [KorvantaAds loadAndShowAd:own];
    EXPECT_EQ(sim::Log::lines(), std::vector<std::string>{errorLine(4)});
    EXPECT_EQ(sim::fuse::pendingLoad(), "own-zone");
    [KorvantaAds loadAndShowAd:own];  // already queued
    ASSERT_EQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded.size(), 1u);
    EXPECT_STREQ(AdsNotificationManager::m_CAdsToPlayWhenLoaded[0]->def.zoneId, "own-zone");
    sim::fuse::answerLoad(true);
    EXPECT_EQ(events, (Events{"objc available 2 own-zone yes", "objc shown 1 zone-video"}));
    EXPECT_EQ(sim::CallRecorder::matching("Fuse showAdForZoneID").back(), "Fuse showAdForZoneID own-zone");
}
