// Interstitial ads of the MoPub service, driven by the game: full-screen ads addressed by ad unit id.
// The session never sets this adapter up; the game passes its keywords and ad unit ids. Ads that
// come on screen and leave it reach the ads listeners as static fullscreen ads (type 3).
#pragma once
#include <cstdarg>
#include <vector>

#ifdef __OBJC__
@class MoPubIOS;
#else
// C++ names the same class types, so a function taking them has one link name in both languages.
struct MoPubIOS;
#endif

class MoPub {
public:
    // Replaces the bridge with a new one and configures each listed unit with the keywords.
    // Null ids are skipped; null keywords configure none. The variadic forms read exactly count ids.
    static void setupAdUnits(const char* keywords, int count, ...);
    static void setupAdUnits(const char* keywords, int count, va_list adUnitIds);
    static void setupAdUnits(const char* keywords, const std::vector<const char*>& adUnitIds);
    // Releases the bridge; the client's controllers stop calling it. Nothing without a bridge.
    static void shutDown();
    // Whether the unit's interstitial is loaded; false without a bridge or without an id.
    static bool isAdAvailable(const char* adUnitId);
    // Presents the unit's ready interstitial over the application's root view controller;
    // false (nothing shown) when it is not ready, there is no root view controller, no bridge or no id.
    static bool showInterstitial(const char* adUnitId);
    // Loads the unit's interstitial, shown as soon as it loads when showOnLoad is non-zero.
    // Nothing without a bridge or without an id.
    static void loadInterstitial(const char* adUnitId, unsigned char showOnLoad);
    // Waiting for a show-on-load ad, or an interstitial ready to show or on screen; false without a bridge.
    static bool isBusy();
    // Whether the last show found the unit's interstitial ready; false without a bridge.
    static bool getShownResult();

private:
    static MoPubIOS* m_MoPubIOS;  // owned (one reference); null until setupAdUnits and after shutDown
};
