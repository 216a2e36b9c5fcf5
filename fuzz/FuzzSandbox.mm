#import <Foundation/Foundation.h>
#include "FuzzSandbox.h"
#include "engine/io/tarv_file.h"
#include "sdk/KorvantaLocalNotificationManager.h"
#include "sdk/KorvantaSDKCore.h"
#include "sdk/ads/AdsNotificationManager.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/services/FuseAd.h"
#include "sdk/services/PlayHavenAd.h"
#include "sim/AdColony.h"
#include "sim/AnalyticsClients.h"
#include "sim/Application.h"
#include "sim/CallRecorder.h"
#include "sim/Clock.h"
#include "sim/Folders.h"
#include "sim/Fuse.h"
#include "sim/Log.h"
#include "sim/MoPub.h"
#include "sim/Notifications.h"
#include "sim/PlayHaven.h"
#include "sim/TimeZone.h"
#include "sim/URLSession.h"
#include "sim/UserVoice.h"
#include "support/FoundationStartup.h"
#include "support/TestFolders.h"
#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

namespace {

testsupport::TestFolders* s_folders = nullptr;

void removeSandbox() {
    delete s_folders;
    s_folders = nullptr;
}

}  // namespace

void setUpSandbox() {
    if (s_folders != nullptr) return;
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];  // callers need none of their own
    testsupport::initializeFoundation();
    s_folders = new testsupport::TestFolders();
    std::atexit(removeSandbox);
    // A time zone with daylight saving, at a fixed moment: the reminders' fire times depend on both.
    sim::setTimeZone("Europe/Berlin");
    sim::setClock(1711846800);  // 2024-03-31 03:00 local, the first hour of summer time
    // libFuzzer reports on standard error; the keystone dump of every input would drown it.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) fail("cannot silence standard output");
    velmar::tarv_file_init();  // the file layer's roots are the sandbox's folders
    [pool drain];
}

std::string inDocuments(const std::string& name) { return s_folders->documents() + "/" + name; }

std::string inBundle(const std::string& name) { return s_folders->bundle() + "/" + name; }

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    // A new file rather than a truncated one: the file system writes a truncated file through to
    // the disk at its close, which would make disk speed the speed of the run.
    std::remove(path.c_str());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) fail("cannot write the input file");
    bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) fail("cannot write the input file");
}

void resetSdk() {
    KorvantaSDKCore* core = KorvantaSDKCore::s_Instance;
    if (core != nullptr && core->sessionStarted()) core->stopSession();
    FuseAd::shutdown();
    PlayHavenAd::shutdown();
    velmar::Analytics::stopSession();
    velmar::AdsNotificationManager::m_CListeners.clear();
    velmar::AdsNotificationManager::m_ObjCListeners.clear();
    velmar::AdsNotificationManager::m_CAdsToPlayWhenLoaded.clear();
    delete core;
    KorvantaSDKCore::s_Instance = nullptr;
    if (KorvantaLocalNotificationManager* reminders = Singleton<KorvantaLocalNotificationManager>::instance)
        reminders->unloadAllLocalNotifications();
    std::remove(inDocuments(".korvanta").c_str());

    sim::fuse::reset();
    sim::adcolony::reset();
    sim::mopub::reset();
    sim::resetPlayHaven();
    sim::resetAnalyticsClients();
    sim::resetNotifications();
    sim::resetApplication();
    sim::resetURLSession();
    sim::resetUserVoice();
    sim::clearBackupMarks();
    sim::Log::clear();
    sim::CallRecorder::clear();
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz expectation broken: %s\n", what);
    std::abort();
}

}  // namespace fuzzsupport
