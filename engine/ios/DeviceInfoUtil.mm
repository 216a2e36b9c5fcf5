#import <AdSupport/AdSupport.h>
#import <UIKit/UIKit.h>
#include <sys/sysctl.h>
#include "engine/DeviceInfoUtil.h"
#include <cerrno>

namespace velmar {

int DeviceInfoUtil::m_CurrentLang = -1;
int DeviceInfoUtil::m_DeviceLang = -1;

namespace {

struct LanguageCode {
    const char* code;
    int language;
};

// Platform language codes and the engine's values, in the order they are compared. pt-PT reads
// as English (0), not Portuguese (6); its own entry keeps the primary-subtag fallback from
// reading it as pt, Brazilian.
const LanguageCode LANGUAGE_CODES[] = {
    {"de", 3},      {"en", 0},      {"en-AU", 0}, {"en-CA", 0}, {"en-GB", 0}, {"en-IN", 0},
    {"es", 4},      {"es-MX", 4},   {"fr", 1},    {"fr-CA", 1}, {"it", 2},    {"ja", 11},
    {"ko", 9},      {"pt", 5},      {"pt-PT", 0}, {"ru", 7},    {"tr", 8},    {"zh", 10},
    {"zh-Hans", 10}, {"zh-Hant", 10},
};

int tableLanguage(const std::string& code) {
    for (const LanguageCode& entry : LANGUAGE_CODES)
        if (code == entry.code) return entry.language;
    return -1;
}

// The engine's value of the first preferred language: the whole code first, then its primary
// subtag ("de-DE" as "de"); English, with one log line, when neither is known.
int preferredLanguage() {
    NSArray* languages = [NSLocale preferredLanguages];
    if ([languages count] == 0) return 0;
    NSString* first = [languages objectAtIndex:0];
    const char* text = [first UTF8String];
    std::string code = text ? text : "";
    int language = tableLanguage(code);
    if (language < 0) language = tableLanguage(code.substr(0, code.find('-')));
    if (language >= 0) return language;
    NSLog(@"DeviceInfoUtil: Unhandled language '%@'", first);
    return 0;
}

int cachedLanguage(int& cache) {
    if (cache == -1) cache = preferredLanguage();
    return cache;
}

int osVersionPart(NSUInteger part) {
    NSArray* parts = [[[UIDevice currentDevice] systemVersion] componentsSeparatedByString:@"."];
    return [parts count] > part ? [[parts objectAtIndex:part] intValue] : 0;
}

// The text kept by the engine, so that callers need no autorelease pool to hold it.
const char* keep(std::string& storage, NSString* text) {
    const char* utf8 = [text cStringUsingEncoding:NSUTF8StringEncoding];
    storage = utf8 ? utf8 : "";
    return storage.c_str();
}

}  // namespace

float DeviceInfoUtil::getDeviceDensityScale() {
    CGFloat scale = [[UIScreen mainScreen] scale];
    if (scale > 1.0 && !isIPad()) return static_cast<float>(scale);
    return 1.0f;
}

bool DeviceInfoUtil::isDenseScreen() { return [[UIScreen mainScreen] scale] > 1.0; }

bool DeviceInfoUtil::isIPad() {
    UIDevice* device = [UIDevice currentDevice];
    return [device respondsToSelector:@selector(userInterfaceIdiom)] &&
           [device userInterfaceIdiom] == UIUserInterfaceIdiomPad;
}

bool DeviceInfoUtil::isJailBroken() { return false; }

bool DeviceInfoUtil::isOrientationPortrait() {
    UIInterfaceOrientation orientation = [[UIApplication sharedApplication] statusBarOrientation];
    return orientation == UIInterfaceOrientationPortrait || orientation == UIInterfaceOrientationPortraitUpsideDown;
}

bool DeviceInfoUtil::isOrientationLandscape() {
    UIInterfaceOrientation orientation = [[UIApplication sharedApplication] statusBarOrientation];
    return orientation == UIInterfaceOrientationLandscapeRight || orientation == UIInterfaceOrientationLandscapeLeft;
}

int DeviceInfoUtil::getDeviceOrientation() {
    switch ([[UIApplication sharedApplication] statusBarOrientation]) {
        case UIInterfaceOrientationPortraitUpsideDown: return 1;
        case UIInterfaceOrientationLandscapeLeft: return 2;
        case UIInterfaceOrientationLandscapeRight: return 3;
        default: return 0;
    }
}

float DeviceInfoUtil::getOrientedScreenWidth() {
    CGRect bounds = [[UIScreen mainScreen] bounds];
    CGFloat longer = bounds.size.width > bounds.size.height ? bounds.size.width : bounds.size.height;
    return getDeviceDensityScale() * static_cast<float>(longer);
}

float DeviceInfoUtil::getOrientedScreenHeight() {
    CGRect bounds = [[UIScreen mainScreen] bounds];
    CGFloat shorter = bounds.size.width < bounds.size.height ? bounds.size.width : bounds.size.height;
    return getDeviceDensityScale() * static_cast<float>(shorter);
}

ScreenBounds DeviceInfoUtil::getOrientedScreenBounds() {
    return ScreenBounds{0, 0, getOrientedScreenWidth(), getOrientedScreenHeight()};
}

std::string DeviceInfoUtil::getPlatformString() {
    size_t size = 0;
    if (sysctlbyname("hw.machine", nullptr, &size, nullptr, 0) != 0 || size == 0) return "";
    char machine[256];
    if (size > sizeof(machine)) size = sizeof(machine);
    // A longer model is cut to fit the buffer (the read then reports ENOMEM).
    if (sysctlbyname("hw.machine", machine, &size, nullptr, 0) != 0 && errno != ENOMEM) return "";
    machine[size < sizeof(machine) ? size : sizeof(machine) - 1] = '\0';
    return machine;
}

int DeviceInfoUtil::getMajorOSVersion() { return osVersionPart(0); }
int DeviceInfoUtil::getMinorOSVersion() { return osVersionPart(1); }
int DeviceInfoUtil::getBuildOSVersion() { return osVersionPart(2); }

int DeviceInfoUtil::getCurrentLanguage() { return cachedLanguage(m_CurrentLang); }
int DeviceInfoUtil::getDeviceLanguage() { return cachedLanguage(m_DeviceLang); }

const char* DeviceInfoUtil::getCurrentLocale() {
    static std::string locale;
    return keep(locale, [[NSLocale currentLocale] localeIdentifier]);
}

int DeviceInfoUtil::getBuildType() { return 0; }

float DeviceInfoUtil::getScreenScale() { return 1.0f; }

const char* DeviceInfoUtil::getAdvertisingIdentifier() {
    // AdSupport is linked weakly: without it the class is nil and so is the identifier.
    NSString* identifier = [[[ASIdentifierManager sharedManager] advertisingIdentifier] UUIDString];
    if (identifier == nil) return nullptr;
    static std::string kept;
    return keep(kept, identifier);
}

}  // namespace velmar
