// Video ads of the AdColony service, driven by the game: plain and rewarded videos for zones.
// The session never sets this adapter up; the game passes its app id and zone ids. Shows, ends of
// ads, rewards and availability changes reach the ads listeners as video fullscreen ads (type 1).
#pragma once
#include <vector>

#ifdef __OBJC__
@class AdColonyIOS;
#else
// C++ names the same class types, so a function taking them has one link name in both languages.
struct AdColonyIOS;
#endif

class AdColonyAd {
public:
    // Configures the client with the app id and zones (null zone ids skipped), creating the bridge
    // on the first call. Nothing below iOS 7 or without an app id.
    static void setup(const char* appId, const std::vector<const char*>& zoneIds, unsigned char logging);
    // Tells the client the user's age. Nothing without a bridge.
    static void setAge(int age);
    // Plays a video of the zone and reports it shown at once. Nothing without a bridge or zone.
    static void showVideo(const char* zoneId);
    // Whether the zone has an ad ready; false without a bridge or zone.
    static bool isAdAvailable(const char* zoneId);
    // Whether the zone has an ad ready that gives a reward above 0; false without a bridge or zone.
    static bool isRewardedAdAvailable(const char* zoneId);
    // Whether the zone is switched off; true without a bridge or zone.
    static bool isAdDisabled(const char* zoneId);
    // From a show until the client reports the attempt finished or a reward; false without a bridge.
    static bool isBusy();
    // Never set by the bridge: false.
    static bool isShown();
    // Releases the bridge; the client's later calls to it are ignored. Nothing without a bridge.
    static void shutdown();

private:
    static AdColonyIOS* m_AdColonyIOS;  // owned (one reference); null until setup and after shutdown
};
