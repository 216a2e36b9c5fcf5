#include <gtest/gtest.h>
#include "engine/StringUtil.h"
#include "sdk/KorvantaKeystone.h"
#include "sdk/services/KorvantaAppTracking.h"
#include "sim/AdSupport.h"
#include "sim/CallRecorder.h"
#include "sim/Log.h"

namespace {

using Calls = std::vector<std::string>;

class AppTrackingTest : public testing::Test {
protected:
    void SetUp() override { sim::resetAdSupport(); }
    void TearDown() override { sim::resetAdSupport(); }
    void add(const char* key, const char* value) { m_keystone.addAttribute(velmar::StringUtil::hashString(key), value); }
    void addIdAndKey() {
        add("mat.advertiserid", "adv-1234");
        add("mat.conversionkey", "conv-5678");
    }
    KorvantaKeystone m_keystone;
};

TEST_F(AppTrackingTest, FirstLaunchRulesDecideExistingUserAndMeasuredSession) {
    struct Case { bool firstLaunch, firstSDKLaunch, existingUser, measured; };
    const Case cases[] = {
        {true, true, false, true},    // a fresh install of the game
        {false, true, true, false},   // the SDK arrives in a game played before
        {false, false, false, false}, // a later launch
        {true, false, false, true},   // the game says first launch, the SDK ran before
    };
    addIdAndKey();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game first " << c.firstLaunch << ", SDK first " << c.firstSDKLaunch);
        sim::CallRecorder::clear();
        KorvantaAppTracking::startSession(&m_keystone, c.firstLaunch, c.firstSDKLaunch);
        Calls expected = {"Tune initialize adv-1234 conv-5678",
                          std::string("Tune setAdvertisingIdentifier ") + sim::DEFAULT_ADVERTISING_IDENTIFIER + " 1",
                          c.existingUser ? "Tune setExistingUser 1" : "Tune setExistingUser 0"};
        if (c.measured) expected.push_back("Tune measureSession");
        EXPECT_EQ(expected, sim::CallRecorder::matching("Tune "));
    }
}

TEST_F(AppTrackingTest, LogsItsLinesAndHandsOverTheAdvertisingIdentifierWithTheTrackingFlag) {
    addIdAndKey();
    sim::setAdvertisingIdentifier("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    sim::setAdvertisingTrackingEnabled(false);
    KorvantaAppTracking::startSession(&m_keystone, 0, 0);
    EXPECT_EQ(Calls({"Korvanta Info: KorvantaAppTracking::startSession", "appleAdvertisingEnabled: 0 "}),
              sim::Log::lines());
    EXPECT_EQ(Calls({"Tune setAdvertisingIdentifier 0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0 0"}),
              sim::CallRecorder::matching("Tune setAdvertisingIdentifier"));
}

TEST_F(AppTrackingTest, WithoutKeystoneOnlyTheInfoLineIsWritten) {
    KorvantaAppTracking::startSession(nullptr, 1, 1);
    EXPECT_EQ(Calls({"Korvanta Info: KorvantaAppTracking::startSession"}), sim::Log::lines());
    EXPECT_TRUE(sim::CallRecorder::matching("Tune ").empty());
}

// An absent or empty id or key starts nothing; outside debug mode only the info line is written.
TEST_F(AppTrackingTest, MissingOrEmptyIdOrKeySkipsTheClient) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"adv-1234", nullptr}, {nullptr, "conv-5678"}, {"", "conv-5678"}, {"adv-1234", ""}};
    for (const auto& [id, key] : cases) {
        KorvantaKeystone keystone;
        if (id) keystone.addAttribute(velmar::StringUtil::hashString("mat.advertiserid"), id);
        if (key) keystone.addAttribute(velmar::StringUtil::hashString("mat.conversionkey"), key);
        sim::Log::clear();
        KorvantaAppTracking::startSession(&keystone, 1, 1);
        EXPECT_TRUE(sim::CallRecorder::matching("Tune ").empty());
        EXPECT_EQ(Calls({"Korvanta Info: KorvantaAppTracking::startSession"}), sim::Log::lines());
    }
}

}  // namespace
