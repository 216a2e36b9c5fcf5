#import "sdk/KorvantaSDK.h"
#include "SdkSessionFixture.h"
#include "sim/CallRecorder.h"
#include <filesystem>

using sdktest::Entries;
using sdktest::keystoneBytes;

namespace {

class SessionCore : public sdktest::SdkSessionFixture {};

const char* const NULL_KEYSTONE_LINE = "Korvanta Info: KorvantaSDKCore::initializeComponents has a null keystone";

}  // namespace

TEST_F(SessionCore, StartWithoutDataFilesRunsAndLogsBothMissingFiles) {
    Korvanta::Error error = -1;
    CKorvantaSDK::startSession(true, &error);
    EXPECT_EQ(error, Korvanta::ERROR_LOCAL_NOTIFICATIONS_MISSING);
    EXPECT_TRUE(KorvantaSDKCore::getInstance()->sessionStarted());
    const std::vector<std::string> expected = {errorLine(1), errorLine(3), NULL_KEYSTONE_LINE};
    EXPECT_EQ(sim::Log::lines(), expected);
    EXPECT_TRUE(KorvantaSDKCore::getInstance()->isFirstSDKLaunch());
    EXPECT_TRUE(std::filesystem::is_regular_file(inDocuments(".korvanta")));
    EXPECT_EQ(std::filesystem::file_size(inDocuments(".korvanta")), 0u);
}

TEST_F(SessionCore, StartReportsTheMissingDataFile) {
    const struct {
        bool keystone, reminders;
        Korvanta::Error code;
    } cases[] = {{false, false, 3}, {true, false, 3}, {false, true, 1}, {true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.keystone) + std::to_string(c.reminders));
        std::filesystem::remove(inBundle("Default.keystone"));
        std::filesystem::remove(inBundle("LocalNotificationData.localNotif"));
        if (c.keystone) keystoneBytes(sdktest::fullKeystone()).writeTo(inBundle("Default.keystone"));
        if (c.reminders) sdktest::emptyReminderBytes().writeTo(inBundle("LocalNotificationData.localNotif"));
        delete KorvantaSDKCore::s_Instance;  // a fresh core holds no keystone from an earlier start
        KorvantaSDKCore::s_Instance = nullptr;
        sim::Log::clear();
        Korvanta::Error error = -1;
        CKorvantaSDK::startSession(false, &error);
        EXPECT_EQ(error, c.code);
        EXPECT_TRUE(KorvantaSDKCore::getInstance()->sessionStarted());
        EXPECT_TRUE(logLines("Korvanta Error").empty());  // not in debug mode
        EXPECT_EQ(sim::Log::contains("null keystone"), !c.keystone);
        CKorvantaSDK::stopSession();
    }
}

TEST_F(SessionCore, StartPrintsTheKeystoneAndStartsMediation) {
    keystoneBytes({{"fuse.appid", "the-app"}}).writeTo(inBundle("Debug.keystone"));
    testing::internal::CaptureStdout();
    CKorvantaSDK::startSession(true, nullptr);
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(dump.find("\nKeystone Information:\n"), std::string::npos);
    EXPECT_NE(dump.find("  App ID:\n    the-app\n"), std::string::npos);
    EXPECT_EQ(sim::CallRecorder::matching("Fuse startSession"), std::vector<std::string>{"Fuse startSession the-app"});
    EXPECT_TRUE(sim::fuse::hasDelegate());
}

// Each component needs its keystone texts: absent or empty, it is not started, reaches no client
// and the debug log names it once per missing text; the others start as usual.
TEST_F(SessionCore, ComponentWithoutItsKeystoneTextIsNotStartedAndTheDebugLogSaysSo) {
    const struct {
        const char* component;
        std::vector<const char*> keys;  // the texts it needs
        const char* client;             // the call prefix of its client
    } components[] = {
        {"Analytics", {"flurry.apikey"}, "Flurry "},
        {"Mediated video ads", {"fuse.appid"}, "Fuse startSession"},
        {"Cross-promotion", {"ph.token", "ph.secret"}, "PlayHaven "},
        {"Attribution", {"mat.advertiserid", "mat.conversionkey"}, "Tune "},
        {"Feedback forms", {"uservoice.url"}, "UserVoice "},
    };
    for (const auto& c : components) {
        for (const char* key : c.keys) {
            for (const char* value : {static_cast<const char*>(nullptr), ""}) {
                SCOPED_TRACE(std::string(c.component) + " " + key + (value ? " empty" : " absent"));
                Entries keystone;
                for (const auto& entry : sdktest::completeKeystone())
                    if (entry.first != key) keystone.push_back(entry);
                if (value) keystone.push_back({key, value});
                startWith(keystone);
                EXPECT_TRUE(sim::CallRecorder::matching(c.client).empty());
                const std::vector<std::string> lines = logLines(std::string("Korvanta Debug: ") + c.component + " not started");
                EXPECT_EQ(lines.size(), 1u);
                EXPECT_EQ(logLines("Korvanta Debug: ").size(), 1u);  // every other component started
                EXPECT_TRUE(KorvantaSDKCore::getInstance()->sessionStarted());
                CKorvantaSDK::stopSession();
                sim::Log::clear();
                sim::CallRecorder::clear();
            }
        }
    }
    startWith({}, false);
    EXPECT_TRUE(logLines("Korvanta Debug: ").empty());  // outside debug mode: silent
}

// Attribution hears the game's first-launch flag and whether the SDK's marker file was missing.
TEST_F(SessionCore, AttributionGetsTheLaunchFlags) {
    const Entries keystone = sdktest::completeKeystone();
    auto start = [&](bool firstLaunch) {
        sim::CallRecorder::clear();
        keystoneBytes(keystone).writeTo(inBundle("Default.keystone"));
        sdktest::emptyReminderBytes().writeTo(inBundle("LocalNotificationData.localNotif"));
        testing::internal::CaptureStdout();
        CKorvantaSDK::startSession(false, firstLaunch, nullptr);
        testing::internal::GetCapturedStdout();
        std::vector<std::string> flags = sim::CallRecorder::matching("Tune setExistingUser");
        flags.push_back(sim::CallRecorder::matching("Tune measureSession").empty() ? "not measured" : "measured");
        CKorvantaSDK::stopSession();
        return flags;
    };
    using Flags = std::vector<std::string>;
    EXPECT_EQ(start(true), (Flags{"Tune setExistingUser 0", "measured"}));        // a fresh install
    EXPECT_EQ(start(true), (Flags{"Tune setExistingUser 0", "measured"}));        // the game says first launch again
    EXPECT_EQ(start(false), (Flags{"Tune setExistingUser 0", "not measured"}));  // a second start
    std::filesystem::remove(inDocuments(".korvanta"));
    EXPECT_EQ(start(false), (Flags{"Tune setExistingUser 1", "not measured"}));  // the SDK new to a game played before
}

TEST_F(SessionCore, DataFilesAreLookedUpUnderTheLocationThenTheBundleNeverTheSaveRoot) {
    const std::string location = inDocuments("data");
    std::filesystem::create_directories(location);
    keystoneBytes({{"fuse.appid", "from-location"}}).writeTo(location + "/Debug.keystone");
    keystoneBytes({{"fuse.appid", "from-bundle"}}).writeTo(inBundle("Debug.keystone"));
    keystoneBytes({{"fuse.appid", "from-save-root"}}).writeTo(inDocuments("Debug.keystone"));
    const struct {
        const char* location;
        const char* appId;
    } cases[] = {{"/data/", "from-location"}, {"/data", "from-bundle"}, {nullptr, "from-bundle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location ? c.location : "none");
        const std::string path = c.location ? folders.documents() + c.location : "";
        CKorvantaSDK::sendKeystoneFilePath(c.location ? path.c_str() : nullptr);
        CKorvantaSDK::startSession(true, nullptr);
        EXPECT_EQ(sim::fuse::appId(), c.appId);
        CKorvantaSDK::stopSession();
    }
    std::filesystem::remove(inBundle("Debug.keystone"));
    sim::Log::clear();
    Korvanta::Error error = -1;
    CKorvantaSDK::startSession(true, &error);  // only the save root holds one: not found
    EXPECT_EQ(error, Korvanta::ERROR_LOCAL_NOTIFICATIONS_MISSING);
    EXPECT_EQ(logLines("Korvanta Error").front(), errorLine(1));
}

TEST_F(SessionCore, FirstSdkLaunchIsCountedOnce) {
    CKorvantaSDK::startSession(false, nullptr);
    EXPECT_TRUE(KorvantaSDKCore::getInstance()->isFirstSDKLaunch());
    CKorvantaSDK::stopSession();
    CKorvantaSDK::startSession(false, nullptr);
    EXPECT_FALSE(KorvantaSDKCore::getInstance()->isFirstSDKLaunch());
    CKorvantaSDK::stopSession();

    // A marker shipped in the bundle counts as found; none is created in the save root then.
    std::filesystem::remove(inDocuments(".korvanta"));
    testsupport::ByteWriter().writeTo(inBundle(".korvanta"));
    CKorvantaSDK::startSession(false, nullptr);
    EXPECT_FALSE(KorvantaSDKCore::getInstance()->isFirstSDKLaunch());
    EXPECT_FALSE(std::filesystem::exists(inDocuments(".korvanta")));
}

TEST_F(SessionCore, StateChangesAndTheirErrorsInDebugModeOnly) {
    CKorvantaSDK::pauseSession();  // before any start the debug flag is clear
    CKorvantaSDK::resumeSession();
    CKorvantaSDK::stopSession();
    EXPECT_TRUE(sim::Log::lines().empty());

    startWith(sdktest::fullKeystone());
    KorvantaSDKCore* core = KorvantaSDKCore::getInstance();
    sim::Log::clear();
    const struct {
        void (*call)();
        int state;
        const char* logged;  // the error line's message, or null
    } steps[] = {
        {CKorvantaSDK::resumeSession, KorvantaSDKCore::STATE_RUNNING, "Unknown error."},
        {CKorvantaSDK::pauseSession, KorvantaSDKCore::STATE_PAUSED, nullptr},
        {CKorvantaSDK::pauseSession, KorvantaSDKCore::STATE_PAUSED, KorvantaSDKCore::getStringForError(8)},
        {CKorvantaSDK::resumeSession, KorvantaSDKCore::STATE_RUNNING, nullptr},
        {CKorvantaSDK::pauseSession, KorvantaSDKCore::STATE_PAUSED, nullptr},
        {CKorvantaSDK::stopSession, KorvantaSDKCore::STATE_STOPPED, nullptr},
        {CKorvantaSDK::stopSession, KorvantaSDKCore::STATE_STOPPED, KorvantaSDKCore::getStringForError(8)},
        {CKorvantaSDK::pauseSession, KorvantaSDKCore::STATE_STOPPED, KorvantaSDKCore::getStringForError(8)},
        {CKorvantaSDK::resumeSession, KorvantaSDKCore::STATE_STOPPED, "Unknown error."},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        SCOPED_TRACE(i);
        steps[i].call();
        EXPECT_EQ(core->getState(), steps[i].state);
        const std::vector<std::string> expected =
            steps[i].logged ? std::vector<std::string>{std::string("Korvanta Error: ") + steps[i].logged + "@"}
                            : std::vector<std::string>{};
        EXPECT_EQ(logLines("Korvanta Error: "), expected);
        sim::Log::clear();
    }

    startWith(sdktest::fullKeystone(), false);
    sim::Log::clear();
    CKorvantaSDK::resumeSession();
    CKorvantaSDK::stopSession();
    CKorvantaSDK::stopSession();
    EXPECT_TRUE(logLines("Korvanta Error: ").empty());
}

TEST_F(SessionCore, SecondStartIsRefusedWithErrorSixOnlyThroughTheOutParameter) {
    startWith(sdktest::fullKeystone());
    sim::Log::clear();
    sim::CallRecorder::clear();
    [KorvantaSDK startSession:YES];
    EXPECT_TRUE(sim::Log::lines().empty());
    Korvanta::Error error = 0;
    CKorvantaSDK::startSession(true, &error);
    EXPECT_EQ(error, Korvanta::ERROR_SESSION_ALREADY_STARTED);
    EXPECT_EQ(sim::Log::lines(), std::vector<std::string>{errorLine(6)});
    CKorvantaSDK::pauseSession();
    CKorvantaSDK::startSession(true, &error);
    EXPECT_EQ(KorvantaSDKCore::getInstance()->getState(), KorvantaSDKCore::STATE_PAUSED);
    EXPECT_TRUE(sim::CallRecorder::matching("Fuse startSession").empty());  // nothing started again
}

TEST_F(SessionCore, StopShutsMediationDownAndAStartAfterStopSetsItUpAgain) {
    startWith(sdktest::fullKeystone());
    EXPECT_NE(FuseAd::m_FuseIOS, nullptr);
    CKorvantaSDK::stopSession();
    EXPECT_EQ(FuseAd::m_FuseIOS, nullptr);
    EXPECT_FALSE(sim::fuse::hasDelegate());
    EXPECT_EQ(sim::CallRecorder::matching("Fuse endSession").size(), 1u);
    CKorvantaSDK::startSession(true, nullptr);
    EXPECT_NE(FuseAd::m_FuseIOS, nullptr);
    EXPECT_EQ(sim::CallRecorder::matching("Fuse startSession").size(), 2u);
}

TEST_F(SessionCore, ErrorMessages) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, "No error."},
        {1, "No keystone file was found, Please ensure to include a properly named keystone file in your project"},
        {6, "Attempting to start a session on top of a previously started session. Ensure that there are no "
            "redundant calls to 'startSession'."},
        {7, "Unknown error."},
        {9, "Unknown error."},
        {-1, "Unknown error."},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(CKorvantaSDK::getStringForError(c.code), c.text);
        EXPECT_STREQ([[KorvantaSDK getStringForError:&c.code] UTF8String], c.text);
    }
    for (int code : {4, 5}) {
        const std::string text = CKorvantaSDK::getStringForError(code);
        EXPECT_NE(text, "Unknown error.");
        EXPECT_NE(text.find("available"), std::string::npos);
    }
    EXPECT_NE(std::string(CKorvantaSDK::getStringForError(5)).find("reward"), std::string::npos);
}

TEST_F(SessionCore, KeystoneLocationIsKeptUnlessTooLong) {
    [KorvantaSDK sendKeystoneFilePath:@"/games/data/"];
    EXPECT_EQ(sim::Log::lines(), std::vector<std::string>{"Korvanta Info: /games/data/"});
    EXPECT_STREQ(KorvantaSDKCore::s_KeystonePath, "/games/data/");

    const std::string longest(254, 'a');
    CKorvantaSDK::sendKeystoneFilePath(longest.c_str());
    EXPECT_EQ(std::string(KorvantaSDKCore::s_KeystonePath), longest);
    sim::Log::clear();
    CKorvantaSDK::sendKeystoneFilePath(std::string(255, 'b').c_str());
    EXPECT_EQ(std::string(KorvantaSDKCore::s_KeystonePath), longest);
    ASSERT_EQ(sim::Log::lines().size(), 1u);
    EXPECT_EQ(sim::Log::lines()[0].rfind("Korvanta Error: ", 0), 0u);

    [KorvantaSDK sendKeystoneFilePath:nil];
    EXPECT_STREQ(KorvantaSDKCore::s_KeystonePath, "");
}

TEST_F(SessionCore, PagesOpenFromTheKeystone) {
    EXPECT_FALSE(CKorvantaSDK::showEULA());  // no keystone yet
    startWith(sdktest::fullKeystone());
    EXPECT_TRUE(CKorvantaSDK::showEULA());
    EXPECT_FALSE([KorvantaSDK showPrivacyPolicy]);  // no "url.privacy"
    EXPECT_EQ(sim::openedURLs(), std::vector<std::string>{"http://example.com/eula"});
    sim::setOpenURLAnswer(false);
    EXPECT_FALSE([KorvantaSDK showEULA]);
}

// Each start frees the keystone it replaces, while definitions made from it keep their zones.
TEST_F(SessionCore, DefinitionsKeepTheirZoneAfterTheKeystoneIsReplaced) {
    startWith(sdktest::fullKeystone());
    const CKorvantaAdDef video(Korvanta::VIDEO_FULLSCREEN);
    CKorvantaSDK::stopSession();
    startWith({{"fuse.appid", "fuse-app"}, {"fuse.videofullscreen", "zone-new"}});
    EXPECT_STREQ(video.zoneId, "zone-video");
    EXPECT_STREQ(CKorvantaAdDef(Korvanta::VIDEO_FULLSCREEN).zoneId, "zone-new");
}
