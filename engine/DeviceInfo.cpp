/*
 * Keeps the device facts in static fields, filled from DeviceInfoUtil by initData and its update
 * steps and read back by the getters. Tables map a hardware model to a DEVICE_TYPE, a DEVICE_TYPE
 * to its name, maker and family, and a LANG to its code and names. Every table read goes through a
 * range check first, so an out-of-range enum value answers a fixed default instead of an index.
 * The asset folder and scale are chosen apart from initData, by initAssetBundleInfo from the
 * stored width, and the simulation-space bounds divide by the scale it chose.
 */
#include "engine/DeviceInfo.h"
#include "engine/VersionNumber.h"
#include <cctype>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace velmar {

namespace {

// Equals the number of DEVICE_TYPE values, 0 through 26, and the length of DEVICE_TYPES; inTable
// uses it as the upper bound, so all three must change together.
const int DEVICE_TYPE_COUNT = 27;

// The family is 1 for phone and pod touch rows, 2 for iPad rows and 0 for the unknown and
// simulator rows.
struct DeviceTypeEntry {
    const char* name;
    const char* manufacturer;
    int family;
};

// Indexed by DEVICE_TYPE.
const DeviceTypeEntry DEVICE_TYPES[DEVICE_TYPE_COUNT] = {
    {"UNKNOWN", "APPLE", 0},       {"IPHONE", "APPLE", 1},        {"IPHONE-3G", "APPLE", 1},
    {"IPHONE-3GS", "APPLE", 1},    {"IPHONE-4", "APPLE", 1},      {"IPHONE-4", "APPLE", 1},
    {"IPHONE-4S", "APPLE", 1},     {"IPHONE-5", "APPLE", 1},      {"IPHONE-5C", "APPLE", 1},
    {"IPHONE-5S", "APPLE", 1},     {"IPHONE-6", "UNKNOWN", 1},    {"IPHONE-6PLUS", "UNKNOWN", 1},
    {"IPODTOUCH-1G", "APPLE", 1},  {"IPODTOUCH-2G", "APPLE", 1},  {"IPODTOUCH3G", "APPLE", 1},
    {"IPODTOUCH-4G", "APPLE", 1},  {"IPODTOUCH-5G", "APPLE", 1},  {"IPAD", "APPLE", 2},
    {"IPAD-2", "APPLE", 2},        {"IPAD-3", "APPLE", 2},        {"IPAD-4", "APPLE", 2},
    {"IPADMINI-1G", "APPLE", 2},   {"IPADMINI-2G", "APPLE", 2},   {"IPADMINI-3G", "APPLE", 2},
    {"IPADAIR", "APPLE", 2},       {"IPADAIR-2", "APPLE", 2},     {"SIMULATOR", "APPLE", 0},
};

// Several models may share one type, as the four iPad 2 models do.
struct ModelEntry {
    const char* model;
    DeviceInfo::DEVICE_TYPE type;
};

// Hardware model identifiers, in the order they are compared.
const ModelEntry MODELS[] = {
    {"iPhone1,1", DeviceInfo::DEVICE_IPHONE},        {"iPhone1,2", DeviceInfo::DEVICE_IPHONE_3G},
    {"iPhone2,1", DeviceInfo::DEVICE_IPHONE_3GS},    {"iPhone3,1", DeviceInfo::DEVICE_IPHONE_4},
    {"iPhone4,1", DeviceInfo::DEVICE_IPHONE_4S},     {"iPhone3,3", DeviceInfo::DEVICE_IPHONE_4_B},
    {"iPhone5,1", DeviceInfo::DEVICE_IPHONE_5},      {"iPhone5,2", DeviceInfo::DEVICE_IPHONE_5},
    {"iPhone5,3", DeviceInfo::DEVICE_IPHONE_5C},     {"iPhone5,4", DeviceInfo::DEVICE_IPHONE_5C},
    {"iPhone6,1", DeviceInfo::DEVICE_IPHONE_5S},     {"iPhone6,2", DeviceInfo::DEVICE_IPHONE_5S},
    {"iPhone7,2", DeviceInfo::DEVICE_IPHONE_6},      {"iPhone7,1", DeviceInfo::DEVICE_IPHONE_6PLUS},
    {"iPod1,1", DeviceInfo::DEVICE_IPODTOUCH_1G},    {"iPod2,1", DeviceInfo::DEVICE_IPODTOUCH_2G},
    {"iPod3,1", DeviceInfo::DEVICE_IPODTOUCH_3G},    {"iPod4,1", DeviceInfo::DEVICE_IPODTOUCH_4G},
    {"iPod5,1", DeviceInfo::DEVICE_IPODTOUCH_5G},    {"iPad1,1", DeviceInfo::DEVICE_IPAD},
    {"iPad2,1", DeviceInfo::DEVICE_IPAD_2},          {"iPad2,2", DeviceInfo::DEVICE_IPAD_2},
    {"iPad2,3", DeviceInfo::DEVICE_IPAD_2},          {"iPad2,4", DeviceInfo::DEVICE_IPAD_2},
    {"iPad3,1", DeviceInfo::DEVICE_IPAD_3},          {"iPad3,2", DeviceInfo::DEVICE_IPAD_3},
    {"iPad3,3", DeviceInfo::DEVICE_IPAD_3},          {"iPad3,4", DeviceInfo::DEVICE_IPAD_4},
    {"iPad3,5", DeviceInfo::DEVICE_IPAD_4},          {"iPad3,6", DeviceInfo::DEVICE_IPAD_4},
    {"iPad4,1", DeviceInfo::DEVICE_IPADAIR},         {"iPad4,2", DeviceInfo::DEVICE_IPADAIR},
    {"iPad4,3", DeviceInfo::DEVICE_IPADAIR},         {"iPad5,3", DeviceInfo::DEVICE_IPADAIR_2},
    {"iPad5,4", DeviceInfo::DEVICE_IPADAIR_2},       {"iPad2,5", DeviceInfo::DEVICE_IPADMINI_1G},
    {"iPad2,6", DeviceInfo::DEVICE_IPADMINI_1G},     {"iPad2,7", DeviceInfo::DEVICE_IPADMINI_1G},
    {"iPad4,4", DeviceInfo::DEVICE_IPADMINI_2G},     {"iPad4,5", DeviceInfo::DEVICE_IPADMINI_2G},
    {"iPad4,7", DeviceInfo::DEVICE_IPADMINI_3G},     {"iPad4,8", DeviceInfo::DEVICE_IPADMINI_3G},
    {"iPad4,9", DeviceInfo::DEVICE_IPADMINI_3G},     {"i386", DeviceInfo::DEVICE_SIMULATOR},
    {"x86_64", DeviceInfo::DEVICE_SIMULATOR},
};

// A DEVICE_TYPE converts to int here, so a value such as 27 or -1 cast in from elsewhere answers
// false.
bool inTable(int type) { return type >= 0 && type < DEVICE_TYPE_COUNT; }
// LANG_NONE (-1) and 12 upward answer false.
bool isLanguage(int language) { return language >= 0 && language < DeviceInfo::LANGUAGE_COUNT; }

// Divides origin and size alike: {0, 0, 2048, 1536} by 2.0 gives {0, 0, 1024, 768}.
ScreenBounds divided(ScreenBounds bounds, float by) {
    return ScreenBounds{bounds.x / by, bounds.y / by, bounds.width / by, bounds.height / by};
}

}  // namespace

// Rows follow the LANG values, so a row's index is its LANG: getLanguageFromCode answers the index
// of the matched row, and "bp" at row 5 is LANG_BP.
const DeviceInfo::LanguageInfo DeviceInfo::languageInfo[LANGUAGE_COUNT] = {
    {"en", L"English", L"English", 1},
    {"fr", L"Fran\u00e7ais", L"French", 1},
    {"it", L"Italiano", L"Italian", 1},
    {"de", L"Deutsch", L"German", 1},
    {"es", L"Espa\u00f1ol", L"Spanish", 1},
    {"bp", L"Portugu\u00eas do Brasil", L"Brazilian Portuguese", 1},
    {"pt", L"Portugu\u00eas", L"Portuguese", 1},
    {"ru", L"\u0420\u0443\u0441\u0441\u043a\u0438\u0439", L"Russian", 1},
    {"tr", L"T\u00fcrk\u00e7e", L"Turkish", 1},
    {"ko", L"\ud55c\uad6d\uc5b4", L"Korean", 1},
    {"zh", L"\u6587\u4e2d", L"Chinese", 0},
    {"jp", L"\u65e5\u672c\u8a9e", L"Japanese", 0},
};

// Rows follow DEVICE_GL_VERSION 0 to 4, which getGLVersionStr indexes directly.
const char* const DeviceInfo::DEVICE_GL_STR[5] = {"GL_OPENGL_3", "GL_OGLES_1", "GL_OGLES_2", "GL_OGLES_3",
                                                  "GL_IOS_METAL"};

float DeviceInfo::screenScale = 1.0f;
float DeviceInfo::renderScale = 2.0f;
float DeviceInfo::orientedScreenWidth = -1.0f;
float DeviceInfo::orientedScreenHeight = -1.0f;
DeviceInfo::LANG DeviceInfo::langOverride = DeviceInfo::LANG_NONE;
DeviceInfo::DEVICE_TYPE DeviceInfo::deviceType = DeviceInfo::DEVICE_UNKNOWN;
DeviceInfo::DEVICE_TYPE DeviceInfo::deviceTypeOverride = DeviceInfo::DEVICE_UNKNOWN;
VersionNumber* DeviceInfo::versionNumber = nullptr;
DeviceInfo::RenderTargetScale DeviceInfo::renderTargetScale = {0.0f, 0.0f};
int DeviceInfo::buildType = 0;
DeviceInfo::AssetBundleInfo DeviceInfo::assetBundleInfo = {"", -1.0f};
DeviceInfo::DEVICE_GL_VERSION DeviceInfo::deviceGLVersion = DeviceInfo::GL_OPENGL_3;

// The render target scale is reset to 1, 1 on every call. initAssetBundleInfo reads the width
// stored here, so calling it before initData compares against -1.0 and picks "screen-med/".
void DeviceInfo::initData() {
    renderTargetScale = RenderTargetScale{1.0f, 1.0f};
    screenScale = DeviceInfoUtil::getScreenScale();
    updateVersion();
    updateBounds();
    updateDeviceType();
    updateBuildType();
}

void DeviceInfo::updateVersion() {
    // Made once and reused by later calls; after destroyData frees it, the next call makes a new
    // one.
    if (versionNumber == nullptr) versionNumber = new VersionNumber();
    // The fourth part of the version is always 0.
    versionNumber->set(DeviceInfoUtil::getMajorOSVersion(), DeviceInfoUtil::getMinorOSVersion(),
                       DeviceInfoUtil::getBuildOSVersion(), 0);
}

void DeviceInfo::updateBounds() {
    orientedScreenWidth = DeviceInfoUtil::getOrientedScreenWidth();
    orientedScreenHeight = DeviceInfoUtil::getOrientedScreenHeight();
}

void DeviceInfo::updateFromResize() { updateBounds(); }

void DeviceInfo::updateDeviceType() {
    std::string model = DeviceInfoUtil::getPlatformString();
    // Walks MODELS in order and takes the first exact, case-sensitive match: "iPhone3,3" gives
    // DEVICE_IPHONE_4_B, while "iphone3,3" matches nothing and the earlier type stays.
    for (const ModelEntry& entry : MODELS) {
        if (model == entry.model) {
            deviceType = entry.type;
            return;
        }
    }
}

void DeviceInfo::updateBuildType() { buildType = DeviceInfoUtil::getBuildType(); }

void DeviceInfo::destroyData() {
    delete versionNumber;
    versionNumber = nullptr;
}

DeviceInfo::DEVICE_TYPE DeviceInfo::getDeviceType() { return deviceType; }

DeviceInfo::DEVICE_TYPE DeviceInfo::getDeviceType(const char* name) {
    if (name == nullptr || *name == '\0') return DEVICE_UNKNOWN;
    // Linear search, first match wins: "IPHONE-4" names both row 4 and row 5, so it always answers
    // DEVICE_IPHONE_4.
    for (int type = 0; type < DEVICE_TYPE_COUNT; ++type)
        if (std::strcmp(name, DEVICE_TYPES[type].name) == 0) return static_cast<DEVICE_TYPE>(type);
    return DEVICE_UNKNOWN;
}

const char* DeviceInfo::getDeviceTypeString(DEVICE_TYPE type) {
    // An out-of-range value answers the same text as row 0, so the result alone cannot tell the
    // two apart.
    return inTable(type) ? DEVICE_TYPES[type].name : "UNKNOWN";
}

const char* DeviceInfo::getDeviceManufacturerString(DEVICE_TYPE type) {
    return inTable(type) ? DEVICE_TYPES[type].manufacturer : "UNKNOWN";
}

// Reads the detected deviceType, not deviceTypeOverride: an iPad Air (24) gives 2, the simulator
// (26) gives 0.
int DeviceInfo::getDeviceFamily() { return inTable(deviceType) ? DEVICE_TYPES[deviceType].family : 0; }

DeviceInfo::DEVICE_TYPE DeviceInfo::getDeviceTypeOverride() { return deviceTypeOverride; }
void DeviceInfo::setDeviceTypeOverride(DEVICE_TYPE type) { deviceTypeOverride = type; }

std::string DeviceInfo::getPlatformString() {
    std::string model = DeviceInfoUtil::getPlatformString();
    // Only commas change: "iPad4,7" gives "iPad4_7", and an empty string stays empty.
    for (char& c : model)
        if (c == ',') c = '_';
    return model;
}

int DeviceInfo::getMajorOSVersion() { return versionNumber ? versionNumber->getMajorVersion() : 0; }
VersionNumber* DeviceInfo::getVersionNumber() { return versionNumber; }

float DeviceInfo::getScreenScale() { return screenScale; }
float DeviceInfo::getRenderScale() { return renderScale; }
float DeviceInfo::getOrientedScreenWidth() { return orientedScreenWidth; }
float DeviceInfo::getOrientedScreenHeight() { return orientedScreenHeight; }
float DeviceInfo::getOrientedScreenWidthInDeviceSpace() { return orientedScreenWidth; }
float DeviceInfo::getOrientedScreenHeightInDeviceSpace() { return orientedScreenHeight; }
// Device space divided by renderScale, which no method here changes from 2.0: a width of 2048
// gives 1024.
float DeviceInfo::getOrientedScreenWidthInSimulationSpace() { return orientedScreenWidth / renderScale; }
float DeviceInfo::getOrientedScreenHeightInSimulationSpace() { return orientedScreenHeight / renderScale; }
// Before initData both stored sides are -1.0, so this answers 1.0.
float DeviceInfo::getScreenAspectRatio() { return orientedScreenWidth / orientedScreenHeight; }

ScreenBounds DeviceInfo::getOrientedScreenBounds() { return DeviceInfoUtil::getOrientedScreenBounds(); }
ScreenBounds DeviceInfo::getOrientedScreenBoundsInDeviceSpace() { return DeviceInfoUtil::getOrientedScreenBounds(); }
ScreenBounds DeviceInfo::getOrientedScreenBoundsInSimulationSpace() {
    // Divides by the asset scale from initAssetBundleInfo, not by renderScale; before that call
    // the scale is -1.0 and every number changes sign.
    return divided(DeviceInfoUtil::getOrientedScreenBounds(), assetBundleInfo.scale);
}

bool DeviceInfo::isOrientationPortrait() { return DeviceInfoUtil::isOrientationPortrait(); }
bool DeviceInfo::isOrientationLandscape() { return DeviceInfoUtil::isOrientationLandscape(); }
int DeviceInfo::getDeviceOrientation() { return DeviceInfoUtil::getDeviceOrientation(); }

DeviceInfo::RenderTargetScale DeviceInfo::getRenderTargetScale() { return renderTargetScale; }
void DeviceInfo::setRenderTargetScale(float x, float y) { renderTargetScale = RenderTargetScale{x, y}; }

const DeviceInfo::AssetBundleInfo& DeviceInfo::initAssetBundleInfo(float base, float medium, float large) {
    // The stored width, not a fresh query, so it reflects the screen only after updateBounds has
    // run.
    float width = orientedScreenWidth;
    // Any number that is not a number chooses the extra large folder, whatever the others say.
    const bool ordered = !std::isnan(width) && !std::isnan(base) && !std::isnan(medium) && !std::isnan(large);
    // With base 1024, medium 1536 and large 2048: width 1334 gives "screen-med/" at 1.0; width
    // 1800 gives "screen-large/" at 1536 / 1024 = 1.5; width 2048 is not below large and gives
    // "screen-xlarge/" at 2.0. The base only sets the scale and is never compared with the width.
    if (ordered && width < medium) {
        assetBundleInfo.folder = "screen-med/";
        assetBundleInfo.scale = 1.0f;
    } else if (ordered && width < large) {
        assetBundleInfo.folder = "screen-large/";
        assetBundleInfo.scale = medium / base;
    } else {
        assetBundleInfo.folder = "screen-xlarge/";
        assetBundleInfo.scale = large / base;
    }
    return assetBundleInfo;
}

const DeviceInfo::AssetBundleInfo& DeviceInfo::getAssetBundleInfo() { return assetBundleInfo; }

DeviceInfo::LANG DeviceInfo::getCurrentLanguage() {
    // The override wins whenever set; otherwise the platform's number is taken as a LANG
    // unchecked, and getLanguageInfo(LANG) maps an unexpected number to en.
    if (langOverride != LANG_NONE) return langOverride;
    return static_cast<LANG>(DeviceInfoUtil::getCurrentLanguage());
}

DeviceInfo::LANG DeviceInfo::getDeviceLanguage() { return static_cast<LANG>(DeviceInfoUtil::getDeviceLanguage()); }

void DeviceInfo::setLanguageOverride(LANG language) {
    // LANG_NONE clears the override and 3 sets LANG_DE; 12 or -2 are ignored and the earlier
    // override stays.
    if (language == LANG_NONE || isLanguage(language)) langOverride = language;
}

DeviceInfo::LANG DeviceInfo::getLanguageFromCode(const char* code) {
    if (code == nullptr) return LANG_NONE;
    // Whole text, case ignored: "EN" or "en" gives 0, "en-US" gives LANG_NONE.
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        if (strcasecmp(code, languageInfo[language].code) == 0) return static_cast<LANG>(language);
    return LANG_NONE;
}

void DeviceInfo::getCodeFromLanguage(LANG language, std::string& text, unsigned char upperCase) {
    if (!isLanguage(language)) return;
    text = languageInfo[language].code;
    // Each byte passes through unsigned char, since toupper needs a non-negative value: LANG_KO
    // gives "KO".
    if (upperCase)
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

const DeviceInfo::LanguageInfo& DeviceInfo::getLanguageInfo() { return getLanguageInfo(getCurrentLanguage()); }

const DeviceInfo::LanguageInfo& DeviceInfo::getLanguageInfo(LANG language) {
    // Any value outside 0..11, LANG_NONE included, falls back to row 0, so a current language of
    // -1 still yields an entry.
    return languageInfo[isLanguage(language) ? language : LANG_EN];
}

const char* DeviceInfo::getGLVersionStr(DEVICE_GL_VERSION version) {
    // Out-of-range values answer "" rather than index past the five rows.
    return version >= 0 && version <= GL_IOS_METAL ? DEVICE_GL_STR[version] : "";
}

void DeviceInfo::setGLVersion(DEVICE_GL_VERSION version) { deviceGLVersion = version; }
// Any stored value other than Metal counts as OpenGL, including values outside 0..4 given to
// setGLVersion.
bool DeviceInfo::getRendererIsOpenGL() { return deviceGLVersion != GL_IOS_METAL; }
bool DeviceInfo::getRendererIsMetal() { return deviceGLVersion == GL_IOS_METAL; }

bool DeviceInfo::isMRTSupported() {
    // The default GL_OPENGL_3 counts, so before setGLVersion runs this answers true.
    return deviceGLVersion == GL_OPENGL_3 || deviceGLVersion == GL_OGLES_3 || deviceGLVersion == GL_IOS_METAL;
}

bool DeviceInfo::isNormalMappingSupported() { return isMRTSupported(); }

bool DeviceInfo::getAttributeSTR(DEVICE_ATTRIBUTE attribute, std::string& value) {
    if (attribute != ATTRIBUTE_TEXT) return false;
    value = "UNDEF";
    return true;
}

bool DeviceInfo::getAttributeBOOL(DEVICE_ATTRIBUTE attribute, unsigned char& value) {
    if (attribute != ATTRIBUTE_FLAG) return false;
    value = 0;
    return true;
}

bool DeviceInfo::getAttributeS32(DEVICE_ATTRIBUTE, int&) { return false; }
bool DeviceInfo::getAttributeF32(DEVICE_ATTRIBUTE, float&) { return false; }

const char* DeviceInfo::getAdvertisingIdentifier() { return DeviceInfoUtil::getAdvertisingIdentifier(); }
const char* DeviceInfo::getCurrentLocale() { return DeviceInfoUtil::getCurrentLocale(); }

}  // namespace velmar
