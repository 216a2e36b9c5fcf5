// Cross-promotion content of the PlayHaven service, shown full screen for a placement. The session
// sets this adapter up at each start and resume and shuts it down at stop; the game shows and
// preloads placements itself. Displays and dismissals reach the ads listeners as cross-promotion
// ads (type 4); no availability and no rewards are reported.
#pragma once

#ifdef __OBJC__
@class PlayHavenIOS;
#else
// C++ names the same class types, so a function taking them has one link name in both languages.
struct PlayHavenIOS;
#endif

class PlayHavenAd {
public:
    // Creates the bridge on the first call, then has it send an app-open request with the token
    // and secret. Nothing below iOS 7 or when either text is null or empty. The flag is not used.
    static void setup(const char* token, const char* secret, unsigned char flag);
    // Sends a content request for the placement, shown at once. Nothing without a bridge or placement.
    static void showAd(const char* placement);
    // Preloads a content request for the placement. Nothing without a bridge or placement.
    static void preloadAdForZoneID(const char* placement);
    // From the client's content-displayed callback to its content-dismissed one; false without a bridge.
    static bool isBusy();
    static bool isShown();
    // Shuts the bridge down and releases it; its running requests no longer call it. Nothing
    // without a bridge.
    static void shutdown();

    static PlayHavenIOS* m_PlayHavenIOS;  // owned (one reference); null until setup and after shutdown
};
