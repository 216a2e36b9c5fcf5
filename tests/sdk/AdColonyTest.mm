#import <Foundation/Foundation.h>
#include <gtest/gtest.h>
#include "sdk/services/AdColonyAd.h"
#include "sim/AdColony.h"
#include "sim/CallRecorder.h"
#include "sim/Device.h"
#include "tests/sdk/AdapterEventListener.h"

namespace {

class AdColonyTest : public testing::Test {
protected:
    // The bridge the client names as its delegate outlives a shutdown until another takes its
    // place. One is made before the tests count live objects, so each test ends with one again.
    static void SetUpTestSuite() {
        setup();
        AdColonyAd::shutdown();
        sim::adcolony::reset();
    }
    void SetUp() override {
        sim::adcolony::reset();
        sim::resetDevice();
    }
    void TearDown() override {
        AdColonyAd::shutdown();
        // The client ends every play attempt; a bridge stays alive until its attempts end.
        for (const std::string& zone : sim::adcolony::unfinishedAttempts())
            sim::adcolony::finishAttempt(zone, false);
        sim::adcolony::reset();
        sim::resetDevice();
    }
    static void setup(unsigned char logging = 0) { AdColonyAd::setup("app-1", {"zone-a", "zone-b"}, logging); }

    AdapterEventListener m_listener;
};

TEST_F(AdColonyTest, SetupConfiguresTheClientWithThisBridge) {
    AdColonyAd::setup("app-1", {"zone-a", nullptr, "zone-b"}, 2);
    EXPECT_EQ(sim::CallRecorder::calls(),
              (std::vector<std::string>{"AdColony configure app-1 zone-a,zone-b logging"}));
    EXPECT_EQ(sim::adcolony::zoneIds(), (std::vector<std::string>{"zone-a", "zone-b"}));
    EXPECT_TRUE(sim::adcolony::logging());
    EXPECT_TRUE(sim::adcolony::hasDelegate());

    // A later setup configures the client again on the same bridge, which stays busy.
    AdColonyAd::showVideo("zone-a");
    AdColonyAd::setup("app-2", {}, 0);
    EXPECT_EQ(sim::adcolony::appId(), "app-2");
    EXPECT_FALSE(sim::adcolony::logging());
    EXPECT_TRUE(AdColonyAd::isBusy());
}

TEST_F(AdColonyTest, NoBridgeBelowIOS7OrWithoutAnAppId) {
    sim::setSystemVersion("6.1");
    setup();
    AdColonyAd::setup(nullptr, {"zone-a"}, 1);
    sim::resetDevice();
    AdColonyAd::setup(nullptr, {"zone-a"}, 1);
    EXPECT_TRUE(sim::CallRecorder::calls().empty());

    sim::adcolony::setZoneStatus("zone-a", 3);
    sim::adcolony::setRewardAmount("zone-a", 25);
    AdColonyAd::showVideo("zone-a");
    AdColonyAd::setAge(30);
    EXPECT_FALSE(AdColonyAd::isAdAvailable("zone-a"));
    EXPECT_FALSE(AdColonyAd::isRewardedAdAvailable("zone-a"));
    EXPECT_TRUE(AdColonyAd::isAdDisabled("zone-a"));
    EXPECT_FALSE(AdColonyAd::isBusy());
    EXPECT_FALSE(AdColonyAd::isShown());
    EXPECT_TRUE(sim::CallRecorder::calls().empty());
    EXPECT_TRUE(m_listener.events.empty());
}

TEST_F(AdColonyTest, ZoneStatusGivesAvailableAndDisabled) {
    setup();
    struct Case { int status; bool available; bool disabled; };
    for (const Case& c : {Case{0, false, false}, Case{1, false, true}, Case{2, true, false},
                          Case{3, true, false}, Case{4, false, false}}) {
        sim::adcolony::setZoneStatus("zone-a", c.status);
        EXPECT_EQ(AdColonyAd::isAdAvailable("zone-a"), c.available) << "status " << c.status;
        EXPECT_EQ(AdColonyAd::isAdDisabled("zone-a"), c.disabled) << "status " << c.status;
    }

    // The bridge asks the system version at each query.
    sim::setSystemVersion("6.0");
    sim::adcolony::setZoneStatus("zone-a", 3);
    EXPECT_FALSE(AdColonyAd::isAdAvailable("zone-a"));
    EXPECT_TRUE(AdColonyAd::isAdDisabled("zone-a"));
}

TEST_F(AdColonyTest, RewardedAvailabilityNeedsAPositiveAmount) {
    setup();
    sim::adcolony::setZoneStatus("zone-a", 2);
    for (int amount : {0, -1, 25}) {
        sim::adcolony::setRewardAmount("zone-a", amount);
        EXPECT_EQ(AdColonyAd::isRewardedAdAvailable("zone-a"), amount == 25) << "amount " << amount;
    }

    // No ad ready: the reward amount is not asked.
    sim::adcolony::setZoneStatus("zone-a", 0);
    sim::CallRecorder::clear();
    EXPECT_FALSE(AdColonyAd::isRewardedAdAvailable("zone-a"));
    EXPECT_TRUE(sim::CallRecorder::matching("AdColony rewardAmountForZone").empty());
}

TEST_F(AdColonyTest, ShowReportsShownAtOnceAndHiddenWhenTheAttemptFinishes) {
    setup();
    EXPECT_FALSE(AdColonyAd::isBusy());
    AdColonyAd::showVideo("zone-a");
    EXPECT_EQ(sim::CallRecorder::matching("AdColony playVideoAdForZone"),
              (std::vector<std::string>{"AdColony playVideoAdForZone zone-a"}));
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 1"}));
    EXPECT_TRUE(AdColonyAd::isBusy());
    EXPECT_FALSE(AdColonyAd::isShown());

    // Hidden is reported whether or not an ad was shown.
    ASSERT_TRUE(sim::adcolony::finishAttempt("zone-a", false));
    EXPECT_FALSE(AdColonyAd::isBusy());
    EXPECT_FALSE(AdColonyAd::isShown());
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 1", "hidden 1"}));
}

TEST_F(AdColonyTest, RewardsReachListenersOnlyOnSuccess) {
    setup();
    struct Case { bool success; int amount; const char* event; };
    for (const Case& c : {Case{true, 25, "reward zone-b 25"}, Case{false, 25, nullptr},
                          Case{true, -1, "reward zone-b 4294967295"}}) {
        m_listener.events.clear();
        AdColonyAd::showVideo("zone-b");
        sim::adcolony::reward(c.success, "coins", c.amount, "zone-b");
        EXPECT_FALSE(AdColonyAd::isBusy());
        std::vector<std::string> expected = {"shown 1"};
        if (c.event) expected.push_back(c.event);
        EXPECT_EQ(m_listener.events, expected);
        sim::adcolony::finishAttempt("zone-b", true);
    }
}

TEST_F(AdColonyTest, AvailabilityChangesAreReportedAsType1) {
    setup();
    sim::adcolony::availabilityChange(true, "zone-a");
    sim::adcolony::availabilityChange(false, "zone-b");
    EXPECT_EQ(m_listener.events,
              (std::vector<std::string>{"available 1 zone-a yes", "available 1 zone-b no"}));
}

TEST_F(AdColonyTest, AgeIsStoredAsDecimalText) {
    setup();
    AdColonyAd::setAge(30);
    EXPECT_EQ(sim::adcolony::userMetadata("adc_age"), "30");
    AdColonyAd::setAge(-7);
    EXPECT_EQ(sim::adcolony::userMetadata("adc_age"), "-7");
}

TEST_F(AdColonyTest, NullZonesNeverReachTheClient) {
    setup();
    sim::CallRecorder::clear();
    AdColonyAd::showVideo(nullptr);
    EXPECT_FALSE(AdColonyAd::isAdAvailable(nullptr));
    EXPECT_FALSE(AdColonyAd::isRewardedAdAvailable(nullptr));
    EXPECT_TRUE(AdColonyAd::isAdDisabled(nullptr));
    EXPECT_TRUE(sim::CallRecorder::calls().empty());
    EXPECT_FALSE(AdColonyAd::isBusy());
}

TEST_F(AdColonyTest, CallbacksAfterShutdownAreIgnored) {
    setup();
    AdColonyAd::showVideo("zone-a");
    AdColonyAd::shutdown();
    EXPECT_FALSE(AdColonyAd::isBusy());
    EXPECT_TRUE(AdColonyAd::isAdDisabled("zone-a"));

    // The client still names the released bridge as the ad's delegate and as its own delegate.
    EXPECT_TRUE(sim::adcolony::finishAttempt("zone-a", true));
    sim::adcolony::reward(true, "coins", 5, "zone-a");
    sim::adcolony::availabilityChange(true, "zone-a");
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 1"}));
}

TEST_F(AdColonyTest, AttemptOfAReplacedBridgeFinishesSafely) {
    setup();
    AdColonyAd::showVideo("zone-a");
    AdColonyAd::shutdown();
    setup();  // a new bridge becomes the client's delegate
    EXPECT_FALSE(AdColonyAd::isBusy());
    EXPECT_TRUE(sim::adcolony::finishAttempt("zone-a", true));  // reaches the old bridge
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 1"}));

    sim::adcolony::availabilityChange(true, "zone-b");  // reaches the new one
    EXPECT_EQ(m_listener.events.back(), "available 1 zone-b yes");
}

TEST_F(AdColonyTest, ListenerMayShutTheAdapterDownAndSetItUpAgainWhileShown) {
    setup();
    m_listener.onShown = [] {
        AdColonyAd::shutdown();
        setup();
    };
    AdColonyAd::showVideo("zone-a");
    m_listener.onShown = nullptr;
    EXPECT_FALSE(AdColonyAd::isBusy());  // the new bridge has shown nothing
    sim::adcolony::finishAttempt("zone-a", true);
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 1"}));
}

}  // namespace
