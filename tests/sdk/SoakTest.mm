// A long life of the SDK: thousands of sessions driven by a seeded random sequence through the
// public facades and the simulated platform (start, analytics events, ads asked for, shown,
// closed and rewarded, availability answers, pause, resume, stop, and client callbacks that
// arrive after the stop). Run under AddressSanitizer and LeakSanitizer, it shows that no freed
// memory is used and nothing leaks; it also checks that the memory in use stays flat from an
// early to a late checkpoint and that the state machine and the OS side stay as they should.
#import "sdk/KorvantaSDK.h"
#import "sdk/KorvantaAnalytics.h"
#import "sdk/ads/KorvantaAds.h"
#include "SdkSessionFixture.h"
#include "sdk/CKorvantaAnalytics.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sim/AnalyticsClients.h"
#include "sim/CallRecorder.h"
#include "sim/Clock.h"
#include "sim/Notifications.h"
#include "sim/PlayHaven.h"
#include "sim/TimeZone.h"
#include "sim/URLSession.h"
#include "sim/UserVoice.h"
#include "support/LiveObjectCounts.h"
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <cstdio>
#include <functional>
#include <random>

// Bytes in use as AddressSanitizer counts them; absent from a build without it.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

const int CYCLES = 10000;
const int EARLY_CHECKPOINT = 300;           // after the caches of the runtime have filled
const size_t ALLOWED_GROWTH = 64 * 1024;    // below what one lost object per cycle adds up to
const int REMINDERS = 3;

size_t bytesInUse() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

// Standard output goes nowhere while it lives: a session start prints the keystone.
class SilencedStdout {
public:
    SilencedStdout() : m_saved(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~SilencedStdout() {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

// Counts what reaches the game; may stop the session from inside a shown report.
class SoakListener : public CKorvantaAdsListener {
public:
    void adShown(const CKorvantaAdDef&) override {
        ++calls;
        if (stopOnNextShown) {
            stopOnNextShown = false;
            CKorvantaSDK::stopSession();
        }
    }
    void adFailedToDisplay(const CKorvantaAdDef&) override { ++calls; }
    void adHidden(const CKorvantaAdDef&) override { ++calls; }
    void adAvailabilityUpdated(const CKorvantaAdDef&, bool) override { ++calls; }
    void rewardedAdCompleted(const char*, const CKorvantaAdRewardDef&) override { ++calls; }
    long calls = 0;
    bool stopOnNextShown = false;
};

}  // namespace

@interface SoakAdsDelegate : NSObject <KorvantaAdsDelegate> {
@public
    long calls;
}
@end

@implementation SoakAdsDelegate
- (void)adShown:(KorvantaAdDef*)def { (void)def; ++calls; }
- (void)adFailedToDisplay:(KorvantaAdDef*)def { (void)def; ++calls; }
- (void)adHidden:(KorvantaAdDef*)def { (void)def; ++calls; }
- (void)adAvailabilityUpdated:(KorvantaAdDef*)def andAvailability:(BOOL)available { (void)def; (void)available; ++calls; }
- (void)rewardedAdCompleted:(NSString*)zoneId withReward:(KorvantaAdRewardDef*)reward { (void)zoneId; (void)reward; ++calls; }
@end

namespace {

const char* const ZONES[] = {"zone-video", "zone-reward", "zone-static", "zone-cross",
                             "zone-offers", "zone-iap", "zone-goods", "zone-none"};

class Soak : public sdktest::SdkSessionFixture {
protected:
    void SetUp() override {
        SdkSessionFixture::SetUp();
        sim::setTimeZone("UTC");
        sim::setClock(1709629200);  // 2024-03-05 09:00 UTC
        sdktest::Entries keystone = sdktest::fullKeystone();
        keystone.insert(keystone.end(), {{"flurry.apikey", "FLURRYKEY"}, {"ph.token", "token"},
                                         {"ph.secret", "secret"}, {"mat.appid", "mat-app"},
                                         {"mat.advertiserid", "advertiser"}, {"mat.conversionkey", "conversion"},
                                         {"url.privacy", "http://example.com/privacy"},
                                         {"uservoice.url", "feedback.example.com"}, {"uservoice.formid", "7"}});
        sdktest::keystoneBytes(keystone).writeTo(inBundle("Debug.keystone"));
        sdktest::keystoneBytes(keystone).writeTo(inBundle("Default.keystone"));
        testsupport::ByteWriter reminders;
        reminders.i32(REMINDERS);
        for (int id = 1; id <= REMINDERS; ++id) reminders.i32(id).i32(id == 2 ? 0 : 900 + id).i32(id).engineString("Come back");
        reminders.writeTo(inBundle("LocalNotificationData.localNotif"));
        delegate = [[SoakAdsDelegate alloc] init];
    }

    void TearDown() override {
        CKorvantaAds::removeListener(&listener);
        [KorvantaAds removeDelegate:delegate];
        [delegate release];
        SdkSessionFixture::TearDown();
        sim::resetAnalyticsClients();
        sim::resetNotifications();
        sim::resetPlayHaven();
        sim::resetURLSession();
        sim::resetUserVoice();
        sim::useRealClock();
        sim::resetTimeZone();
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool chance(int percent) { return pick(100) < percent; }
    const char* anyZone() { return ZONES[pick(8)]; }
    int state() const { return KorvantaSDKCore::getInstance()->getState(); }

    void start() {
        SilencedStdout silenced;
        const bool debug = chance(50);
        if (chance(50)) {
            Korvanta::Error error = -1;
            CKorvantaSDK::startSession(debug, chance(50), &error);
            EXPECT_EQ(error, expected == KorvantaSDKCore::STATE_STOPPED ? Korvanta::ERROR_NONE
                                                                         : Korvanta::ERROR_SESSION_ALREADY_STARTED);
        } else {
            [KorvantaSDK startSession:debug firstLaunch:chance(50)];
        }
        if (expected == KorvantaSDKCore::STATE_STOPPED) expected = KorvantaSDKCore::STATE_RUNNING;
    }

    void pause() {
        chance(50) ? CKorvantaSDK::pauseSession() : [KorvantaSDK pauseSession];
        if (expected == KorvantaSDKCore::STATE_RUNNING) expected = KorvantaSDKCore::STATE_PAUSED;
    }

    void resume() {
        chance(50) ? CKorvantaSDK::resumeSession() : [KorvantaSDK resumeSession];
        if (expected == KorvantaSDKCore::STATE_PAUSED) expected = KorvantaSDKCore::STATE_RUNNING;
    }

    void stop() {
        chance(50) ? CKorvantaSDK::stopSession() : [KorvantaSDK stopSession];
        expected = KorvantaSDKCore::STATE_STOPPED;
    }

    void logAnalytics() {
        switch (pick(4)) {
            case 0:
                CKorvantaAnalytics::logEvent("level_up");
                break;
            case 1:
                CKorvantaAnalytics::logEventWithList("purchase", 2, "item", "sword", "price", "10");
                break;
            case 2:
                [KorvantaAnalytics logEvent:@"quest" withParameters:[NSDictionary dictionaryWithObject:@"3" forKey:@"step"]];
                break;
            default:
                chance(50) ? (void)CKorvantaAnalytics::logMonetization(99) : (void)[KorvantaAnalytics logMonetization:199];
        }
    }

    void askForAd() {
        const int type = pick(10);
        if (chance(50)) {
            const CKorvantaAdDef def(static_cast<Korvanta::AdType>(type));
            Korvanta::Error error = Korvanta::ERROR_NONE;
            switch (pick(4)) {
                case 0: CKorvantaAds::showAd(def, &error); break;
                case 1: CKorvantaAds::isAdAvailable(def, &error, chance(50)); break;
                case 2: CKorvantaAds::loadAndShowAd(def, &error); break;
                default: CKorvantaAds::loadAd(def);
            }
        } else {
            KorvantaAdDef* def = [KorvantaAdDef defWithAdId:type];
            switch (pick(4)) {
                case 0: [KorvantaAds showAd:def]; break;
                case 1: [KorvantaAds isAdAvailable:def]; break;
                case 2: [KorvantaAds loadAndShowAd:def]; break;
                default: [KorvantaAds loadAd:def];
            }
        }
    }

    // What the outside services and the OS may do at any moment, also after the session stopped.
    void clientCallback() {
        switch (pick(10)) {
            case 0: sim::fuse::startSession(); break;
            case 1: sim::fuse::loginError(); break;
            case 2: sim::fuse::answerLoad(chance(70), chance(90) ? 0 : 5); break;
            case 3: sim::fuse::closeAd(); break;
            case 4: sim::fuse::completeReward(chance(90) ? pick(100) : -1); break;
            case 5: sim::fuse::failDisplay(); break;
            case 6: sim::fuse::setReady(anyZone(), chance(50)); break;
            case 7: sim::fuse::setRewarded(anyZone(), chance(50)); break;
            case 8:
                if (sim::playHavenRunningRequests() > 0) sim::playHavenDisplayContent(0);
                break;
            default:
                if (sim::playHavenRunningRequests() > 0) sim::playHavenDismissContent(0, chance(50) ? "user" : "content");
        }
    }

    void changeListeners() {
        switch (pick(4)) {
            case 0: CKorvantaAds::addListener(&listener); break;
            case 1: CKorvantaAds::removeListener(&listener); break;
            case 2: [KorvantaAds addDelegate:delegate]; break;
            default: [KorvantaAds removeDelegate:delegate];
        }
        listener.stopOnNextShown = chance(10);
    }

    void oneStep() {
        switch (pick(12)) {
            case 0: case 1: logAnalytics(); break;
            case 2: case 3: case 4: askForAd(); break;
            case 5: case 6: case 7: clientCallback(); break;
            case 8: changeListeners(); break;
            case 9: chance(50) ? pause() : resume(); break;
            case 10: chance(50) ? (void)CKorvantaSDK::showEULA() : (void)[KorvantaSDK showPrivacyPolicy]; break;
            default: start();  // refused while a session runs
        }
        // A listener may have stopped the session inside a shown report.
        if (state() == KorvantaSDKCore::STATE_STOPPED) expected = KorvantaSDKCore::STATE_STOPPED;
        ASSERT_EQ(state(), expected);
    }

    void oneSession() {
        start();
        ASSERT_EQ(state(), KorvantaSDKCore::STATE_RUNNING);
        for (int steps = 5 + pick(20); steps > 0 && state() != KorvantaSDKCore::STATE_STOPPED; --steps) {
            oneStep();
            if (HasFatalFailure()) return;
        }
        if (chance(30) && state() == KorvantaSDKCore::STATE_RUNNING) pause();
        stop();
        ASSERT_EQ(state(), KorvantaSDKCore::STATE_STOPPED);
        // The session's ad bridge is gone: nothing is busy and no client holds a delegate of ours.
        EXPECT_TRUE(CKorvantaAds::areAdsDone());
        EXPECT_FALSE(sim::fuse::hasDelegate());
        for (int late = pick(4); late > 0; --late) clientCallback();
        // Each reminder is scheduled at most once however many sessions ran before.
        EXPECT_LE(sim::scheduledNotifications().size(), static_cast<size_t>(REMINDERS));
    }

    // What the simulated platform records for tests grows with every call: forget it per cycle.
    static void forgetRecords() {
        sim::Log::clear();
        sim::CallRecorder::clear();
        sim::resetAnalyticsClients();
        sim::resetApplication();
        sim::resetURLSession();
    }

    std::mt19937 random{20240305};
    int expected = KorvantaSDKCore::STATE_STOPPED;
    SoakListener listener;
    SoakAdsDelegate* delegate = nil;
};

}  // namespace

TEST_F(Soak, ThousandsOfSessionsStayCleanAndFlat) {
    const testsupport::LiveObjectCounts atStart;
    size_t early = 0;
    for (int cycle = 0; cycle < CYCLES; ++cycle) {
        NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
        oneSession();
        forgetRecords();
        [pool drain];
        ASSERT_FALSE(HasFailure()) << "cycle " << cycle;
        // Between sessions no object of the system is alive that was not before the first.
        ASSERT_EQ(atStart.changes(), std::vector<std::string>()) << "cycle " << cycle;
        if (cycle == EARLY_CHECKPOINT) early = bytesInUse();
    }
    const size_t late = bytesInUse();
    EXPECT_LE(late, early + ALLOWED_GROWTH) << "bytes in use grew from " << early << " to " << late;
    EXPECT_GT(listener.calls + delegate->calls, 0) << "no ad report ever reached the game";
}
