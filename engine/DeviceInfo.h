// The device facts the engine settles once at launch (initData, called by the application
// delegate) and the tables that name them: the device type from the hardware model, the OS
// version, the oriented screen size and the scales between device, simulation and asset space,
// the language with an override, the asset folder chosen by screen width, the renderer version
// and a few fixed attributes. The platform is asked through DeviceInfoUtil. Main thread only.
#pragma once
#include <string>

#include "engine/DeviceInfoUtil.h"

namespace velmar {

class VersionNumber;

class DeviceInfo {
public:
    enum DEVICE_TYPE : int {
        DEVICE_UNKNOWN = 0,
        DEVICE_IPHONE = 1,
        DEVICE_IPHONE_3G = 2,
        DEVICE_IPHONE_3GS = 3,
        DEVICE_IPHONE_4 = 4,
        DEVICE_IPHONE_4_B = 5,  // a second model of the iPhone 4
        DEVICE_IPHONE_4S = 6,
        DEVICE_IPHONE_5 = 7,
        DEVICE_IPHONE_5C = 8,
        DEVICE_IPHONE_5S = 9,
        DEVICE_IPHONE_6 = 10,
        DEVICE_IPHONE_6PLUS = 11,
        DEVICE_IPODTOUCH_1G = 12,
        DEVICE_IPODTOUCH_2G = 13,
        DEVICE_IPODTOUCH_3G = 14,
        DEVICE_IPODTOUCH_4G = 15,
        DEVICE_IPODTOUCH_5G = 16,
        DEVICE_IPAD = 17,
        DEVICE_IPAD_2 = 18,
        DEVICE_IPAD_3 = 19,
        DEVICE_IPAD_4 = 20,
        DEVICE_IPADMINI_1G = 21,
        DEVICE_IPADMINI_2G = 22,
        DEVICE_IPADMINI_3G = 23,
        DEVICE_IPADAIR = 24,
        DEVICE_IPADAIR_2 = 25,
        DEVICE_SIMULATOR = 26,
    };

    enum LANG : int {
        LANG_NONE = -1,
        LANG_EN = 0,
        LANG_FR = 1,
        LANG_IT = 2,
        LANG_DE = 3,
        LANG_ES = 4,
        LANG_BP = 5,  // Brazilian Portuguese
        LANG_PT = 6,
        LANG_RU = 7,
        LANG_TR = 8,
        LANG_KO = 9,
        LANG_ZH = 10,
        LANG_JP = 11,
    };
    static const int LANGUAGE_COUNT = 12;

    enum DEVICE_GL_VERSION : int {
        GL_OPENGL_3 = 0,
        GL_OGLES_1 = 1,
        GL_OGLES_2 = 2,
        GL_OGLES_3 = 3,
        GL_IOS_METAL = 4,
    };

    enum DEVICE_ATTRIBUTE : int {
        ATTRIBUTE_TEXT = 0,  // a text attribute: "UNDEF"
        ATTRIBUTE_FLAG = 1,  // a flag attribute: false
    };

    struct LanguageInfo {
        const char* code;              // two letters, such as "en" or "bp"
        const wchar_t* nativeName;     // the language's name in itself
        const wchar_t* englishName;
        int enabled;                   // kept for the game; the engine never reads it
    };

    struct AssetBundleInfo {
        std::string folder;  // "screen-med/", "screen-large/" or "screen-xlarge/"; "" until chosen
        float scale;         // asset space to device space; -1.0 until chosen
    };

    struct RenderTargetScale {
        float x;
        float y;
    };

    static const LanguageInfo languageInfo[LANGUAGE_COUNT];  // indexed by LANG
    static const char* const DEVICE_GL_STR[5];               // indexed by DEVICE_GL_VERSION

    static float screenScale;             // 1.0
    static float renderScale;             // 2.0: device space to simulation space
    static float orientedScreenWidth;     // -1.0 until initData
    static float orientedScreenHeight;    // -1.0 until initData
    static LANG langOverride;             // -1: none
    static DEVICE_TYPE deviceType;        // 0 until a known model is seen
    static DEVICE_TYPE deviceTypeOverride;
    static VersionNumber* versionNumber;  // owned; null before initData and after destroyData
    static RenderTargetScale renderTargetScale;  // 0, 0 until initData
    static int buildType;
    static AssetBundleInfo assetBundleInfo;
    static DEVICE_GL_VERSION deviceGLVersion;

    // Settles the facts: render target scale 1, 1; the screen scale; the OS version; the
    // oriented screen size; the device type; the build type.
    static void initData();
    static void updateVersion();     // makes the version number on first use, then reads the OS version
    static void updateBounds();      // re-reads the oriented screen size
    static void updateFromResize();  // the same as updateBounds
    // Looks the hardware model up in the model table; an unknown model leaves the type as it was.
    static void updateDeviceType();
    static void updateBuildType();
    static void destroyData();       // frees the version number

    static DEVICE_TYPE getDeviceType();
    // The first type whose name is exactly the text; 0 for null, empty or no match.
    static DEVICE_TYPE getDeviceType(const char* name);
    static const char* getDeviceTypeString(DEVICE_TYPE type);          // "UNKNOWN" outside the table
    static const char* getDeviceManufacturerString(DEVICE_TYPE type);  // "UNKNOWN" outside the table
    static int getDeviceFamily();  // 1 phone or pod touch, 2 iPad, 0 anything else
    static DEVICE_TYPE getDeviceTypeOverride();
    static void setDeviceTypeOverride(DEVICE_TYPE type);  // only stored
    // The hardware model with every "," made "_" ("iPhone7,2" gives "iPhone7_2").
    static std::string getPlatformString();
    static int getMajorOSVersion();             // 0 without a version number
    static VersionNumber* getVersionNumber();   // null before initData and after destroyData

    static float getScreenScale();
    static float getRenderScale();
    static float getOrientedScreenWidth();
    static float getOrientedScreenHeight();
    static float getOrientedScreenWidthInDeviceSpace();
    static float getOrientedScreenHeightInDeviceSpace();
    static float getOrientedScreenWidthInSimulationSpace();   // stored width / render scale
    static float getOrientedScreenHeightInSimulationSpace();  // stored height / render scale
    static float getScreenAspectRatio();                      // stored width / stored height
    static ScreenBounds getOrientedScreenBounds();            // asked afresh
    static ScreenBounds getOrientedScreenBoundsInDeviceSpace();
    static ScreenBounds getOrientedScreenBoundsInSimulationSpace();  // each number / asset scale
    static bool isOrientationPortrait();
    static bool isOrientationLandscape();
    static int getDeviceOrientation();
    static RenderTargetScale getRenderTargetScale();
    static void setRenderTargetScale(float x, float y);

    // Chooses the asset folder by the stored oriented width w: below medium "screen-med/" with
    // scale 1.0; from medium to below large "screen-large/" with medium / base; otherwise
    // (a number that is not a number included) "screen-xlarge/" with large / base.
    static const AssetBundleInfo& initAssetBundleInfo(float base, float medium, float large);
    static const AssetBundleInfo& getAssetBundleInfo();

    static LANG getCurrentLanguage();  // the override when set, else the platform's language
    static LANG getDeviceLanguage();   // the platform's language, ignoring the override
    static void setLanguageOverride(LANG language);  // -1 removes it; values outside -1..11 are ignored
    // The language of a two-letter code, ignoring case ("EN" gives 0); -1 for null or no match.
    static LANG getLanguageFromCode(const char* code);
    // Writes the language's code into text (in capitals when upperCase is set); a language
    // outside 0..11 leaves the text unchanged.
    static void getCodeFromLanguage(LANG language, std::string& text, unsigned char upperCase);
    static const LanguageInfo& getLanguageInfo();               // the entry of getCurrentLanguage()
    static const LanguageInfo& getLanguageInfo(LANG language);  // entry 0 (en) outside 0..11

    static const char* getGLVersionStr(DEVICE_GL_VERSION version);  // "" outside 0..4
    static void setGLVersion(DEVICE_GL_VERSION version);
    static bool getRendererIsOpenGL();       // any version but Metal
    static bool getRendererIsMetal();
    static bool isMRTSupported();            // OpenGL 3, OpenGL ES 3 and Metal
    static bool isNormalMappingSupported();  // the same versions

    // Each answers whether the attribute has a value of that kind, writing it only then.
    static bool getAttributeSTR(DEVICE_ATTRIBUTE attribute, std::string& value);
    static bool getAttributeBOOL(DEVICE_ATTRIBUTE attribute, unsigned char& value);
    static bool getAttributeS32(DEVICE_ATTRIBUTE attribute, int& value);    // no attribute is one
    static bool getAttributeF32(DEVICE_ATTRIBUTE attribute, float& value);  // no attribute is one

    static const char* getAdvertisingIdentifier();  // DeviceInfoUtil's
    static const char* getCurrentLocale();          // DeviceInfoUtil's
};

}  // namespace velmar
