// Install attribution with the Tune service, started once per session.
#pragma once

class KorvantaKeystone;

class KorvantaAppTracking {
public:
    // Initialises the attribution client with the keystone's "mat.advertiserid" and
    // "mat.conversionkey", hands it the advertising identifier and tracking flag, marks an existing
    // user (the SDK's first launch but not the game's) and measures a session on the game's first
    // launch. Logs its info line first; without a keystone, or without either text (a log line
    // says so), nothing more.
    static void startSession(const KorvantaKeystone* keystone, unsigned char firstLaunch, unsigned char firstSDKLaunch);
};
