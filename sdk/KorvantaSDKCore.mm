#import <Foundation/Foundation.h>
#include "sdk/KorvantaSDKCore.h"
#include "engine/io/tarv_file.h"
#include "engine/Singleton.h"
#include "engine/StringToValue.h"
#include "sdk/KorvantaLocalNotificationManager.h"
#include "sdk/ads/AdsNotificationManager.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/services/KorvantaAppTracking.h"
#include "sdk/services/ConnectivityUtil.h"
#include <cstring>
#include <string>

namespace {

using Reminders = Singleton<KorvantaLocalNotificationManager>;

// The reminder manager, made on first use.
KorvantaLocalNotificationManager* reminders() {
    Reminders::setup();
    return Reminders::instance;
}

const char* const FIRST_LAUNCH_MARKER = ".korvanta";
const char* const DEBUG_KEYSTONE = "Debug.keystone";
const char* const DEFAULT_KEYSTONE = "Default.keystone";
const char* const LOCAL_NOTIFICATION_DATA = "LocalNotificationData.localNotif";

const char* const UNKNOWN_ERROR = "Unknown error.";
const char* const ERROR_MESSAGES[] = {
    "No error.",
    "No keystone file was found, Please ensure to include a properly named keystone file in your project",
    "There was an error parsing the keystone file. Possibly due to file corruption. Please contact support "
    "to ensure you have a valid keystone file.",
    "No local notification data file was found, Please ensure to include a properly named keystone file in "
    "your project",
    "No ad of the requested type is available.",
    "A rewarded ad was requested but only an ad without a reward is available.",
    "Attempting to start a session on top of a previously started session. Ensure that there are no "
    "redundant calls to 'startSession'.",
    UNKNOWN_ERROR,
    "Operation could not be performed because the session has not been started or has been stopped.",
};

}  // namespace

KorvantaSDKCore* KorvantaSDKCore::s_Instance = nullptr;
char KorvantaSDKCore::s_KeystonePath[255];

KorvantaSDKCore* KorvantaSDKCore::getInstance() {
    if (s_Instance == nullptr) s_Instance = new KorvantaSDKCore();
    return s_Instance;
}

KorvantaSDKCore::KorvantaSDKCore()
    : m_debug(false), m_firstLaunch(false), m_firstSDKLaunch(false), m_Keystone(nullptr), m_state(STATE_STOPPED) {
    std::memset(s_KeystonePath, 0, sizeof(s_KeystonePath));
}

KorvantaSDKCore::~KorvantaSDKCore() { delete m_Keystone; }

void KorvantaSDKCore::startSession(bool debug, bool firstLaunch, Korvanta::Error* error) {
    if (m_state != STATE_STOPPED) {
        if (error != nullptr) {
            *error = Korvanta::ERROR_SESSION_ALREADY_STARTED;
            logError(*error);
        }
        return;
    }
    m_debug = debug;
    m_firstLaunch = firstLaunch;
    Korvanta::Error code = Korvanta::ERROR_NONE;
    initializeCoreSystems();
    initializeData(code);
    initializeComponents(code);
    m_state = STATE_RUNNING;
    if (error != nullptr) *error = code;
}

void KorvantaSDKCore::initializeCoreSystems() { velmar::tarv_file_init(); }

void KorvantaSDKCore::initializeData(Korvanta::Error& error) {
    m_firstSDKLaunch = resolveFirstSDKLaunch();
    Korvanta::Error keystoneCode = Korvanta::ERROR_NONE;
    parseKeystone(keystoneCode);
    Korvanta::Error reminderCode = Korvanta::ERROR_NONE;
    parseLocalNotifications(reminderCode);
    // Reading the reminders must not hide a missing keystone: both missing reads 3, as before.
    error = reminderCode != Korvanta::ERROR_NONE ? reminderCode : keystoneCode;
}

bool KorvantaSDKCore::resolveFirstSDKLaunch() {
    if (velmar::tarv_file_exists(FIRST_LAUNCH_MARKER)) return false;
    velmar::tarv_file_close(velmar::tarv_file_safe_open(FIRST_LAUNCH_MARKER, 1));
    return true;
}

void KorvantaSDKCore::parseKeystone(Korvanta::Error& error) {
    velmar::_tarv_file_t* file = velmar::tarv_file_open(m_debug ? DEBUG_KEYSTONE : DEFAULT_KEYSTONE, 0, 0, s_KeystonePath);
    if (file == nullptr) {
        error = Korvanta::ERROR_KEYSTONE_MISSING;
        logError(error);
        return;
    }
    // Definitions made from the old keystone keep their zones: its texts are interned.
    delete m_Keystone;
    m_Keystone = KorvantaKeystone::createFromFile(file, error);
    m_Keystone->print();
    velmar::tarv_file_close(file);
}

void KorvantaSDKCore::parseLocalNotifications(Korvanta::Error& error) {
    velmar::_tarv_file_t* file = velmar::tarv_file_open(LOCAL_NOTIFICATION_DATA, 0, 0, s_KeystonePath);
    if (file == nullptr) {
        error = Korvanta::ERROR_LOCAL_NOTIFICATIONS_MISSING;
        logError(error);
        return;
    }
    reminders()->fileIn(file, error);
    velmar::tarv_file_close(file);
}

// Order matters: analytics, mediated video ads, cross-promotion, cancellation of the reminders
// left from the last run, attribution, feedback forms.
void KorvantaSDKCore::initializeComponents(Korvanta::Error&) {
    if (m_Keystone == nullptr) {
        logInfo("KorvantaSDKCore::initializeComponents has a null keystone");
        // The reminders were read all the same, and the next pause or stop schedules them: what
        // the last run left must go, or every launch adds a copy of each.
        reminders()->clearLocalNotifications();
        return;
    }
    if (const char* key = requiredText(m_Keystone, KorvantaKeystone::FLURRY_APIKEY, "Analytics"))
        velmar::Analytics::startSession(velmar::ANALYTICS_FLURRY, key, m_debug);
    if (const char* appId = requiredText(m_Keystone, KorvantaKeystone::FUSE_APPID, "Mediated video ads"))
        velmar::AdsNotificationManager::setupVideoAds(appId, m_Keystone->getFuseZoneIds(), m_debug);
    setupCrossPromotion();
    reminders()->clearLocalNotifications();
    KorvantaAppTracking::startSession(m_Keystone, m_firstLaunch, m_firstSDKLaunch);
    if (const char* site = requiredText(m_Keystone, KorvantaKeystone::USERVOICE_URL, "Feedback forms"))
        KorvantaUserFeedback::setup(site, velmar::stringToInteger(m_Keystone->getAttributeValue(KorvantaKeystone::USERVOICE_FORMID)));
}

void KorvantaSDKCore::setupCrossPromotion() {
    const char* token = requiredText(m_Keystone, KorvantaKeystone::PH_TOKEN, "Cross-promotion");
    const char* secret = requiredText(m_Keystone, KorvantaKeystone::PH_SECRET, "Cross-promotion");
    if (token != nullptr && secret != nullptr)
        velmar::AdsNotificationManager::setupCrossPromotionAds(token, secret, m_debug);
}

const char* KorvantaSDKCore::requiredText(const KorvantaKeystone* keystone, KorvantaKeystone::KeystoneAttribute attribute,
                                         const char* component) {
    const char* text = keystone ? keystone->getAttributeValue(attribute) : nullptr;
    if (text != nullptr && text[0] != '\0') return text;
    std::string line = std::string(component) + " not started: the keystone has no value for attribute " +
                       std::to_string(static_cast<int>(attribute));
    logDebug(line.c_str());
    return nullptr;
}

void KorvantaSDKCore::pauseSession() {
    if (m_state != STATE_RUNNING) {
        logError(Korvanta::ERROR_SESSION_NOT_STARTED);
        return;
    }
    velmar::Analytics::pauseSession();
    reminders()->scheudleLocalNotifications();
    m_state = STATE_PAUSED;
}

void KorvantaSDKCore::resumeSession() {
    if (m_state != STATE_PAUSED) {
        logError(Korvanta::ERROR_SESSION_NOT_PAUSED);
        return;
    }
    velmar::Analytics::resumeSession();
    if (m_Keystone != nullptr) setupCrossPromotion();
    reminders()->clearLocalNotifications();
    m_state = STATE_RUNNING;
}

void KorvantaSDKCore::stopSession() {
    if (m_state == STATE_STOPPED) {
        logError(Korvanta::ERROR_SESSION_NOT_STARTED);
        return;
    }
    velmar::Analytics::stopSession();
    velmar::AdsNotificationManager::shutdown();
    // Pause has already scheduled the reminders: stopping from paused leaves those in place.
    if (m_state == STATE_RUNNING) reminders()->scheudleLocalNotifications();
    reminders()->unloadAllLocalNotifications();
    m_state = STATE_STOPPED;
}

bool KorvantaSDKCore::showEULA() { return openKeystonePage(KorvantaKeystone::URL_EULA); }

bool KorvantaSDKCore::showPrivacyPolicy() { return openKeystonePage(KorvantaKeystone::URL_PRIVACY); }

void KorvantaSDKCore::showUserFeedbackForm(const Korvanta::UserFeedbackType& type) {
    KorvantaUserFeedback::showUserFeedbackForm(type);
}

bool KorvantaSDKCore::openKeystonePage(KorvantaKeystone::KeystoneAttribute attribute) const {
    const char* url = m_Keystone ? m_Keystone->getAttributeValue(attribute) : nullptr;
    return url != nullptr && url[0] != '\0' && velmar::ConnectivityUtil::connectToURL(url);
}

void KorvantaSDKCore::sendKeystoneFilePath(const char* location) {
    if (location == nullptr) {
        std::memset(s_KeystonePath, 0, sizeof(s_KeystonePath));
        return;
    }
    if (std::strlen(location) >= sizeof(s_KeystonePath)) {
        // Cutting the text would point the data files at another folder: keep the last good one.
        NSLog(@"Korvanta Error: %s@", "The keystone file path is longer than 254 characters and was ignored.");
        return;
    }
    logInfo(location);
    std::strncpy(s_KeystonePath, location, sizeof(s_KeystonePath) - 1);
}

void KorvantaSDKCore::logInfo(const char* text) { NSLog(@"Korvanta Info: %s", text ? text : "(null)"); }

void KorvantaSDKCore::logError(const Korvanta::Error& error) {
    if (!getInstance()->m_debug) return;
    NSLog(@"Korvanta Error: %s@", getStringForError(error));
}

void KorvantaSDKCore::logDebug(const char* text) {
    if (getInstance()->m_debug) NSLog(@"Korvanta Debug: %s", text);
}

const char* KorvantaSDKCore::getStringForError(const Korvanta::Error& error) {
    const uint32_t code = static_cast<uint32_t>(error);
    return code < sizeof(ERROR_MESSAGES) / sizeof(ERROR_MESSAGES[0]) ? ERROR_MESSAGES[code] : UNKNOWN_ERROR;
}
