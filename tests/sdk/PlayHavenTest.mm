#import <Foundation/Foundation.h>
#include <gtest/gtest.h>
#include "AdapterEventListener.h"
#include "sdk/services/PlayHavenAd.h"
#include "sim/CallRecorder.h"
#include "sim/Device.h"
#include "sim/PlayHaven.h"

namespace {

using Events = std::vector<std::string>;

class PlayHavenTest : public testing::Test {
protected:
    void TearDown() override {
        PlayHavenAd::shutdown();
        sim::resetPlayHaven();
        sim::resetDevice();
    }
    AdapterEventListener m_listener;
};

TEST_F(PlayHavenTest, SetupNeedsTokenSecretAndIOS7) {
    PlayHavenAd::setup("token", "", 0);
    PlayHavenAd::setup(nullptr, "secret", 0);
    PlayHavenAd::setup("token", nullptr, 0);
    sim::setSystemVersion("6.1");
    PlayHavenAd::setup("token", "secret", 0);
    EXPECT_EQ(nullptr, PlayHavenAd::m_PlayHavenIOS);
    EXPECT_FALSE(PlayHavenAd::isBusy());
    EXPECT_FALSE(PlayHavenAd::isShown());
    PlayHavenAd::showAd("placement");
    PlayHavenAd::preloadAdForZoneID("placement");
    EXPECT_TRUE(sim::CallRecorder::matching("PlayHaven").empty());
}

TEST_F(PlayHavenTest, ShownFromDisplayUntilDismissal) {
    PlayHavenAd::setup("token", "secret", 1);
    EXPECT_EQ(Events({"PlayHaven open token secret"}), sim::CallRecorder::matching("PlayHaven"));
    PlayHavenAd::showAd("level_end");
    ASSERT_EQ(1u, sim::playHavenRunningRequests());
    sim::PlayHavenRequestInfo request = sim::playHavenRequest(0);
    EXPECT_EQ("token", request.token);
    EXPECT_EQ("secret", request.secret);
    EXPECT_EQ("level_end", request.placement);
    EXPECT_TRUE(request.showsOverlayImmediately);
    EXPECT_FALSE(request.preloaded);
    EXPECT_TRUE(m_listener.events.empty()) << "shown waits for the content to display";
    EXPECT_FALSE(PlayHavenAd::isShown());

    sim::playHavenDisplayContent(0);
    EXPECT_EQ(Events({"shown 4"}), m_listener.events);
    EXPECT_TRUE(PlayHavenAd::isShown());
    EXPECT_TRUE(PlayHavenAd::isBusy());

    sim::playHavenDismissContent(0, "user closed");
    EXPECT_EQ(Events({"shown 4", "hidden 4"}), m_listener.events);
    EXPECT_FALSE(PlayHavenAd::isShown());
    EXPECT_FALSE(PlayHavenAd::isBusy());
    EXPECT_EQ(0u, sim::playHavenRunningRequests());
}

TEST_F(PlayHavenTest, PreloadedContentDisplayedBeforeAnyShowIsReportedToo) {
    PlayHavenAd::setup("token", "secret", 0);
    PlayHavenAd::preloadAdForZoneID("main_menu");
    ASSERT_EQ(1u, sim::playHavenRunningRequests());
    EXPECT_TRUE(sim::playHavenRequest(0).preloaded);
    EXPECT_FALSE(sim::playHavenRequest(0).showsOverlayImmediately);
    EXPECT_EQ("main_menu", sim::playHavenRequest(0).placement);
    sim::playHavenDisplayContent(0);
    EXPECT_EQ(Events({"shown 4"}), m_listener.events);
    EXPECT_TRUE(PlayHavenAd::isShown());
}

TEST_F(PlayHavenTest, EverySetupSendsAnAppOpenRequestOnOneBridge) {
    PlayHavenAd::setup("token", "secret", 0);
    PlayHavenIOS* bridge = PlayHavenAd::m_PlayHavenIOS;
    ASSERT_NE(nullptr, bridge);
    PlayHavenAd::setup("token2", "secret2", 0);
    EXPECT_EQ(bridge, PlayHavenAd::m_PlayHavenIOS);
    EXPECT_EQ(Events({"PlayHaven open token secret", "PlayHaven open token2 secret2"}),
              sim::CallRecorder::matching("PlayHaven open"));
    PlayHavenAd::showAd("p");
    EXPECT_EQ("token2", sim::playHavenRequest(0).token);
    EXPECT_EQ("secret2", sim::playHavenRequest(0).secret);
}

TEST_F(PlayHavenTest, ShutdownForgetsTheBridgeAndTheNextSetupMakesANewOne) {
    PlayHavenAd::setup("token", "secret", 0);
    PlayHavenAd::shutdown();
    EXPECT_EQ(nullptr, PlayHavenAd::m_PlayHavenIOS);
    PlayHavenAd::showAd("p");
    EXPECT_EQ(0u, sim::playHavenRunningRequests());
    PlayHavenAd::setup("token", "secret", 0);
    EXPECT_NE(nullptr, PlayHavenAd::m_PlayHavenIOS);
    EXPECT_EQ(2u, sim::CallRecorder::matching("PlayHaven open").size());
}

TEST_F(PlayHavenTest, NullPlacementSendsNothing) {
    PlayHavenAd::setup("token", "secret", 0);
    PlayHavenAd::showAd(nullptr);
    PlayHavenAd::preloadAdForZoneID(nullptr);
    EXPECT_EQ(0u, sim::playHavenRunningRequests());
}

TEST_F(PlayHavenTest, RequestsOutlivingTheBridgeNeverCallIt) {
    PlayHavenAd::setup("token", "secret", 0);
    PlayHavenAd::showAd("p");
    PlayHavenAd::preloadAdForZoneID("q");
    PlayHavenAd::shutdown();
    ASSERT_EQ(2u, sim::playHavenRunningRequests());
    EXPECT_FALSE(sim::playHavenRequest(0).hasDelegate);
    EXPECT_FALSE(sim::playHavenRequest(1).hasDelegate);
    sim::playHavenDisplayContent(0);
    sim::playHavenDismissContent(0, "closed");
    EXPECT_TRUE(m_listener.events.empty());
}

TEST_F(PlayHavenTest, BridgeStaysAliveWhileAListenerShutsTheAdapterDown) {
    PlayHavenAd::setup("token", "secret", 0);
    PlayHavenAd::showAd("p");
    m_listener.onShown = [] { PlayHavenAd::shutdown(); };
    sim::playHavenDisplayContent(0);
    EXPECT_EQ(Events({"shown 4"}), m_listener.events);
    EXPECT_EQ(nullptr, PlayHavenAd::m_PlayHavenIOS);
    EXPECT_FALSE(PlayHavenAd::isShown());
}

}  // namespace
