// A test fixture for the session core and the ads road: fresh Documents and bundle folders the
// simulated platform points at, keystone files written byte by byte, and a full reset of the
// SDK's global state (session core, hub lists and queue, mediation adapter) and of the simulated
// clients and OS services that a session drives afterwards.
#pragma once
#include "sdk/CKorvantaSDK.h"
#include "sdk/KorvantaSDKCore.h"
#include "sdk/ads/AdsNotificationManager.h"
#include "sdk/services/FuseAd.h"
#include "sim/AdSupport.h"
#include "sim/AnalyticsClients.h"
#include "sim/Application.h"
#include "sim/Device.h"
#include "sim/Folders.h"
#include "sim/Fuse.h"
#include "sim/Log.h"
#include "sim/Notifications.h"
#include "sim/PlayHaven.h"
#include "sim/UserVoice.h"
#include "support/ByteWriter.h"
#include "support/KeystoneFormat.h"
#include "support/TestFolders.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace sdktest {

typedef testsupport::KeystoneEntries Entries;  // key string, value
using testsupport::keystoneBytes;

// A keystone with the mediation app id and a zone for every ad type but 8 (direct deals).
inline Entries fullKeystone() {
    return {{"fuse.appid", "fuse-app"},          {"fuse.videofullscreen", "zone-video"},
            {"fuse.rewardedvideo", "zone-reward"}, {"fuse.staticfullscreen", "zone-static"},
            {"fuse.crosspromotion", "zone-cross"}, {"fuse.offers", "zone-offers"},
            {"fuse.iapoffer", "zone-iap"},         {"fuse.virtualgoodoffer", "zone-goods"},
            {"url.eula", "http://example.com/eula"}};
}

// A keystone for every service that a session start drives: analytics, mediation with a video, a
// rewarded and a static zone, cross-promotion, attribution and feedback forms.
inline Entries completeKeystone() {
    return {{"flurry.apikey", "flurry-key"},        {"fuse.appid", "fuse-app"},
            {"fuse.videofullscreen", "zone-video"}, {"fuse.rewardedvideo", "zone-reward"},
            {"ph.token", "ph-token"},               {"ph.secret", "ph-secret"},
            {"mat.appid", "mat-app"},               {"mat.advertiserid", "adv-1234"},
            {"mat.conversionkey", "conv-5678"},     {"uservoice.url", "feedback.example.com"},
            {"uservoice.formid", "42"},             {"url.eula", "http://example.com/eula"},
            {"fuse.staticfullscreen", "zone-static"}};
}

// One record of the reminder data file.
struct Reminder {
    int days;
    int time;  // HHMM
    int id;
    std::string text;
};

// Reminder data: the record count, then per record days, time, id and the text.
inline testsupport::ByteWriter reminderBytes(const std::vector<Reminder>& reminders) {
    testsupport::ByteWriter bytes;
    bytes.i32(static_cast<int32_t>(reminders.size()));
    for (const Reminder& r : reminders) bytes.i32(r.days).i32(r.time).i32(r.id).engineString(r.text);
    return bytes;
}

// Reminder data with no reminders.
inline testsupport::ByteWriter emptyReminderBytes() { return reminderBytes({}); }

class SdkSessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sim::setDocumentsFolder(folders.documents());
        sim::setBundleFolder(folders.bundle());
    }

    void TearDown() override {
        KorvantaSDKCore* core = KorvantaSDKCore::s_Instance;
        if (core != nullptr && core->sessionStarted()) core->stopSession();
        FuseAd::shutdown();
        velmar::AdsNotificationManager::m_CListeners.clear();
        velmar::AdsNotificationManager::m_ObjCListeners.clear();
        velmar::AdsNotificationManager::m_CAdsToPlayWhenLoaded.clear();
        delete core;
        KorvantaSDKCore::s_Instance = nullptr;
        sim::fuse::reset();
        sim::resetDevice();
        sim::resetApplication();
        sim::resetFolders();
        sim::resetPlayHaven();
        sim::resetAnalyticsClients();
        sim::resetNotifications();
        sim::resetUserVoice();
        sim::resetAdSupport();
    }

    std::string inBundle(const std::string& name) const { return folders.bundle() + "/" + name; }
    std::string inDocuments(const std::string& name) const { return folders.documents() + "/" + name; }

    // Both data files in the bundle (no reminders unless given), then a session start (debug by
    // default); answers the start's error code.
    Korvanta::Error startWith(const Entries& keystone, bool debug = true,
                              const testsupport::ByteWriter& reminders = emptyReminderBytes()) {
        keystoneBytes(keystone).writeTo(inBundle(debug ? "Debug.keystone" : "Default.keystone"));
        reminders.writeTo(inBundle("LocalNotificationData.localNotif"));
        Korvanta::Error error = -1;
        testing::internal::CaptureStdout();  // the keystone dump
        CKorvantaSDK::startSession(debug, &error);
        testing::internal::GetCapturedStdout();
        return error;
    }

    // Lines of the simulated system log that start with prefix, in order.
    static std::vector<std::string> logLines(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& line : sim::Log::lines())
            if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
        return found;
    }

    static std::string errorLine(Korvanta::Error code) {
        return std::string("Korvanta Error: ") + KorvantaSDKCore::getStringForError(code) + "@";
    }

    testsupport::TestFolders folders;
};

}  // namespace sdktest
