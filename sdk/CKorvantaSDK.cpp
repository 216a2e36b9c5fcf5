/*
 * Forwards each static call to the KorvantaSDKCore singleton, and the error text lookup to the
 * core's static member.
 */
#include "sdk/CKorvantaSDK.h"
#include "sdk/KorvantaSDKCore.h"

// The shorter start passes true for firstLaunch, so it always counts as the game's first launch.
void CKorvantaSDK::startSession(bool debug, Korvanta::Error* error) { startSession(debug, true, error); }

void CKorvantaSDK::startSession(bool debug, bool firstLaunch, Korvanta::Error* error) {
    KorvantaSDKCore::getInstance()->startSession(debug, firstLaunch, error);
}

void CKorvantaSDK::pauseSession() { KorvantaSDKCore::getInstance()->pauseSession(); }
void CKorvantaSDK::resumeSession() { KorvantaSDKCore::getInstance()->resumeSession(); }
void CKorvantaSDK::stopSession() { KorvantaSDKCore::getInstance()->stopSession(); }
bool CKorvantaSDK::showEULA() { return KorvantaSDKCore::getInstance()->showEULA(); }
bool CKorvantaSDK::showPrivacyPolicy() { return KorvantaSDKCore::getInstance()->showPrivacyPolicy(); }

// The location is handed on unchanged; the core puts it in front of each data file's name.
void CKorvantaSDK::sendKeystoneFilePath(const char* location) {
    KorvantaSDKCore::getInstance()->sendKeystoneFilePath(location);
}

const char* CKorvantaSDK::getStringForError(const Korvanta::Error& error) {
    return KorvantaSDKCore::getStringForError(error);
}
