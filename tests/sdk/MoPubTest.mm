#import <UIKit/UIKit.h>
#import "sim/AppDelegate.h"
#include <gtest/gtest.h>
#include "sdk/services/MoPub.h"
#import "sdk/services/MoPubIOS.h"
#include "sim/Application.h"
#include "sim/CallRecorder.h"
#include "sim/MoPub.h"
#include "tests/sdk/AdapterEventListener.h"

namespace {

void setupVariadic(const char* keywords, int count, ...) {
    va_list ids;
    va_start(ids, count);
    MoPub::setupAdUnits(keywords, count, ids);
    va_end(ids);
}

class MoPubTest : public testing::Test {
protected:
    void SetUp() override {
        sim::mopub::reset();
        m_appDelegate = [[SimAppDelegate alloc] init];
        [[UIApplication sharedApplication] setDelegate:m_appDelegate];
    }
    void TearDown() override {
        MoPub::shutDown();
        sim::mopub::reset();
        sim::resetApplication();
        [m_appDelegate release];
    }
    UIViewController* root() { return [[m_appDelegate window] rootViewController]; }

    SimAppDelegate* m_appDelegate = nil;
    AdapterEventListener m_listener;
};

TEST_F(MoPubTest, EverySetupFormConfiguresEachUnitInOrder) {
    const std::vector<std::function<void()>> forms = {
        [] { MoPub::setupAdUnits("sports,arcade", 2, "unit-a", "unit-b"); },
        [] { setupVariadic("sports,arcade", 2, "unit-a", "unit-b"); },
        [] { MoPub::setupAdUnits("sports,arcade", {"unit-a", "unit-b"}); },
    };
    for (const auto& setup : forms) {
        MoPub::shutDown();
        sim::mopub::reset();
        sim::CallRecorder::clear();
        setup();
        EXPECT_EQ(sim::CallRecorder::calls(), (std::vector<std::string>{
                      "MoPub interstitialAdControllerForAdUnitId unit-a",
                      "MoPub setKeywords unit-a sports,arcade",
                      "MoPub setDelegate unit-a set",
                      "MoPub interstitialAdControllerForAdUnitId unit-b",
                      "MoPub setKeywords unit-b sports,arcade",
                      "MoPub setDelegate unit-b set",
                  }));
        EXPECT_EQ(sim::mopub::keywords("unit-b"), "sports,arcade");
    }
}

TEST_F(MoPubTest, SetupWithoutUnitsStillAnswersFromTheClient) {
    EXPECT_FALSE(MoPub::isAdAvailable("unit-a"));  // no bridge: the client is not asked
    EXPECT_TRUE(sim::CallRecorder::calls().empty());

    for (int count : {0, -3}) {
        sim::mopub::reset();
        MoPub::setupAdUnits("k", count);
        EXPECT_FALSE(sim::mopub::exists("unit-a"));
        sim::mopub::setReady("unit-a", true);
        EXPECT_TRUE(MoPub::isAdAvailable("unit-a"));
        sim::mopub::setReady("unit-a", false);
        EXPECT_FALSE(MoPub::isAdAvailable("unit-a"));
    }
}

TEST_F(MoPubTest, NullTextsNeverReachTheClient) {
    MoPub::setupAdUnits(nullptr, {"unit-a", nullptr, "unit-b"});
    EXPECT_TRUE(sim::mopub::hasDelegate("unit-a"));
    EXPECT_TRUE(sim::mopub::hasDelegate("unit-b"));
    EXPECT_EQ(sim::mopub::keywords("unit-a"), "");
    EXPECT_EQ(sim::CallRecorder::matching("MoPub interstitialAdControllerForAdUnitId").size(), 2u);

    sim::CallRecorder::clear();
    EXPECT_FALSE(MoPub::isAdAvailable(nullptr));
    EXPECT_FALSE(MoPub::showInterstitial(nullptr));
    MoPub::loadInterstitial(nullptr, 1);
    EXPECT_TRUE(sim::CallRecorder::calls().empty());
    EXPECT_FALSE(MoPub::isBusy());
}

TEST_F(MoPubTest, NothingWithoutABridge) {
    sim::mopub::setReady("unit-a", true);
    EXPECT_FALSE(MoPub::showInterstitial("unit-a"));
    MoPub::loadInterstitial("unit-a", 1);
    EXPECT_FALSE(MoPub::isBusy());
    EXPECT_FALSE(MoPub::getShownResult());
    EXPECT_TRUE(sim::CallRecorder::calls().empty());
    MoPub::shutDown();  // twice is harmless
}

TEST_F(MoPubTest, ShowOnLoadPresentsOverTheRootViewControllerUntilDismissed) {
    MoPub::setupAdUnits("k", 1, "unit-a");
    MoPub::loadInterstitial("unit-a", 2);  // any non-zero flag
    EXPECT_EQ(sim::CallRecorder::matching("MoPub loadAd").size(), 1u);
    EXPECT_TRUE(MoPub::isBusy());
    EXPECT_FALSE(MoPub::getShownResult());
    EXPECT_TRUE(m_listener.events.empty());

    sim::mopub::setReady("unit-a", true);
    sim::mopub::finishLoad("unit-a", true);
    EXPECT_TRUE(MoPub::isBusy());
    EXPECT_TRUE(MoPub::getShownResult());
    EXPECT_TRUE(sim::mopub::isOnScreen("unit-a"));
    EXPECT_EQ(sim::mopub::presenter("unit-a"), root());
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 3"}));

    sim::mopub::dismiss("unit-a");
    EXPECT_FALSE(MoPub::isBusy());
    EXPECT_TRUE(MoPub::getShownResult());
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 3", "hidden 3"}));
}

TEST_F(MoPubTest, LoadResultsWithoutAShow) {
    MoPub::setupAdUnits("k", 1, "unit-a");

    // Show on load, but the loaded ad is not ready after all: nothing is shown.
    MoPub::loadInterstitial("unit-a", 1);
    sim::mopub::finishLoad("unit-a", true);
    EXPECT_FALSE(MoPub::isBusy());
    EXPECT_FALSE(MoPub::getShownResult());
    EXPECT_FALSE(sim::mopub::isOnScreen("unit-a"));

    // Loaded without show on load: both flags clear, nothing presented.
    sim::mopub::setReady("unit-a", true);
    MoPub::loadInterstitial("unit-a", 0);
    EXPECT_FALSE(MoPub::isBusy());
    sim::mopub::finishLoad("unit-a", true);
    EXPECT_FALSE(MoPub::isBusy());
    EXPECT_FALSE(MoPub::getShownResult());
    EXPECT_TRUE(sim::CallRecorder::matching("MoPub showFromViewController").empty());

    // Failed show-on-load: busy ends.
    MoPub::loadInterstitial("unit-a", 1);
    sim::mopub::finishLoad("unit-a", false);
    EXPECT_FALSE(MoPub::isBusy());
    EXPECT_TRUE(m_listener.events.empty());
}

TEST_F(MoPubTest, FailedLoadKeepsTheShownResult) {
    MoPub::setupAdUnits("k", 1, "unit-a");
    sim::mopub::setReady("unit-a", true);
    ASSERT_TRUE(MoPub::showInterstitial("unit-a"));
    sim::mopub::finishLoad("unit-a", false);
    EXPECT_FALSE(MoPub::isBusy());
    EXPECT_TRUE(MoPub::getShownResult());
}

TEST_F(MoPubTest, ShowAnswersByReadinessAndRootViewController) {
    MoPub::setupAdUnits("k", 1, "unit-a");

    EXPECT_FALSE(MoPub::showInterstitial("unit-a"));  // not ready
    EXPECT_FALSE(MoPub::isBusy());
    EXPECT_FALSE(MoPub::getShownResult());

    sim::mopub::setReady("unit-a", true);
    sim::resetApplication();  // no application delegate, so nothing to present over
    EXPECT_FALSE(MoPub::showInterstitial("unit-a"));
    EXPECT_FALSE(MoPub::isBusy());
    EXPECT_FALSE(MoPub::getShownResult());
    EXPECT_TRUE(sim::CallRecorder::matching("MoPub showFromViewController").empty());
    EXPECT_TRUE(MoPub::isAdAvailable("unit-a"));  // the ad waits for a later show

    [[UIApplication sharedApplication] setDelegate:m_appDelegate];
    EXPECT_TRUE(MoPub::showInterstitial("unit-a"));
    EXPECT_TRUE(MoPub::isBusy());
    EXPECT_TRUE(MoPub::getShownResult());
    EXPECT_EQ(sim::mopub::presenter("unit-a"), root());
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 3"}));
    EXPECT_FALSE(MoPub::isAdAvailable("unit-a"));  // used up by the show
}

TEST_F(MoPubTest, SecondSetupTakesTheOldBridgeOffItsControllers) {
    MoPub::setupAdUnits("old", 2, "unit-a", "unit-b");
    MoPub::loadInterstitial("unit-a", 1);
    MoPub::setupAdUnits("new", 1, "unit-b");
    EXPECT_FALSE(MoPub::isBusy());  // a fresh bridge
    EXPECT_FALSE(sim::mopub::hasDelegate("unit-a"));
    EXPECT_TRUE(sim::mopub::hasDelegate("unit-b"));
    EXPECT_EQ(sim::mopub::keywords("unit-b"), "new");

    // Callbacks for the unit of the released bridge reach nobody.
    sim::mopub::setReady("unit-a", true);
    sim::mopub::finishLoad("unit-a", true);
    sim::mopub::dismiss("unit-a");
    EXPECT_TRUE(m_listener.events.empty());
    EXPECT_FALSE(MoPub::isBusy());
}

TEST_F(MoPubTest, CallbacksAfterShutDownReachNoFreedBridge) {
    MoPub::setupAdUnits("k", 2, "unit-a", "unit-b");
    sim::mopub::setReady("unit-a", true);
    ASSERT_TRUE(MoPub::showInterstitial("unit-a"));
    MoPub::loadInterstitial("unit-b", 1);
    MoPub::shutDown();

    EXPECT_TRUE(sim::mopub::exists("unit-a"));  // the client keeps its controllers
    EXPECT_FALSE(sim::mopub::hasDelegate("unit-a"));
    EXPECT_FALSE(sim::mopub::hasDelegate("unit-b"));
    sim::mopub::dismiss("unit-a");
    sim::mopub::setReady("unit-b", true);
    sim::mopub::finishLoad("unit-b", true);
    sim::mopub::finishLoad("unit-b", false);
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 3"}));
    EXPECT_FALSE(MoPub::isBusy());
}

TEST_F(MoPubTest, ListenerMayShutTheAdapterDownWhileItIsShown) {
    MoPub::setupAdUnits("k", 1, "unit-a");
    sim::mopub::setReady("unit-a", true);
    m_listener.onShown = [] { MoPub::shutDown(); };
    EXPECT_TRUE(MoPub::showInterstitial("unit-a"));
    EXPECT_FALSE(MoPub::isBusy());
    sim::mopub::dismiss("unit-a");
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"shown 3"}));
}

TEST_F(MoPubTest, BridgeShutDownRemovesEverySharedController) {
    MoPubIOS* bridge = [[MoPubIOS alloc] init];
    [bridge setupAdUnits:@"k" adUnitIds:@[@"unit-a", @"unit-b"]];
    [bridge shutDown];
    EXPECT_FALSE(sim::mopub::exists("unit-a"));
    EXPECT_FALSE(sim::mopub::exists("unit-b"));
    EXPECT_EQ(sim::CallRecorder::matching("MoPub removeSharedInterstitialAdController").size(), 2u);
    [bridge release];
}

}  // namespace
