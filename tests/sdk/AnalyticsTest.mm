#import <Foundation/Foundation.h>
#include <gtest/gtest.h>
#include "sdk/CKorvantaAnalytics.h"
#include "sdk/KorvantaAnalytics.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FlurryInterface.h"
#include "sdk/analytics/LocalyticsInterface.h"
#include "sim/AnalyticsClients.h"
#include "sim/CallRecorder.h"
#include <CoreFoundation/CoreFoundation.h>

using velmar::Analytics;
using Parameters = std::map<std::string, std::string>;

namespace {

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override { sim::resetAnalyticsClients(); }
    void TearDown() override {
        Analytics::stopSession();
        sim::resetAnalyticsClients();
    }

    // Both back ends, Flurry primary.
    void startBoth() {
        Analytics::startSession(velmar::ANALYTICS_FLURRY, "flurry-key", 0);
        Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, "localytics-key", nullptr, 0, 0);
        sim::CallRecorder::clear();
    }

    // "<service> <name>" of every event the clients received, with its parameters when it had some.
    std::vector<std::pair<std::string, Parameters>> received() {
        std::vector<std::pair<std::string, Parameters>> all;
        for (const sim::AnalyticsEvent& e : sim::analyticsEvents())
            all.push_back({e.service + " " + e.name + (e.hasParameters ? " +" : ""), e.parameters});
        return all;
    }
};

TEST_F(AnalyticsTest, EventsBeforeAnyStartOrAfterStopReachNoClient) {
    EXPECT_TRUE(Analytics::logEvent("early"));
    EXPECT_TRUE(CKorvantaAnalytics::logEventWithList("early", 1, "k", "v"));
    startBoth();
    Analytics::stopSession();
    EXPECT_TRUE(Analytics::logEvent("late"));
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(Analytics::getAnalytics(), velmar::ANALYTICS_NONE);
}

TEST_F(AnalyticsTest, StartingEachServiceReachesItsClient) {
    Analytics::startSession(velmar::ANALYTICS_FLURRY, "flurry-key", 1);
    Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, "localytics-key", "unused", 1, 0);
    EXPECT_EQ(sim::CallRecorder::calls(),
              (std::vector<std::string>{"Flurry startSession flurry-key", "Localytics setupWithAppKey localytics-key",
                                        "Localytics openSession", "Localytics upload"}));
    EXPECT_EQ(Analytics::getAnalytics(), velmar::ANALYTICS_LOCALYTICS);  // the type started last
    EXPECT_EQ(Analytics::s_interface, Analytics::s_interfaces[velmar::ANALYTICS_FLURRY]);
}

TEST_F(AnalyticsTest, RefusedStartsChangeNothing) {
    Analytics::startSession(velmar::ANALYTICS_FLURRY, "flurry-key", 0);
    velmar::AnalyticsInterface* flurry = Analytics::s_interface;
    sim::CallRecorder::clear();

    Analytics::startSession(velmar::ANALYTICS_FLURRY, "other-key", 0);  // already running
    Analytics::startSession(velmar::ANALYTICS_NONE, "key", 0);
    Analytics::startSession(static_cast<velmar::AnalyticsType>(3), "key", 0);
    Analytics::startSession(static_cast<velmar::AnalyticsType>(-1), "key", 0);
    Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, nullptr, 0);
    Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, "", 0);

    EXPECT_TRUE(sim::CallRecorder::calls().empty());
    EXPECT_EQ(Analytics::s_interface, flurry);
    EXPECT_EQ(Analytics::s_interfaces[velmar::ANALYTICS_LOCALYTICS], nullptr);
    EXPECT_EQ(Analytics::getAnalytics(), velmar::ANALYTICS_FLURRY);
}

TEST_F(AnalyticsTest, EventsFanOutInTypeOrderWhicheverStartedFirst) {
    Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, "localytics-key", 0);
    Analytics::startSession(velmar::ANALYTICS_FLURRY, "flurry-key", nullptr, 0, 0);
    EXPECT_TRUE(Analytics::logEvent("opened"));
    EXPECT_TRUE([KorvantaAnalytics logEvent:@"shown"]);
    EXPECT_TRUE(CKorvantaAnalytics::logEvent("closed"));
    EXPECT_EQ(received(), (std::vector<std::pair<std::string, Parameters>>{{"Flurry opened", {}},
                                                                          {"Localytics opened", {}},
                                                                          {"Flurry shown", {}},
                                                                          {"Localytics shown", {}},
                                                                          {"Flurry closed", {}},
                                                                          {"Localytics closed", {}}}));
}

TEST_F(AnalyticsTest, ParametersReachBothClientsAsPairsListsAndDictionaries) {
    startBoth();
    const Parameters expected = {{"level", "3"}, {"mode", "hard"}};
    const std::vector<std::pair<std::string, Parameters>> both = {{"Flurry level_up +", expected},
                                                                 {"Localytics level_up +", expected}};

    EXPECT_TRUE(Analytics::logEvent("level_up", 2, "level", "3", "mode", "hard"));
    EXPECT_EQ(received(), both);
    sim::resetAnalyticsClients();

    EXPECT_TRUE(CKorvantaAnalytics::logEventWithList("level_up", 3, "level", "1", "mode", "hard", "level", "3"));
    EXPECT_EQ(received(), both);  // the later of two equal keys wins
    sim::resetAnalyticsClients();

    NSDictionary* params = [NSDictionary dictionaryWithObjectsAndKeys:@"3", @"level", @"hard", @"mode", nil];
    EXPECT_TRUE([KorvantaAnalytics logEvent:@"level_up" withParameters:params]);
    EXPECT_EQ(received(), both);
    // One call per form, each with the same parameters.
    EXPECT_EQ(sim::CallRecorder::matching("Flurry logEvent level_up {level=3, mode=hard}").size(), 3u);
    EXPECT_EQ(sim::CallRecorder::matching("Localytics tagEvent level_up {level=3, mode=hard}").size(), 3u);
}

TEST_F(AnalyticsTest, NoParametersSendThePlainEvent) {
    startBoth();
    EXPECT_TRUE([KorvantaAnalytics logEvent:@"plain" withParameters:[NSDictionary dictionary]]);
    EXPECT_TRUE([KorvantaAnalytics logEvent:@"plain" withParameters:nil]);
    EXPECT_TRUE(CKorvantaAnalytics::logEventWithList("plain", 0));
    EXPECT_TRUE(Analytics::logEvent("plain", -1, "ignored", "pair"));
    for (const auto& event : received()) EXPECT_EQ(event.first.back(), 'n') << event.first;  // no " +"
    EXPECT_EQ(received().size(), 8u);
}

TEST_F(AnalyticsTest, NullTextsAreLeftOut) {
    startBoth();
    EXPECT_TRUE(Analytics::logEvent(nullptr));
    EXPECT_TRUE(CKorvantaAnalytics::logEventWithList(nullptr, 1, "k", "v"));
    EXPECT_TRUE([KorvantaAnalytics logEvent:nil]);
    EXPECT_TRUE(received().empty());

    EXPECT_TRUE(CKorvantaAnalytics::logEventWithList("pairs", 3, "k", nullptr, nullptr, "v", "kept", "yes"));
    EXPECT_EQ(received(), (std::vector<std::pair<std::string, Parameters>>{{"Flurry pairs +", {{"kept", "yes"}}},
                                                                          {"Localytics pairs +", {{"kept", "yes"}}}}));
}

TEST_F(AnalyticsTest, LifeCycleReachesOnlyThePrimaryInOrder) {
    Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, "localytics-key", 1);
    Analytics::startSession(velmar::ANALYTICS_FLURRY, "flurry-key", nullptr, 1, 0);
    Analytics::pauseSession();
    Analytics::resumeSession();
    Analytics::sendDeviceInfo();
    Analytics::stopSession();
    EXPECT_EQ(sim::CallRecorder::calls(),
              (std::vector<std::string>{"Localytics setupWithAppKey localytics-key", "Localytics openSession",
                                        "Localytics upload", "Flurry startSession flurry-key",
                                        "Localytics closeSession", "Localytics upload",  // pause
                                        "Localytics openSession", "Localytics upload",   // resume
                                        "Localytics closeSession", "Localytics upload"}));  // stop
    sim::CallRecorder::clear();

    // Localytics not primary: the life cycle passes it by; after a stop nothing reaches anyone.
    Analytics::startSession(velmar::ANALYTICS_FLURRY, "flurry-key", 1);
    Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, "localytics-key", nullptr, 1, 0);
    sim::CallRecorder::clear();
    Analytics::pauseSession();
    Analytics::resumeSession();
    EXPECT_TRUE(sim::CallRecorder::calls().empty());
    Analytics::stopSession();
    sim::CallRecorder::clear();
    Analytics::pauseSession();
    Analytics::resumeSession();
    EXPECT_TRUE(sim::CallRecorder::calls().empty());
    EXPECT_FALSE(Analytics::s_sessionStarted);
}

TEST_F(AnalyticsTest, MonetizationReachesNoService) {
    startBoth();
    NSDictionary* params = [NSDictionary dictionaryWithObject:@"gold" forKey:@"item"];
    EXPECT_TRUE(Analytics::logMonetization(99));
    EXPECT_TRUE(Analytics::logMonetization(99, 1, "item", "gold"));
    EXPECT_TRUE(CKorvantaAnalytics::logMonetization(99));
    EXPECT_TRUE(CKorvantaAnalytics::logMonetizationWithList(99, 1, "item", "gold"));
    EXPECT_TRUE([KorvantaAnalytics logMonetization:99]);
    EXPECT_TRUE([KorvantaAnalytics logMonetization:99 withParameters:params]);
    EXPECT_TRUE(sim::CallRecorder::calls().empty());
    EXPECT_TRUE(received().empty());
}

// Each key and value handed over carries one reference: whatever the number of back ends, every
// object is back to its own references once the autoreleased ones are gone.
TEST_F(AnalyticsTest, HandedObjectsStayBalancedForAnyNumberOfBackEnds) {
    NSString* key = [[NSString alloc] initWithFormat:@"key-%d", 1];
    NSString* value = [[NSString alloc] initWithFormat:@"value-%d", 1];
    NSDictionary* params = [[NSDictionary alloc] initWithObjectsAndKeys:value, key, nil];
    const NSUInteger keyBase = [key retainCount], valueBase = [value retainCount];

    for (int started = 0; started <= 2; ++started) {
        if (started >= 1) Analytics::startSession(velmar::ANALYTICS_FLURRY, "flurry-key", 0);
        if (started == 2) Analytics::startSession(velmar::ANALYTICS_LOCALYTICS, "localytics-key", 0);
        for (int form = 0; form < 4; ++form) {
            NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
            if (form == 0) [KorvantaAnalytics logEvent:@"e" withParameters:params];
            if (form == 1) [KorvantaAnalytics logMonetization:5 withParameters:params];
            if (form == 2 || form == 3) {
                void* keys[] = {const_cast<void*>(CFRetain(key))};
                void* values[] = {const_cast<void*>(CFRetain(value))};
                if (form == 2) Analytics::logEvent(nullptr, 1, keys, values);
                if (form == 3) Analytics::logMonetization(5, 1, keys, values);
            }
            [pool drain];
            EXPECT_EQ([key retainCount], keyBase) << started << " back ends, form " << form;
            EXPECT_EQ([value retainCount], valueBase) << started << " back ends, form " << form;
        }
    }
    EXPECT_EQ(received().size(), 1u + 2u);  // the dictionary event with one, then two back ends
    [params release];
    [key release];
    [value release];
}

TEST_F(AnalyticsTest, BackEndsCanBeDrivenDirectly) {
    velmar::LocalyticsInterface localytics;
    localytics.startSession(nullptr, 0);
    localytics.logEvent("direct", 1, "k", "v");
    velmar::FlurryInterface flurry;
    flurry.logEvent(nullptr);
    flurry.logEvent("direct");
    EXPECT_EQ(sim::CallRecorder::calls(),
              (std::vector<std::string>{"Localytics tagEvent direct {k=v}", "Flurry logEvent direct"}));
}

}  // namespace
