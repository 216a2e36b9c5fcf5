// The mediation ad adapter (Fuse service): zone ids in, messages to the one bridge out. Static
// members only; without a bridge every operation does nothing or answers false.
#pragma once

#ifdef __OBJC__
@class FuseIOS;
#else
// C++ names the same class types, so a function taking them has one link name in both languages.
struct FuseIOS;
#endif

class FuseAd {
public:
    // Creates the bridge when missing and (re)starts the client's session; nothing for a null or
    // empty app id or below iOS 7. The flag is not used.
    static void setup(const char* appId, unsigned char flag);
    static void showVideo(const char* zoneId);           // has the client show the zone
    static void preloadAdForZoneID(const char* zoneId);  // loads the zone (one load at a time, others queue)
    static bool isAdAvailable(const char* zoneId);       // whether an ad of the zone is ready
    static bool isRewardedAdAvailable(const char* zoneId);  // ready, and the zone carries a reward
    static bool isBusy();   // from a show until the ad closes, is rewarded or fails to display
    static bool isShown();  // always false: nothing sets it
    static void shutdown(); // ends the client's session and releases the bridge

    static FuseIOS* m_FuseIOS;  // the one bridge (owned), or null
};
