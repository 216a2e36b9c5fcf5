// Sample host program: plays a game that uses the Korvanta SDK. It writes its own keystone and
// reminder data with the engine's file API into the data folder given as its argument (the
// simulated Documents and bundle folders live there), starts a session through the C++ facade,
// shows a video and a rewarded ad with the simulated mediation service answering, pauses,
// resumes and stops; then starts and stops a session through the Objective-C facade. Every
// listener call is printed; the SDK's log lines go to standard error.
#import <Foundation/Foundation.h>
#import "sdk/KorvantaSDK.h"
#import "sdk/ads/KorvantaAds.h"
#include "engine/StringUtil.h"
#include "engine/io/tarv_file.h"
#include "sdk/CKorvantaSDK.h"
#include "sdk/ads/CKorvantaAds.h"
#include "sim/Folders.h"
#include "sim/Fuse.h"
#include "sim/Log.h"
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const char* zoneOf(const char* zone) { return zone ? zone : "(none)"; }

class PrintingListener : public CKorvantaAdsListener {
public:
    void adShown(const CKorvantaAdDef& def) override { print("adShown", def); }
    void adFailedToDisplay(const CKorvantaAdDef& def) override { print("adFailedToDisplay", def); }
    void adHidden(const CKorvantaAdDef& def) override { print("adHidden", def); }
    void adAvailabilityUpdated(const CKorvantaAdDef& def, bool available) override {
        std::printf("[C++ listener] adAvailabilityUpdated type %d zone %s: %s\n", def.type, zoneOf(def.zoneId),
                    available ? "available" : "not available");
    }
    void rewardedAdCompleted(const char* zoneId, const CKorvantaAdRewardDef& reward) override {
        std::printf("[C++ listener] rewardedAdCompleted zone %s, reward %u\n", zoneOf(zoneId), reward.amount);
    }

private:
    static void print(const char* call, const CKorvantaAdDef& def) {
        std::printf("[C++ listener] %s type %d zone %s\n", call, def.type, zoneOf(def.zoneId));
    }
};

// The keystone as the game's build would ship it: each key string's hash, then its value.
bool writeKeystone(const char* name) {
    const char* const entries[][2] = {
        {"flurry.apikey", "FLURRY-SAMPLE-KEY"},      {"ph.token", "sample-token"},
        {"ph.secret", "sample-secret"},              {"fuse.appid", "sample-fuse-app"},
        {"fuse.videofullscreen", "zone-video"},      {"fuse.rewardedvideo", "zone-rewarded"},
        {"fuse.staticfullscreen", "zone-static"},    {"url.eula", "https://example.com/eula"},
        {"url.privacy", "https://example.com/privacy"},
    };
    velmar::_tarv_file_t* file = velmar::tarv_file_safe_open(name, 1);
    if (file == nullptr) return false;
    velmar::tarv_file_write_u16(file, sizeof(entries) / sizeof(entries[0]));
    for (const auto& entry : entries) {
        velmar::tarv_file_write_u32(file, velmar::StringUtil::hashString(entry[0]));
        velmar::tarv_file_write_cstr(file, entry[1]);
    }
    const bool written = !velmar::tarv_file_eof(file);
    velmar::tarv_file_close(file);
    return written;
}

// One reminder: tomorrow at 19:30.
bool writeReminders(const char* name) {
    velmar::_tarv_file_t* file = velmar::tarv_file_safe_open(name, 1);
    if (file == nullptr) return false;
    velmar::tarv_file_write_s32(file, 1);
    velmar::tarv_file_write_s32(file, 1);     // days ahead
    velmar::tarv_file_write_s32(file, 1930);  // time of day, HHMM
    velmar::tarv_file_write_s32(file, 7);     // notification id
    velmar::tarv_file_write_cstr(file, "Your crops are ready to harvest!");
    const bool written = !velmar::tarv_file_eof(file);
    velmar::tarv_file_close(file);
    return written;
}

void step(const char* text) { std::printf("\n== %s\n", text); }

}  // namespace

@interface PrintingDelegate : NSObject <KorvantaAdsDelegate>
@end

@implementation PrintingDelegate
- (void)adShown:(KorvantaAdDef*)def {
    std::printf("[ObjC delegate] adShown: type %d zone %s\n", def->type, zoneOf([def->zoneId UTF8String]));
}
- (void)adFailedToDisplay:(KorvantaAdDef*)def {
    std::printf("[ObjC delegate] adFailedToDisplay: type %d zone %s\n", def->type, zoneOf([def->zoneId UTF8String]));
}
- (void)adHidden:(KorvantaAdDef*)def {
    std::printf("[ObjC delegate] adHidden: type %d zone %s\n", def->type, zoneOf([def->zoneId UTF8String]));
}
- (void)adAvailabilityUpdated:(KorvantaAdDef*)def andAvailability:(BOOL)available {
    std::printf("[ObjC delegate] adAvailabilityUpdated: type %d zone %s: %s\n", def->type,
                zoneOf([def->zoneId UTF8String]), available ? "available" : "not available");
}
- (void)rewardedAdCompleted:(NSString*)zoneId withReward:(KorvantaAdRewardDef*)reward {
    std::printf("[ObjC delegate] rewardedAdCompleted: zone %s, reward %lu\n", zoneOf([zoneId UTF8String]),
                reward->amount);
}
@end

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    sim::Log::setEcho(true);

    // The app's sandbox lives in the data folder, never in the real home.
    const std::filesystem::path data = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(data / "Documents");
    std::filesystem::create_directories(data / "Sample.app");
    sim::setDocumentsFolder((data / "Documents").string());
    sim::setBundleFolder((data / "Sample.app").string());

    step("Writing the sample data files into Documents/config/");
    velmar::tarv_file_init();
    if (!writeKeystone("config/Debug.keystone") || !writeReminders("config/LocalNotificationData.localNotif")) {
        std::fprintf(stderr, "could not write the sample data files under %s\n", data.c_str());
        return 1;
    }
    CKorvantaSDK::sendKeystoneFilePath((velmar::tarv_ios_save_path + "config/").c_str());

    PrintingListener listener;
    PrintingDelegate* delegate = [[PrintingDelegate alloc] init];
    CKorvantaAds::addListener(&listener);
    [KorvantaAds addDelegate:delegate];

    step("Starting a debug session through CKorvantaSDK");
    Korvanta::Error error = Korvanta::ERROR_NONE;
    CKorvantaSDK::startSession(true, &error);
    std::printf("startSession: error %d (%s)\n", error, CKorvantaSDK::getStringForError(error));
    sim::fuse::startSession();  // the mediation service confirms the session

    step("Video ad: loaded on request, played once the service has it");
    const CKorvantaAdDef video(Korvanta::VIDEO_FULLSCREEN);
    error = Korvanta::ERROR_NONE;
    CKorvantaAds::loadAndShowAd(video, &error);
    std::printf("loadAndShowAd: nothing ready yet, queued (error %d)\n", error);
    sim::fuse::answerLoad(true);  // the service has an ad for the zone: the queued ad plays
    std::printf("ads done while the video plays: %s\n", CKorvantaAds::areAdsDone() ? "yes" : "no");
    sim::fuse::closeAd();
    std::printf("ads done after it closed: %s\n", CKorvantaAds::areAdsDone() ? "yes" : "no");

    step("Rewarded ad through KorvantaAds");
    KorvantaAdDef* rewarded = [KorvantaAdDef defWithAdId:Korvanta::REWARDED_VIDEO];
    [KorvantaAds loadAd:rewarded];
    sim::fuse::setRewarded("zone-rewarded", true);
    sim::fuse::answerLoad(true);  // the service has a rewarded ad for the zone
    std::printf("showAd: %s\n", [KorvantaAds showAd:rewarded] ? "YES" : "NO");
    sim::fuse::completeReward(25);  // the player watched it to the end

    step("Pause, resume, stop");
    CKorvantaSDK::pauseSession();
    CKorvantaSDK::resumeSession();
    CKorvantaSDK::stopSession();

    step("A second run through KorvantaSDK (not the SDK's first launch any more)");
    [KorvantaSDK startSession:YES firstLaunch:NO];
    std::printf("EULA opened: %s\n", [KorvantaSDK showEULA] ? "YES" : "NO");
    [KorvantaSDK pauseSession];
    [KorvantaSDK resumeSession];
    [KorvantaSDK stopSession];

    [KorvantaAds removeDelegate:delegate];
    CKorvantaAds::removeListener(&listener);
    [delegate release];
    [pool drain];
    return 0;
}
