// The engine's thin, stateless layer over the platform for facts about the device: screen scale
// and size, idiom, interface orientation, hardware model, OS version, preferred language, locale
// and advertising identifier. Every query asks the platform afresh, except the two language
// queries, which keep their first answer. Main thread only (UIKit is asked).
#pragma once
#include <string>

namespace velmar {

// A rectangle of the screen in pixels: origin, then size.
struct ScreenBounds {
    float x;
    float y;
    float width;
    float height;
};

class DeviceInfoUtil {
public:
    // The answers of getCurrentLanguage and getDeviceLanguage; -1 until first asked. The engine
    // never resets them (a language change while the app runs is not seen).
    static int m_CurrentLang;
    static int m_DeviceLang;

    // The main screen's scale, except 1.0 on an iPad or when the scale is at most 1.0.
    static float getDeviceDensityScale();
    static bool isDenseScreen();   // main screen scale above 1.0 (iPads included)
    static bool isIPad();          // the device answers userInterfaceIdiom and it is the pad idiom
    static bool isJailBroken();    // always false
    static bool isOrientationPortrait();   // status bar portrait or upside down
    static bool isOrientationLandscape();  // status bar landscape left or right
    // The status-bar orientation as the engine numbers it: portrait 0, upside down 1, landscape
    // left 2, landscape right 3; anything else (unknown) 0.
    static int getDeviceOrientation();
    // Density scale x the longer (width) or shorter (height) side of the main screen's bounds:
    // always landscape-shaped, whatever the current orientation.
    static float getOrientedScreenWidth();
    static float getOrientedScreenHeight();
    static ScreenBounds getOrientedScreenBounds();  // 0, 0, oriented width, oriented height
    // The hardware model identifier (such as "iPhone7,2"), at most 255 characters; "" when the
    // platform has none.
    static std::string getPlatformString();
    // The first, second and third "."-separated part of the OS version; 0 when that part is missing.
    static int getMajorOSVersion();
    static int getMinorOSVersion();
    static int getBuildOSVersion();
    // The DeviceInfo::LANG of the first preferred language, asked once and then kept (each query
    // has its own cache). An exact match in the engine's table comes first, then the language's
    // primary subtag ("de-DE" reads as "de"); with neither, one log line names the language and
    // the answer is 0 (en). No preferred language at all gives 0.
    static int getCurrentLanguage();
    static int getDeviceLanguage();
    // The current locale's identifier in UTF-8 ("" when there is none). The text is kept by the
    // engine and stays valid until the next call.
    static const char* getCurrentLocale();
    static int getBuildType();     // always 0
    static float getScreenScale(); // always 1.0
    // The advertising identifier as a UUID text in UTF-8, kept by the engine until the next call;
    // null when AdSupport is not present.
    static const char* getAdvertisingIdentifier();
};

}  // namespace velmar
