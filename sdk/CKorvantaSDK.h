// The C++ host facade of the session core (static members only). Only the start calls report
// errors, through the optional out-parameter; the others write to the debug log.
#pragma once
#include "sdk/KorvantaError.h"

class CKorvantaSDK {
public:
    static void startSession(bool debug, Korvanta::Error* error);  // counts as the game's first launch
    static void startSession(bool debug, bool firstLaunch, Korvanta::Error* error);
    static void pauseSession();
    static void resumeSession();
    static void stopSession();
    static bool showEULA();           // true when the operating system opened the page
    static bool showPrivacyPolicy();
    static void sendKeystoneFilePath(const char* location);  // text put in front of each data file's name
    static const char* getStringForError(const Korvanta::Error& error);
};
