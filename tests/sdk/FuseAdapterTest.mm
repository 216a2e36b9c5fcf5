#import "AdsRecorders.h"
#import "sdk/services/FuseIOS.h"
#include "SdkSessionFixture.h"
#include "sdk/ads/AdsNotificationManager.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sim/CallRecorder.h"

using sdktest::Events;
using sdktest::RecordingListener;

namespace {

// The mediation adapter set up directly, with a listener on the hub; the keystone gives the
// listeners' definitions their zones.
class FuseAdapter : public sdktest::SdkSessionFixture {
protected:
    void SetUp() override {
        SdkSessionFixture::SetUp();
        ASSERT_EQ(startWith(sdktest::fullKeystone()), 0);
        FuseAd::shutdown();
        sim::CallRecorder::clear();
        CKorvantaAds::addListener(&listener);
    }

    static std::vector<std::string> loads() { return sim::CallRecorder::matching("Fuse preloadAdForZoneID"); }

    Events events;
    RecordingListener listener{"c", events};
};

}  // namespace

TEST_F(FuseAdapter, SetupNeedsAnAppIdAndIOS7) {
    FuseAd::setup(nullptr, 0);
    FuseAd::setup("", 0);
    sim::setSystemVersion("6.1");
    FuseAd::setup("app", 0);
    EXPECT_EQ(FuseAd::m_FuseIOS, nullptr);
    sim::fuse::setReady("z", true);
    EXPECT_FALSE(FuseAd::isAdAvailable("z"));
    EXPECT_FALSE(FuseAd::isRewardedAdAvailable("z"));
    FuseAd::preloadAdForZoneID("z");
    FuseAd::showVideo("z");
    EXPECT_FALSE(FuseAd::isBusy());
    EXPECT_TRUE(sim::CallRecorder::calls().empty());

    sim::setSystemVersion("7.0");
    FuseAd::setup("app", 0);
    ASSERT_NE(FuseAd::m_FuseIOS, nullptr);
    EXPECT_EQ(sim::CallRecorder::calls(), std::vector<std::string>{"Fuse startSession app"});
    EXPECT_TRUE(FuseAd::isAdAvailable("z"));
}

TEST_F(FuseAdapter, LoadsRunOneAtATimeInTheOrderAsked) {
    FuseAd::setup("app", 0);
    FuseAd::preloadAdForZoneID("A");  // before the client's session starts: queued
    FuseAd::preloadAdForZoneID("B");
    FuseAd::preloadAdForZoneID("A");
    EXPECT_TRUE(loads().empty());
    sim::fuse::startSession();
    EXPECT_EQ(loads(), std::vector<std::string>{"Fuse preloadAdForZoneID A"});
    FuseAd::preloadAdForZoneID("C");  // a load is waiting for its answer: queued
    FuseAd::preloadAdForZoneID("C");
    sim::fuse::answerLoad(true);      // A's answer starts B before A is reported
    EXPECT_EQ(loads().back(), "Fuse preloadAdForZoneID B");
    EXPECT_EQ(events, Events{"c available 2 A yes"});
    sim::fuse::answerLoad(false, 5);  // an answer with an error moves the queue on, reports nothing
    EXPECT_EQ(loads().back(), "Fuse preloadAdForZoneID C");
    EXPECT_EQ(events.size(), 1u);
    sim::fuse::answerLoad(false);
    EXPECT_EQ(events.back(), "c available 2 C no");
    EXPECT_EQ(loads().size(), 3u);
}

TEST_F(FuseAdapter, BusyFromShowUntilTheAdCloses) {
    FuseAd::setup("app", 0);
    bool doneDuringShown = false;
    listener.onShown = [&] { doneDuringShown = CKorvantaAds::areAdsDone(); };
    EXPECT_FALSE(FuseAd::isShown());
    FuseAd::showVideo("Z");
    EXPECT_TRUE(doneDuringShown);  // busy is set after the shown report
    EXPECT_TRUE(FuseAd::isBusy());
    EXPECT_FALSE(FuseAd::isShown());
    sim::fuse::closeAd();
    EXPECT_FALSE(FuseAd::isBusy());
    EXPECT_EQ(events, (Events{"c shown 1 zone-video", "c hidden 1 zone-video"}));

    // A failed display ends the busy state: no close follows it.
    FuseAd::showVideo("Z");
    sim::fuse::failDisplay();
    EXPECT_FALSE(FuseAd::isBusy());
    EXPECT_EQ(events.back(), "c failed 1 zone-video");
}

TEST_F(FuseAdapter, RewardsCarryTheShownZoneAndTheAmountsBits) {
    FuseAd::setup("app", 0);
    sim::fuse::completeReward(7);  // before any show: no zone to name
    FuseAd::showVideo("R");
    sim::fuse::completeReward(-1);
    EXPECT_FALSE(FuseAd::isBusy());
    EXPECT_EQ(events, (Events{"c reward  7", "c shown 1 zone-video", "c reward R 4294967295"}));
}

// Only the answer to a load in flight is reported, whatever zone was loaded before, and no
// queued ad plays from a stray answer.
TEST_F(FuseAdapter, AnswerWithoutALoadIsDropped) {
    FuseAd::setup("app", 0);
    sim::fuse::startSession();
    sim::fuse::answerLoad(true);
    EXPECT_TRUE(events.empty());

    FuseAd::preloadAdForZoneID("zone-video");
    sim::fuse::answerLoad(false);
    EXPECT_EQ(events, Events{"c available 2 zone-video no"});
    velmar::AdsNotificationManager::playWhenLoaded(CKorvantaAdDef(Korvanta::VIDEO_FULLSCREEN), nullptr);
    sim::fuse::setReady("zone-video", true);
    sim::CallRecorder::clear();
    sim::fuse::answerLoad(true);  // no load is running now
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(sim::CallRecorder::matching("Fuse showAdForZoneID").empty());
    EXPECT_EQ(velmar::AdsNotificationManager::m_CAdsToPlayWhenLoaded.size(), 1u);
}

TEST_F(FuseAdapter, NoCallbackReachesTheBridgeAfterShutdown) {
    FuseAd::setup("app", 0);
    sim::fuse::startSession();
    FuseAd::preloadAdForZoneID("A");
    FuseAd::showVideo("Z");
    FuseAd::shutdown();
    EXPECT_EQ(FuseAd::m_FuseIOS, nullptr);
    EXPECT_FALSE(FuseAd::isBusy());
    events.clear();
    sim::fuse::answerLoad(true);
    sim::fuse::closeAd();
    sim::fuse::completeReward(1);
    sim::fuse::failDisplay();
    sim::fuse::startSession();
    EXPECT_TRUE(events.empty());

    FuseAd::setup("app", 0);  // a new bridge
    EXPECT_NE(FuseAd::m_FuseIOS, nullptr);
    EXPECT_TRUE(sim::fuse::hasDelegate());
}

TEST_F(FuseAdapter, ListenerThatStopsTheSessionInsideTheShownReport) {
    FuseAd::shutdown();
    CKorvantaSDK::stopSession();
    CKorvantaSDK::startSession(true, nullptr);  // the session's own adapter
    ASSERT_NE(FuseAd::m_FuseIOS, nullptr);
    listener.onShown = [] { CKorvantaSDK::stopSession(); };
    sim::fuse::setReady("zone-video", true);
    EXPECT_TRUE(CKorvantaAds::showAd(CKorvantaAdDef(Korvanta::VIDEO_FULLSCREEN), nullptr));
    EXPECT_EQ(FuseAd::m_FuseIOS, nullptr);
    EXPECT_FALSE(KorvantaSDKCore::getInstance()->sessionStarted());
    sim::fuse::closeAd();
    EXPECT_EQ(events, Events{"c shown 1 zone-video"});
}
